/*
 * Climbs the ladder one step a call and checks that a letter is given on its rung's step and
 * nothing on the steps between.
 */
#include "game/puzzles/CounterLadder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(CounterLadder, EachRungLightsOneLetterFromLeftToRight) {
    const std::map<int, std::size_t> rungs = {{100, 0}, {180, 1}, {240, 2}, {280, 3}, {300, 4}, {310, 5}};
    int count = 0;
    // The five steps past TOP show that the count goes on rising but lights nothing more.
    for (int step = 1; step <= CounterLadder::TOP + 5; ++step) {
        const auto lit = CounterLadder::climb(count);
        ASSERT_EQ(count, step);
        const auto rung = rungs.find(step);
        if (rung == rungs.end()) {
            EXPECT_FALSE(lit) << step;
        } else {
            EXPECT_EQ(lit, rung->second) << step;
        }
    }
}

} // namespace
