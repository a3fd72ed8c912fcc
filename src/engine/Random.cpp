/*
 * Draws from a 64-bit Mersenne Twister whose state advances with next().
 */
#include "engine/Random.h"

namespace engine {

Random::Random(std::uint64_t seed) : engine_(seed) {}

double Random::next() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

} // namespace engine
