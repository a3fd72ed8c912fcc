/*
 * Stores samples and provides the mixing, levelling, fading and WAV output that the synthesis code
 * builds on. Times in seconds are rounded to sample indexes at the wave's own rate, and both
 * mixing calls share one loop that differs only in what happens past the end. Samples may exceed
 * the nominal range while mixing; they are clamped only when written.
 */
#include "soundsynth/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace soundsynth {

namespace {

constexpr int kBytesPerSample = 2;
constexpr std::uint32_t kFormatChunkSize = 16;
// Bytes ahead of the samples: the RIFF header, the format chunk and the data chunk's own header.
constexpr std::uint32_t kHeaderSize = 44;
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kMono = 1;

// Emits the low byte first whatever the host's byte order: 44100 (0xAC44) in 4 bytes becomes 44 AC
// 00 00.
void putLittleEndian(std::ostream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// Clamping must come before the conversion, or a loud sample would overflow 16 bits. Full scale
// maps to 32767 and -32767.
std::int16_t toPcm(float sample) {
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

// Rises from 0 to 1 along half a cosine, so the ramp starts and ends without a kink.
float rampGain(std::size_t step, std::size_t steps) {
    return static_cast<float>(
        0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(step) / static_cast<double>(steps)));
}

} // namespace

// Starts silent; a negative length gives an empty wave.
Wave::Wave(double seconds, int sampleRate)
    : sampleRate_(sampleRate),
      samples_(static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * sampleRate)), 0.0f) {}

double Wave::seconds() const {
    return static_cast<double>(samples_.size()) / sampleRate_;
}

double Wave::timeOf(std::size_t index) const {
    return static_cast<double>(index) / sampleRate_;
}

// Negative times count as 0. The result may lie past the end, so callers must bound it.
std::size_t Wave::indexOf(double seconds) const {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * sampleRate_));
}

void Wave::mix(const Wave& other, double atSeconds, float gain) {
    add(other, atSeconds, gain, false);
}

void Wave::mixWrapped(const Wave& other, double atSeconds, float gain) {
    add(other, atSeconds, gain, true);
}

void Wave::add(const Wave& other, double atSeconds, float gain, bool wrap) {
    if (other.sampleRate_ != sampleRate_) {
        throw std::invalid_argument("cannot mix waves of different sample rates");
    }
    // Without this, the remainder below would divide by zero when wrapping.
    if (samples_.empty()) {
        return;
    }
    const std::size_t start = indexOf(atSeconds);
    for (std::size_t i = 0; i < other.size(); ++i) {
        std::size_t target = start + i;
        if (target >= size()) {
            if (!wrap) {
                return;
            }
            // With 100 samples and a start of 90, sample 15 of other lands on 105 % 100 = 5. A
            // longer source goes round as often as it needs.
            target %= size();
        }
        samples_[target] += gain * other.samples_[i];
    }
}

float Wave::peak() const {
    float loudest = 0.0f;
    for (float sample : samples_) {
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

void Wave::normalise(float targetPeak) {
    const float loudest = peak();
    // Silence has no peak to scale from, and dividing by it would be a division by zero.
    if (loudest == 0.0f) {
        return;
    }
    const float gain = targetPeak / loudest;
    for (float& sample : samples_) {
        sample *= gain;
    }
}

void Wave::fade(double inSeconds, double outSeconds) {
    // Capping both ramps at the wave's length keeps the indexing below in bounds. On a short wave
    // they may overlap, and their gains then multiply.
    const std::size_t in = std::min(indexOf(inSeconds), size());
    const std::size_t out = std::min(indexOf(outSeconds), size());
    for (std::size_t i = 0; i < in; ++i) {
        samples_[i] *= rampGain(i, in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        // Counts back from the end, so the last sample gets gain 0.
        samples_[size() - 1 - i] *= rampGain(i, out);
    }
}

void Wave::write(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + path.string() + " for writing");
    }
    const auto dataSize = static_cast<std::uint32_t>(size() * kBytesPerSample);
    file.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte tag and size field: one second at 44100 Hz holds
    // 88200 data bytes and stores 88236.
    putLittleEndian(file, kHeaderSize - 8 + dataSize, 4);
    file.write("WAVEfmt ", 8);
    putLittleEndian(file, kFormatChunkSize, 4);
    putLittleEndian(file, kPcmFormat, 2);
    putLittleEndian(file, kMono, 2);
    putLittleEndian(file, static_cast<std::uint32_t>(sampleRate_), 4);
    // Bytes per second, followed by bytes per sample frame and bits per sample.
    putLittleEndian(file, static_cast<std::uint32_t>(sampleRate_ * kBytesPerSample), 4);
    putLittleEndian(file, kBytesPerSample, 2);
    putLittleEndian(file, 8 * kBytesPerSample, 2);
    file.write("data", 4);
    putLittleEndian(file, dataSize, 4);
    for (float sample : samples_) {
        // Going through the unsigned type keeps the two's complement bit pattern of negative
        // samples.
        putLittleEndian(file, static_cast<std::uint16_t>(toPcm(sample)), 2);
    }
    // Closing flushes the buffer, so the check after it also catches errors that appear only then.
    file.close();
    if (!file) {
        throw std::runtime_error("failed writing " + path.string());
    }
}

} // namespace soundsynth
