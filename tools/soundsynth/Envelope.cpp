/*
 * Gives the gain of a note at a moment and the length that note needs.
 */
#include "soundsynth/Envelope.h"

#include <cmath>
#include <numbers>

namespace soundsynth {

namespace {
// 60 dB as an amplitude ratio: 10^(60 / 20).
constexpr double kSixtyDecibels = 1000.0;
}

double Envelope::at(double seconds) const {
    if (seconds < 0.0) {
        return 0.0;
    }
    if (seconds < attack_) {
        // Squared sine has zero slope at both ends, so the level meets silence and hold without a
        // kink.
        const double rise = std::sin(0.5 * std::numbers::pi * seconds / attack_);
        return rise * rise;
    }
    if (seconds < attack_ + hold_) {
        return 1.0;
    }
    return std::exp(-(seconds - attack_ - hold_) / decay_);
}

double Envelope::seconds() const {
    return attack_ + hold_ + decay_ * std::log(kSixtyDecibels);
}

} // namespace soundsynth
