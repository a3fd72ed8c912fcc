#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seeded random source of a run, so runs and tests repeat.
class Random {
public:
    explicit Random(std::uint64_t seed = 1);
    // A number in [0, 1).
    double next();

private:
    std::mt19937_64 engine_;
};

} // namespace engine
