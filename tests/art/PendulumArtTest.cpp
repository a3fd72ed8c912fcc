#include "ArtFixture.h"

#include "art/PendulumArt.h"
#include "game/puzzles/PointerSwings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>

namespace {

// The room asks for swings wider than it counts; its pendulum shows one.
TEST(PendulumArt, TheBobSwingsWiderThanTheRoomCountsASwing) {
    double left = 0, right = 0;
    for (int frame = 1; frame <= PendulumArt::FRAMES; ++frame) {
        left = std::min(left, PendulumArt::bobXAt(frame));
        right = std::max(right, PendulumArt::bobXAt(frame));
    }
    EXPECT_GT(right - left, PointerSwings::SPAN);
    EXPECT_NEAR(right, -left, 1e-9) << "as far to each side";
}

// Each angle is kept as layers of its own, so one passed on the way there and on the way back, or
// mirrored on the other side, comes out to the very same bits: one swing shows 25 angles, not 48.
TEST(PendulumArt, AnAnglePassedTwiceOrMirroredIsTheSameEachTime) {
    constexpr int FRAMES = PendulumArt::FRAMES, HALF = FRAMES / 2;
    const auto at = [](int phase) { return PendulumArt::angleAt((phase % FRAMES + FRAMES) % FRAMES + 1); };
    std::set<double> angles;
    for (int phase = 0; phase < FRAMES; ++phase) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(at(phase)), std::bit_cast<std::uint64_t>(at(HALF - phase)))
            << "on the way back, frame " << phase + 1;
        EXPECT_EQ(at(phase), -at(phase + HALF)) << "mirrored, frame " << phase + 1;
        angles.insert(at(phase));
    }
    EXPECT_EQ(angles.size(), std::size_t{HALF + 1});
}

class PendulumClip : public ArtFixture {};

TEST_F(PendulumClip, ItNeverStopsSwinging) {
    engine::Clip& pendulum = onScreen(PendulumArt::PENDULUM);
    for (int swing = 0; swing < 3; ++swing) {
        tick(pendulum, PendulumArt::FRAMES / 2);
        EXPECT_TRUE(pendulum.isPlaying());
    }
    EXPECT_EQ(pendulum.currentFrame(), PendulumArt::FRAMES / 2 + 1) << "round and round its frames";
}

} // namespace
