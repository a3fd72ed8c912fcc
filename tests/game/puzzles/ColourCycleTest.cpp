/*
 * Checks the labels a letter goes through as it is pressed, and that a row counts as solved by
 * each letter's own target.
 */
#include "game/puzzles/ColourCycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The step before the press picks the label: 0 gives "offm" and 3 gives "onm". Both lead to step
// 1, so "offm" comes on the first press alone.
const ColourCycle::Order E_OF_ROOM_7 = {{"offm", "mb", "bon", "onm"}, 3};

TEST(ColourCycle, StepsOneTwoThreeThenBackToOneNeverToTheStart) {
    int step = 0;
    const std::vector<std::pair<std::string, int>> presses = {{"offm", 1}, {"mb", 2}, {"bon", 3},
                                                              {"onm", 1},  {"mb", 2}, {"bon", 3}};
    for (const auto& [label, after] : presses) {
        EXPECT_EQ(ColourCycle::press(step, E_OF_ROOM_7), label);
        EXPECT_EQ(step, after);
    }
}

TEST(ColourCycle, SolvedOnlyWhenEveryLetterIsAtItsOwnTarget) {
    ColourCycle::Orders orders;
    orders.fill(E_OF_ROOM_7);
    // One target differs from the rest, so a row of all threes must fail and 3, 1, 3, 3, 3, 3 must
    // pass.
    orders[1].target = 1;
    const std::vector<std::pair<std::array<int, 6>, bool>> cases = {
        {{3, 1, 3, 3, 3, 3}, true},
        {{3, 3, 3, 3, 3, 3}, false},
        {{3, 1, 3, 3, 3, 0}, false},
        {{0, 0, 0, 0, 0, 0}, false},
    };
    for (const auto& [steps, solved] : cases) {
        EXPECT_EQ(ColourCycle::allAtTarget(steps, orders), solved) << steps[0] << steps[1] << steps[5];
    }
}

} // namespace
