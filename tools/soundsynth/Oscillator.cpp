/*
 * Accumulates phase sample by sample.
 */
#include "soundsynth/Oscillator.h"

#include <cmath>
#include <numbers>

namespace soundsynth {

double Oscillator::step(double hz) {
    constexpr double kTurn = 2.0 * std::numbers::pi;
    const double current = phase_;
    // Wrapping at a full turn keeps the phase small, so long tones lose no precision.
    phase_ = std::fmod(phase_ + kTurn * hz / sampleRate_, kTurn);
    return current;
}

} // namespace soundsynth
