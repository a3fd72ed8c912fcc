/*
 * Turns one wheel of a lock by one step and checks the new values and whether the lock opens. The
 * wheels are pointers to numbers the caller holds, so a turn shows up directly in the test's own
 * values. The same turn serves digits and letters; the combination says how many values a wheel
 * has and what it must read.
 */
#include "game/puzzles/CombinationWheels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Combination = CombinationWheels::Combination;

const Combination FOUR_FIVE_THREE = {CombinationWheels::DIGITS, {4, 5, 3}};
const Combination ZERO_FOUR_ZERO = {CombinationWheels::DIGITS, {0, 4, 0}};
const Combination ESCAPE = CombinationWheels::spelling("ESCAPE");

struct TurnCase {
    const char* name;
    // A reference, so the row relies on the combinations above living as long as it does.
    const Combination& lock;
    std::vector<int> before;
    std::size_t wheel;
    std::vector<int> after;
    bool opens;
};

TEST(CombinationWheels, ATurnStepsOneWheelOnAndOpensOnTheCombination) {
    // A wheel goes round after its last value: 9 to 0 on digits, 25 to 0 on letters. On a letter
    // wheel 9 goes on to 10.
    const TurnCase cases[] = {
        {"a step up", FOUR_FIVE_THREE, {0, 0, 0}, 0, {1, 0, 0}, false},
        {"the last digit the wheel needs", FOUR_FIVE_THREE, {3, 5, 3}, 0, {4, 5, 3}, true},
        {"whichever wheel comes last", FOUR_FIVE_THREE, {4, 5, 2}, 2, {4, 5, 3}, true},
        {"past its digit", FOUR_FIVE_THREE, {4, 5, 3}, 1, {4, 6, 3}, false},
        {"nine goes round to zero", FOUR_FIVE_THREE, {9, 0, 0}, 0, {0, 0, 0}, false},
        {"round to the zero a wheel needs", ZERO_FOUR_ZERO, {9, 4, 0}, 0, {0, 4, 0}, true},
        {"letters go on past J", ESCAPE, {4, 18, 2, 0, 15, 9}, 5, {4, 18, 2, 0, 15, 10}, false},
        {"Z goes round to A", ESCAPE, {4, 18, 2, 25, 15, 4}, 3, {4, 18, 2, 0, 15, 4}, true},
    };
    for (const TurnCase& c : cases) {
        std::vector<int> values = c.before;
        CombinationWheels::Wheels wheels;
        // The loop must take references, or the wheels would point at copies that are gone. The
        // vector must not grow while the wheels are in use.
        for (int& value : values) {
            wheels.push_back(&value);
        }
        EXPECT_EQ(CombinationWheels::turn(wheels, c.wheel, c.lock), c.opens) << c.name;
        EXPECT_EQ(values, c.after) << c.name;
    }
}

TEST(CombinationWheels, AWordIsSpeltOnLetterWheelsFromAAtZero) {
    EXPECT_EQ(ESCAPE.values, 26);
    EXPECT_EQ(ESCAPE.reads, (std::vector<int>{4, 18, 2, 0, 15, 4}));
    // Small letters give the same numbers as capitals: t is 19 and w is 22.
    EXPECT_EQ(CombinationWheels::spelling("twenty").reads, (std::vector<int>{19, 22, 4, 13, 19, 24}));
}

} // namespace
