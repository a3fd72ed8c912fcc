/*
 * Counts runs of knocks in variables the caller keeps.
 */
#include "game/puzzles/KnockCount.h"

#include <cmath>

bool KnockCount::knock(int& run, int needed) {
    ++run;
    // True on the completing knock only: with needed 3, a fourth knock makes run 4 and gives
    // false.
    return run == needed;
}

void KnockCount::breakRun(int& run) {
    run = 0;
}

bool KnockCount::risingKnock(int& run, double& lastY, double y, int needed) {
    run = y < lastY ? run + 1 : 1;
    // After a knock at 200.7 lastY is 200, so one at 200.3 starts a new run at 1.
    lastY = std::trunc(y);
    return run == needed;
}
