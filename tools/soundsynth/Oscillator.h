#pragma once

#include "soundsynth/Wave.h"

namespace soundsynth {

// A running phase for tones whose pitch moves; summing the phase keeps a sweep free of jumps.
class Oscillator {
public:
    explicit Oscillator(int sampleRate = Wave::kSampleRate) : sampleRate_(sampleRate) {}

    // Returns the current phase in radians, then moves on by one sample at the given pitch.
    double step(double hz);

private:
    int sampleRate_;
    double phase_ = 0.0;
};

} // namespace soundsynth
