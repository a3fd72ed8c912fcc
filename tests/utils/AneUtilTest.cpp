/*
 * Runs a whole game through GameDriver and checks which button of the two-button dialog runs which
 * callback. A test opens a dialog with AneUtil::showDialog, presses a button by its index through
 * answer(), and reads the names that the callbacks pushed into called.
 */
#include "utils/AneUtil.h"

#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AneUtilTest : public ::testing::Test {
protected:
    AneUtilTest() { driver.start(); }
    void answer(int button) {
        ASSERT_TRUE(driver.system().answer(button));
        // Draining lets any work that the answer put on the queue finish before the test looks at
        // the results.
        driver.session().scheduler().queue().drain();
    }

    engine::MemoryStoreBackend disk;
    GameDriver driver{disk};
    std::vector<std::string> called;
};

// The two-button dialog lists its fourth argument first and answers it with the sixth.
TEST_F(AneUtilTest, TheTwoButtonDialogTakesItsButtonsAndCallbacksFromTheEnd) {
    for (const int button : {0, 1}) {
        AneUtil::showDialog(
            "Title", "Message", "third", "fourth", [this] { called.push_back("fifth"); },
            [this] { called.push_back("sixth"); });
        EXPECT_EQ(driver.system().openDialog().dump(),
                  R"({"title":"Title","message":"Message","buttons":["fourth","third"]})");
        // Button 0 is "fourth" and runs the sixth argument, button 1 is "third" and runs the
        // fifth, so called ends as sixth, fifth.
        answer(button);
    }
    EXPECT_EQ(called, (std::vector<std::string>{"sixth", "fifth"}));
}

TEST_F(AneUtilTest, EitherCallbackMayBeNone) {
    AneUtil::showDialog("Title", "Message", "third", "fourth");
    answer(0);
    AneUtil::showDialog("Title", "Message", "third", "fourth", nullptr,
                        [this] { called.push_back("sixth"); });
    answer(1);
    EXPECT_TRUE(called.empty()) << "the third's button has no callback";
    EXPECT_TRUE(driver.system().openDialog().is_null());
}

} // namespace
