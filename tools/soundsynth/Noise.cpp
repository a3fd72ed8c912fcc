/*
 * Scales raw 32-bit engine draws onto a range.
 */
#include "soundsynth/Noise.h"

namespace soundsynth {

double Noise::between(double low, double high) {
    // This is 2^32, one above the largest draw, so unit stays below 1.
    constexpr double kRange = 4294967296.0;
    const double unit = static_cast<double>(generator_()) / kRange;
    return low + (high - low) * unit;
}

} // namespace soundsynth
