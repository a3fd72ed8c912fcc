#pragma once

#include <cstdint>
#include <random>

namespace soundsynth {

// Seeded white noise: the same seed gives the same sound on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : generator_(seed) {}

    // Uniform in [low, high).
    double between(double low, double high);
    // Uniform in [-1, 1).
    float white() { return static_cast<float>(between(-1.0, 1.0)); }

private:
    // The engine's output is fixed by the standard; the library's distributions are not.
    std::mt19937 generator_;
};

} // namespace soundsynth
