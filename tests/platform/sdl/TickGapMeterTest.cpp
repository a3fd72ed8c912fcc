/*
 * Feeds a meter made-up times of a repeating tick and checks the longest gap, when that gap ended
 * and how many runs were counted. The times are offsets from one clock reading, so nothing sleeps.
 */
#include "platform/sdl/TickGapMeter.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(TickGapMeter, KeepsTheLongestTimeBetweenTwoRunsOfTheTick) {
    TickGapMeter meter;
    const auto start = TickGapMeter::Clock::now();
    EXPECT_EQ(meter.worstMs(), 0);
    meter.ticked(start + 5s);
    EXPECT_EQ(meter.worstMs(), 0) << "one run has no gap, however late it comes";
    meter.ticked(start + 5s + 40ms);
    meter.ticked(start + 5s + 140ms);
    // The gaps are 40, 100 and 40 ms. The 5 s before the first run don't count, because startAt
    // was not called.
    meter.ticked(start + 5s + 180ms);
    EXPECT_DOUBLE_EQ(meter.worstMs(), 100);
    EXPECT_DOUBLE_EQ(meter.worstEndedMs(), 140) << "from the first run";
    EXPECT_EQ(meter.runs(), 4);
}

// Work done before the first tick (a download's outcome as the loop starts) counts too.
TEST(TickGapMeter, FromItsStartTheFirstRunHasAGap) {
    TickGapMeter meter;
    const auto start = TickGapMeter::Clock::now();
    meter.startAt(start);
    meter.ticked(start + 300ms);
    meter.ticked(start + 340ms);
    EXPECT_DOUBLE_EQ(meter.worstMs(), 300);
    EXPECT_DOUBLE_EQ(meter.worstEndedMs(), 300);
    EXPECT_EQ(meter.runs(), 2);
}

} // namespace
} // namespace platform
