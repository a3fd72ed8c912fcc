/*
 * Measures the gap before each tick and keeps the longest, along with when it ended.
 */
#include "platform/sdl/TickGapMeter.h"

namespace platform {

namespace {
double msBetween(TickGapMeter::Clock::time_point from, TickGapMeter::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}
} // namespace

void TickGapMeter::startAt(Clock::time_point at) {
    start_ = at;
    last_ = at;
    started_ = true;
}

void TickGapMeter::ticked(Clock::time_point at) {
    if (!started_) {
        // Without an earlier startAt, the first tick becomes the start and counts no gap.
        startAt(at);
    } else if (msBetween(last_, at) > worstMs_) {
        worstMs_ = msBetween(last_, at);
        // Started at 0 with ticks at 10, 60 and 70 ms, the worst gap is 50 and ended at 60.
        worstEndedMs_ = msBetween(start_, at);
    }
    last_ = at;
    ++runs_;
}

} // namespace platform
