/*
 * Checks the level an envelope gives at chosen times, and the time at which it counts as finished.
 * The expected levels are worked out by hand for one set of attack, hold and decay.
 */
#include "soundsynth/Envelope.h"

#include <gtest/gtest.h>

#include <cmath>

using soundsynth::Envelope;

namespace {

struct EnvelopePoint {
    double seconds;
    double level;
};

class EnvelopeShape : public testing::TestWithParam<EnvelopePoint> {};

// Attack 0.1 s, hold 0.2 s, decay time constant 0.5 s.
TEST_P(EnvelopeShape, FollowsRiseHoldAndFall) {
    const Envelope envelope(0.1, 0.2, 0.5);
    EXPECT_NEAR(envelope.at(GetParam().seconds), GetParam().level, 1e-9);
}

// The fall starts at 0.1 + 0.2 = 0.3 s, so 0.8 s is one time constant into it and 1.3 s is two.
INSTANTIATE_TEST_SUITE_P(Envelope, EnvelopeShape,
                         testing::Values(EnvelopePoint{-0.01, 0.0}, EnvelopePoint{0.0, 0.0},
                                         EnvelopePoint{0.05, 0.5}, EnvelopePoint{0.1, 1.0},
                                         EnvelopePoint{0.25, 1.0}, EnvelopePoint{0.8, std::exp(-1.0)},
                                         EnvelopePoint{1.3, std::exp(-2.0)}));

TEST(EnvelopeLength, EndsWhenTheLevelHasFallenSixtyDecibels) {
    const Envelope envelope(0.1, 0.2, 0.5);
    // Sixty decibels down is a level of 0.001.
    EXPECT_NEAR(envelope.at(envelope.seconds()), 1e-3, 1e-9);
    EXPECT_NEAR(Envelope::percussive(0.01, 0.2).at(0.01), 1.0, 1e-9);
}

} // namespace
