/*
 * Checks how long a phase lasts for a given draw and on which tick the lamp flips, with the draws
 * set close to each side of the steps: 0.33 gives 60 but 0.34 gives 90.
 */
#include "game/puzzles/BlinkingLamp.h"

#include <gtest/gtest.h>

namespace {

TEST(BlinkingLamp, APhaseLastsSixtyNinetyOrOneHundredTwentyTicksMoreOne) {
    const std::pair<double, int> draws[] = {{0.0, 60},  {0.33, 60},   {0.34, 90},
                                            {0.66, 90}, {0.667, 120}, {0.9999, 120}};
    for (const auto& [draw, length] : draws) {
        EXPECT_EQ(BlinkingLamp::phaseLength(draw), length) << draw;
    }
}

TEST(BlinkingLamp, FlipsOnTheTickAfterTheCountReachesTheLength) {
    for (int length : {60, 90, 120}) {
        int count = 0, ticks = 0;
        // For length 60 the first sixty calls answer false and the sixty-first true, so ticks
        // stops at 60. The assertion inside ends the loop if no flip comes.
        while (!BlinkingLamp::tick(count, length)) {
            ++ticks;
            ASSERT_LE(ticks, length) << "never flipped";
        }
        EXPECT_EQ(ticks + 1, length + 1) << "the flip comes on tick length + 1";
        EXPECT_EQ(count, 0) << "the next phase counts from 0";
    }
}

} // namespace
