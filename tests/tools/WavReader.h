#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A WAV file read back whole, to check what was written or shipped: little-endian fields and
// four-letter tags by offset, and the format and length its chunks describe.
class WavReader {
public:
    struct Format {
        std::uint32_t encoding; // 1: integer PCM, 3: floating point, 0xfffe: extensible
        std::uint32_t channels;
        std::uint32_t sampleRate;
        std::uint32_t bitsPerSample;
        std::uint32_t blockAlign; // bytes per frame
    };

    // A file that cannot be read gives no bytes.
    explicit WavReader(const std::filesystem::path& path);

    const std::vector<unsigned char>& bytes() const { return bytes_; }
    // Both throw std::out_of_range for bytes past the end.
    std::uint32_t littleEndian(std::size_t at, int count) const;
    std::string tagAt(std::size_t at) const;

    // The format of a RIFF WAVE of uncompressed samples whose fields agree with each other; nothing for
    // another kind of file, a missing or cut-off "fmt " chunk, or fields out of any usual range.
    std::optional<Format> format() const;
    // How long the samples play; nothing without a format or with a "data" chunk missing or cut off.
    std::optional<double> seconds() const;

private:
    struct Chunk {
        std::size_t offset; // of its contents
        std::uint32_t size;
    };
    // The first chunk with this tag whose contents lie wholly in the file.
    std::optional<Chunk> chunk(const std::string& tag) const;

    std::vector<unsigned char> bytes_;
};
