/*
 * Drives a scheduler by hand through simulated time and compares the order in which timers, ticks
 * and posted work run. Callbacks append a word to a shared trace, and the tick handler set up by
 * the fixture adds the tick's number. Tests move time with advanceTo or runNextTick, then compare
 * the whole trace, clearing it first where earlier entries do not matter.
 */
#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SchedulerFixture : public ::testing::Test {
protected:
    // At 24 ticks a second, tick n is due at n * 1000 / 24 ms: the first at 41.67, the second at
    // 83.33, the third at 125.
    engine::Scheduler scheduler{24};
    std::vector<std::string> trace;

    void SetUp() override {
        scheduler.setTickHandler([this] { trace.push_back("tick" + std::to_string(scheduler.ticksRun())); });
    }
    engine::Scheduler::Callback note(const std::string& what) {
        // Copies the text into the callback, which runs long after the argument may be gone.
        return [this, what] { trace.push_back(what); };
    }
};

TEST_F(SchedulerFixture, TimersAndTicksRunInTimeOrder) {
    scheduler.setTimeout(50, note("t50"));
    scheduler.setTimeout(10, note("t10"));
    scheduler.advanceTo(90);
    EXPECT_EQ(trace, (std::vector<std::string>{"t10", "tick1", "t50", "tick2"}));
    EXPECT_DOUBLE_EQ(scheduler.now(), 90);
}

TEST_F(SchedulerFixture, SameDueTimeRunsInSchedulingOrderBeforeTheTick) {
    scheduler.setTimeout(5000, note("first"));
    scheduler.setTimeout(5000, note("second"));
    // Tick 120 is due at 120 * 1000 / 24 = 5000, exactly with both timers. Stopping at 4999 gets
    // the 119 earlier ticks out of the way.
    scheduler.advanceTo(4999);
    trace.clear();
    scheduler.advanceTo(5000);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second", "tick120"}));
}

TEST_F(SchedulerFixture, TimerScheduledByATimerAtZeroDelayRunsInTheSameAdvance) {
    scheduler.setTimeout(10, [this] {
        trace.push_back("outer");
        scheduler.setTimeout(0, note("inner"));
    });
    scheduler.advanceTo(20);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(SchedulerFixture, RepeatingTimerStopsFromItsOwnCallback) {
    int runs = 0;
    // Declared before the callback, which captures it by reference and reads the value that
    // setInterval returns.
    engine::Scheduler::TimerId id = 0;
    id = scheduler.setInterval(100, [&] {
        if (++runs == 3) {
            scheduler.clearTimer(id);
        }
    });
    scheduler.advanceTo(1000);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(scheduler.timersPending(), 0u);
}

TEST_F(SchedulerFixture, RunNextTickRunsTimersDueBeforeIt) {
    scheduler.setTimeout(30, note("t30"));
    scheduler.runNextTick();
    EXPECT_EQ(trace, (std::vector<std::string>{"t30", "tick1"}));
    EXPECT_NEAR(scheduler.now(), 1000.0 / 24, 1e-9);
}

TEST_F(SchedulerFixture, QueuedWorkRunsBetweenTicks) {
    scheduler.queue().post(note("posted"));
    scheduler.runNextTick();
    scheduler.queue().post(note("later"));
    // No tick falls between 41.67 and 50, so the posted work must run without waiting for one.
    scheduler.advanceTo(50);
    EXPECT_EQ(trace, (std::vector<std::string>{"posted", "tick1", "later"}));
}

TEST_F(SchedulerFixture, SkippingStalledTicks) {
    // Skipped ticks still count: tick 240 falls exactly at 10000 and is passed over, and tick 241
    // at 10041.67 is the first to run.
    scheduler.skipTicksBefore(10000);
    scheduler.advanceTo(10050);
    EXPECT_EQ(trace, (std::vector<std::string>{"tick241"}));
}

// The app exited: what was posted is dropped, and no timer or tick runs any more, even one due.
TEST_F(SchedulerFixture, AClosedQueueEndsEverything) {
    scheduler.setTimeout(10, [this] {
        trace.push_back("closing");
        scheduler.queue().post(note("posted by the closer"));
        scheduler.queue().close();
    });
    scheduler.setTimeout(10, note("due with it"));
    scheduler.queue().post(note("posted before"));
    // Runs the work posted before while the queue is still open; time 5 lies before both timers
    // and the first tick.
    scheduler.advanceTo(5);
    trace.clear();
    scheduler.advanceTo(1000);
    scheduler.runNextTick();
    scheduler.queue().post(note("posted after"));
    scheduler.queue().drain();
    EXPECT_EQ(trace, (std::vector<std::string>{"closing"}));
    EXPECT_TRUE(scheduler.queue().empty());
    EXPECT_EQ(scheduler.ticksRun(), 0);
}

// Work the closing work's batch still held is dropped too.
TEST_F(SchedulerFixture, ClosingInTheMiddleOfADrainDropsTheRest) {
    scheduler.queue().post([this] {
        trace.push_back("first");
        scheduler.queue().close();
    });
    scheduler.queue().post(note("second"));
    // Both callbacks are already waiting when the drain starts, so the close takes effect between
    // two pieces of work in one drain.
    scheduler.queue().drain();
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
}

} // namespace
