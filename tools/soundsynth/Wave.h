#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace soundsynth {

// A mono sound as floating-point samples, nominally in [-1, 1]; written out as 16-bit PCM WAV.
class Wave {
public:
    static constexpr int kSampleRate = 44100;

    explicit Wave(double seconds, int sampleRate = kSampleRate);

    int sampleRate() const { return sampleRate_; }
    std::size_t size() const { return samples_.size(); }
    double seconds() const;
    double timeOf(std::size_t index) const;
    float& operator[](std::size_t index) { return samples_[index]; }
    float operator[](std::size_t index) const { return samples_[index]; }
    const std::vector<float>& samples() const { return samples_; }

    // Adds other from the given time on; whatever runs past the end is dropped.
    void mix(const Wave& other, double atSeconds, float gain = 1.0f);
    // Adds other from the given time on; whatever runs past the end carries on from the start, so a
    // loop rings over its own seam.
    void mixWrapped(const Wave& other, double atSeconds, float gain = 1.0f);

    float peak() const;
    // Scales so the loudest sample reaches targetPeak; a silent wave stays silent.
    void normalise(float targetPeak);
    // Raised-cosine ramps from and back to silence.
    void fade(double inSeconds, double outSeconds);

    // Throws std::runtime_error when the file cannot be written.
    void write(const std::filesystem::path& path) const;

private:
    std::size_t indexOf(double seconds) const;
    void add(const Wave& other, double atSeconds, float gain, bool wrap);

    int sampleRate_;
    std::vector<float> samples_;
};

} // namespace soundsynth
