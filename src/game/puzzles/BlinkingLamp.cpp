/*
 * Times a lamp's phases by counting ticks in a count the caller keeps.
 */
#include "game/puzzles/BlinkingLamp.h"

#include <cmath>

int BlinkingLamp::phaseLength(double draw) {
    // A draw of 0.5 gives floor(1.5) = 1, so 30 * 3 = 90.
    return 30 * (2 + static_cast<int>(std::floor(draw * 3)));
}

bool BlinkingLamp::tick(int& count, int length) {
    if (count < length) {
        ++count;
        return false;
    }
    count = 0;
    return true;
}
