/*
 * Checks when and in which order the callbacks given to Delay::doIt run. The tests schedule
 * callbacks, move the scheduler of TestPlatform forward by hand with advanceTo(), and compare the
 * log that the callbacks filled. No real time passes, so the expected milliseconds are exact.
 */
#include "utils/Delay.h"

#include "../support/TestPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class DelayTest : public ::testing::Test {
protected:
    TestPlatform test;
    std::vector<std::string> ran;

    // The entry takes its time from the scheduler when the callback runs, not when it is
    // scheduled, so "reward@6000" proves both the order and the moment.
    void scheduleNamed(int delayMs, const std::string& name) {
        Delay::doIt(delayMs,
                    [this, name] { ran.push_back(name + "@" + std::to_string(test.scheduler.timer())); });
    }
};

// Something that schedules a call and may be gone when it runs, as a screen that is left.
class Screen {
public:
    explicit Screen(std::vector<std::string>& log) : log_(log) {}
    void scheduleFarewell() {
        // The lambda copies the name and binds to the vector behind log_, but does not capture
        // this, because the Screen may be destroyed before the 500 ms are over.
        Delay::doIt(500, [&log = log_, name = name_] { log.push_back(name + " says bye"); });
    }

private:
    std::vector<std::string>& log_;
    std::string name_ = "menu";
};

TEST_F(DelayTest, CallsWithTheSameDelayRunInSchedulingOrder) {
    for (const char* name : {"first", "second", "third"}) {
        scheduleNamed(1000, name);
    }
    // One millisecond short of the delay, so a callback that runs early is caught.
    test.scheduler.advanceTo(999);
    EXPECT_TRUE(ran.empty());
    test.scheduler.advanceTo(1000);
    EXPECT_EQ(ran, (std::vector<std::string>{"first@1000", "second@1000", "third@1000"}));
}

TEST_F(DelayTest, CallsWithDifferentDelaysRunInTimeOrder) {
    scheduleNamed(6000, "reward");
    scheduleNamed(500, "promotion");
    scheduleNamed(1000, "interstitial");
    test.scheduler.advanceTo(10000);
    EXPECT_EQ(ran, (std::vector<std::string>{"promotion@500", "interstitial@1000", "reward@6000"}));
}

TEST_F(DelayTest, CallbackRunsOnceAndLeavesNoTimerBehind) {
    scheduleNamed(5000, "splash");
    test.scheduler.advanceTo(20000);
    EXPECT_EQ(ran, (std::vector<std::string>{"splash@5000"}));
    EXPECT_EQ(test.scheduler.timersPending(), 0u);
}

TEST_F(DelayTest, ZeroDelayRunsLaterNotInsideTheCall) {
    scheduleNamed(0, "now");
    EXPECT_TRUE(ran.empty());
    // The clock need not move for a zero delay: advancing to the present time 0 is enough to run
    // it.
    test.scheduler.advanceTo(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"now@0"}));
}

TEST_F(DelayTest, CallbackRunsEvenWhenItsSchedulerIsGone) {
    auto screen = std::make_unique<Screen>(ran);
    screen->scheduleFarewell();
    screen.reset();
    test.scheduler.advanceTo(500);
    EXPECT_EQ(ran, (std::vector<std::string>{"menu says bye"}));
}

} // namespace
