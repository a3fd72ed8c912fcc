/*
 * Loads a whole file into memory and answers questions about it by offset. Both format() and
 * seconds() find their chunks through chunk(), which walks the list from the start on each call.
 * Files that do not fit give an empty optional, while direct reads past the end throw.
 */
#include "WavReader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

WavReader::WavReader(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Goes from the highest byte down, shifting as it goes: the bytes 0x44 0xAC give 0xAC44, or 44100.
// A count above four would push the upper bytes out of the result.
std::uint32_t WavReader::littleEndian(std::size_t at, int count) const {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes_.at(at + static_cast<std::size_t>(i));
    }
    return value;
}

std::string WavReader::tagAt(std::size_t at) const {
    if (at + 4 > bytes_.size()) {
        throw std::out_of_range("no tag at " + std::to_string(at));
    }
    return {bytes_.begin() + static_cast<std::ptrdiff_t>(at),
            bytes_.begin() + static_cast<std::ptrdiff_t>(at + 4)};
}

std::optional<WavReader::Chunk> WavReader::chunk(const std::string& tag) const {
    if (bytes_.size() < 12 || tagAt(0) != "RIFF" || tagAt(8) != "WAVE") {
        return std::nullopt;
    }
    // Chunks follow the form's header one after another, each padded to an even length.
    for (std::size_t at = 12; at + 8 <= bytes_.size();) {
        const Chunk found{at + 8, littleEndian(at + 4, 4)};
        // This applies to chunks passed over as well, so one that claims more than the file holds
        // ends the search.
        if (found.offset + found.size > bytes_.size()) {
            return std::nullopt;
        }
        if (tagAt(at) == tag) {
            return found;
        }
        // A chunk of 3 bytes with contents at 44 is followed by one pad byte, so the next begins
        // at 48.
        at = found.offset + found.size + (found.size & 1u);
    }
    return std::nullopt;
}

std::optional<WavReader::Format> WavReader::format() const {
    const std::optional<Chunk> fmt = chunk("fmt ");
    if (!fmt || fmt->size < 16) {
        return std::nullopt;
    }
    // The values follow the order of Format's members, not of the file, hence offset 14 before 12.
    const Format format{littleEndian(fmt->offset, 2), littleEndian(fmt->offset + 2, 2),
                        littleEndian(fmt->offset + 4, 4), littleEndian(fmt->offset + 14, 2),
                        littleEndian(fmt->offset + 12, 2)};
    const bool knownEncoding = format.encoding == 1 || format.encoding == 3 || format.encoding == 0xfffe;
    const bool knownDepth = format.bitsPerSample == 8 || format.bitsPerSample == 16 ||
                            format.bitsPerSample == 24 || format.bitsPerSample == 32;
    // For 16-bit stereo at 44100 Hz, blockAlign must be 4 and the byte rate 176400.
    const bool agrees = format.blockAlign == format.channels * format.bitsPerSample / 8 &&
                        littleEndian(fmt->offset + 8, 4) == format.sampleRate * format.blockAlign;
    // With at least one channel and 8 bits, the agreement above keeps blockAlign from being zero,
    // which seconds() relies on when it divides.
    if (!knownEncoding || !knownDepth || !agrees || format.channels < 1 || format.channels > 8 ||
        format.sampleRate < 8000 || format.sampleRate > 192000) {
        return std::nullopt;
    }
    return format;
}

std::optional<double> WavReader::seconds() const {
    const std::optional<Format> fmt = format();
    const std::optional<Chunk> data = chunk("data");
    if (!fmt || !data) {
        return std::nullopt;
    }
    // The integer division drops an incomplete last frame: 7 bytes at 2 per frame count as 3
    // frames.
    return static_cast<double>(data->size / fmt->blockAlign) / fmt->sampleRate;
}
