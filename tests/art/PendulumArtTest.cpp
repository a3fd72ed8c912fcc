#include "ArtFixture.h"

#include "art/PendulumArt.h"
#include "game/puzzles/PointerSwings.h"

#include <gtest/gtest.h>

#include <algorithm>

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
