/*
 * Checks two ways of counting knocks in a row: plain knocks, and knocks that must each land higher
 * than the one before. The run and the last height are held by the caller and changed by each
 * call. A call answers true when its knock brings the run to the number needed.
 */
#include "game/puzzles/KnockCount.h"

#include <gtest/gtest.h>

namespace {

struct KnockCase {
    int before;
    int needed;
    int after;
    bool completes;
};

TEST(KnockCount, TheNeededKnockOfTheRunCompletesIt) {
    const KnockCase cases[] = {
        {0, 3, 1, false},
        {1, 3, 2, false},
        {2, 3, 3, true},
        {3, 4, 4, true},
    };
    for (const KnockCase& c : cases) {
        int run = c.before;
        EXPECT_EQ(KnockCount::knock(run, c.needed), c.completes) << c.before << " of " << c.needed;
        EXPECT_EQ(run, c.after) << c.before << " of " << c.needed;
    }
}

TEST(KnockCount, ABreakStartsTheRunAgain) {
    int run = 3;
    KnockCount::breakRun(run);
    EXPECT_EQ(run, 0);
    EXPECT_FALSE(KnockCount::knock(run, 4)) << "the next knock is the first of a new run";
}

struct RisingCase {
    const char* name;
    int run;
    double lastY;
    double y;
    int runAfter;
    double lastYAfter;
    bool completes;
};

TEST(KnockCount, ARisingKnockCountsOnAndAnyOtherStartsANewRun) {
    // A smaller y is higher. The height is stored without its fraction: 120.5 after 150 makes the
    // fourth knock and leaves 120. A knock that isn't higher counts as the first of a new run, so
    // the run falls to 1, not 0. With a run of 0 the old height has no say: 400 gives a run of 1
    // after 10 and after 1000 alike.
    const RisingCase cases[] = {
        {"higher", 1, 300, 250, 2, 250, false},
        {"the fourth higher one", 3, 150, 120.5, 4, 120, true},
        {"at the same height", 2, 200, 200, 1, 200, false},
        {"lower", 3, 200, 260, 1, 260, false},
        {"the first knock after a low one left behind", 0, 10, 400, 1, 400, false},
        {"the first knock after a high one left behind", 0, 1000, 400, 1, 400, false},
        {"less than a unit above a cut height", 1, 200, 200.4, 1, 200, false},
        {"a fraction above the cut height", 1, 200, 199.6, 2, 199, false},
    };
    for (const RisingCase& c : cases) {
        int run = c.run;
        double lastY = c.lastY;
        EXPECT_EQ(KnockCount::risingKnock(run, lastY, c.y, 4), c.completes) << c.name;
        EXPECT_EQ(run, c.runAfter) << c.name;
        EXPECT_EQ(lastY, c.lastYAfter) << c.name;
    }
}

} // namespace
