/*
 * Works the alerts and toasts by pointer positions, without a window, and records the answers the
 * alerts give. A click on a button closes the alert at once, but its callback waits in the main
 * queue until that is drained. Alerts asked for while one is open wait their turn. overlayState()
 * sums up what is shown in one number, 0 for nothing; the tests compare two such numbers to see
 * whether the picture changed and rely on no other value.
 */
#include "platform/sdl/SdlSystemServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using platform::SdlSystemServices;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SdlSystemServicesTest : public ::testing::Test {
protected:
    void showAlert(const std::string& title, std::vector<std::string> buttons) {
        // The title is captured by value because the callback runs at a later drain, when the
        // caller's string may be gone.
        system.showAlert(title, "Message", buttons, [this, title](int button) {
            answers.push_back(title + ":" + std::to_string(button));
        });
    }
    void click(engine::Point point) {
        system.pointerDown(point);
        system.pointerUp(point);
    }
    // Needs an open alert, as alert() is null without one. It asks afresh each time, since a click
    // may have brought up the next alert.
    engine::Point buttonCentre(std::size_t index) { return system.alert()->button(index).centre(); }

    // Declared before system, which is built with it, and so also destroyed after it.
    engine::MainQueue queue;
    SdlSystemServices system{queue};
    std::vector<std::string> answers;
};

TEST_F(SdlSystemServicesTest, WithoutAlertThePointerGoesToTheStage) {
    EXPECT_EQ(system.alert(), nullptr);
    EXPECT_FALSE(system.pointerDown({300, 240}));
    EXPECT_FALSE(system.pointerUp({300, 240}));
    EXPECT_EQ(system.overlayState(), 0u);
}

TEST_F(SdlSystemServicesTest, AnswerArrivesThroughTheQueue) {
    showAlert("Rate", {"Later", "Now"});
    ASSERT_NE(system.alert(), nullptr);
    click(buttonCentre(1));
    EXPECT_EQ(system.alert(), nullptr);
    EXPECT_THAT(answers, IsEmpty()) << "not before the queue is drained";
    queue.drain();
    EXPECT_THAT(answers, ElementsAre("Rate:1"));
}

TEST_F(SdlSystemServicesTest, PressOutsideTheButtonsKeepsTheAlertAndTakesThePointer) {
    showAlert("Rate", {"Later", "Now"});
    // Both calls return true although no button is hit: an open alert keeps the pointer from the
    // stage.
    EXPECT_TRUE(system.pointerDown({5, 5}));
    EXPECT_TRUE(system.pointerUp({5, 5}));
    queue.drain();
    EXPECT_NE(system.alert(), nullptr);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(SdlSystemServicesTest, AlertsShowOneAfterAnother) {
    showAlert("First", {"A"});
    showAlert("Second", {"B", "C"});
    click(buttonCentre(0));
    ASSERT_NE(system.alert(), nullptr);
    EXPECT_EQ(system.alert()->buttonCount(), 2u);
    // Second is already open here, though the answer to First still waits in the queue. One drain
    // then runs both, in the order of the clicks.
    click(buttonCentre(1));
    queue.drain();
    EXPECT_THAT(answers, ElementsAre("First:0", "Second:1"));
    EXPECT_EQ(system.alert(), nullptr);
}

TEST_F(SdlSystemServicesTest, OverlayStateChangesWithWhatIsShown) {
    showAlert("First", {"A"});
    const std::size_t open = system.overlayState();
    EXPECT_NE(open, 0u);
    system.pointerDown(buttonCentre(0));
    const std::size_t pressed = system.overlayState();
    EXPECT_NE(pressed, open);
    // Letting go off the button cancels the press, and the number returns to exactly what it was.
    system.pointerUp({5, 5});
    EXPECT_EQ(system.overlayState(), open);
    // Message and button equal those of First, so the title alone has to change the number.
    showAlert("Second", {"A"});
    click(buttonCentre(0));
    EXPECT_NE(system.overlayState(), open) << "the next alert looks different";
    EXPECT_NE(system.overlayState(), 0u);
}

// A toast shows for two seconds above everything; a newer one takes its place.
TEST_F(SdlSystemServicesTest, AToastShowsForAShortWhile) {
    EXPECT_EQ(system.toast(), nullptr);
    // Taken before the toast is shown, so 1900 ms from here falls within its two seconds however
    // slowly the test runs. The later check takes its time after showing, so 2001 ms is surely
    // past the end.
    const auto shownAt = std::chrono::steady_clock::now();
    system.showToast("Copied");
    ASSERT_NE(system.toast(), nullptr);
    EXPECT_EQ(system.toast()->text(), "Copied");
    const std::size_t first = system.overlayState();
    EXPECT_NE(first, 0u);
    system.dropExpiredToast(shownAt + std::chrono::milliseconds(1900));
    ASSERT_NE(system.toast(), nullptr);
    system.showToast("Again");
    EXPECT_EQ(system.toast()->text(), "Again");
    EXPECT_NE(system.overlayState(), first);
    system.dropExpiredToast(std::chrono::steady_clock::now() + std::chrono::milliseconds(2001));
    EXPECT_EQ(system.toast(), nullptr);
    EXPECT_EQ(system.overlayState(), 0u);
}

TEST_F(SdlSystemServicesTest, AToastAndAnAlertShowTogether) {
    showAlert("Rate", {"A"});
    const std::size_t alertOnly = system.overlayState();
    system.showToast("Copied");
    EXPECT_NE(system.overlayState(), alertOnly);
    click(buttonCentre(0));
    EXPECT_NE(system.toast(), nullptr) << "answering the alert leaves the toast";
}

TEST_F(SdlSystemServicesTest, ExitIsRequestedNotTaken) {
    EXPECT_FALSE(system.exitRequested());
    showAlert("Quit", {"Yes"});
    click(buttonCentre(0));
    // The answer is already queued when the exit is asked for, yet the drain that follows must not
    // run it.
    system.exit();
    EXPECT_TRUE(system.exitRequested());
    queue.drain();
    EXPECT_THAT(answers, IsEmpty()) << "nothing runs after the exit";
    EXPECT_TRUE(system.alertSupported());
}

// As a phone's back key cancels its dialog: it closes without an answer and the next one opens.
TEST_F(SdlSystemServicesTest, ADismissedAlertGivesNoAnswer) {
    // False tells that there was no alert to close.
    EXPECT_FALSE(system.dismissAlert());
    showAlert("First", {"A"});
    showAlert("Second", {"B"});
    const std::size_t shown = system.overlayState();
    EXPECT_TRUE(system.dismissAlert());
    queue.drain();
    EXPECT_THAT(answers, IsEmpty());
    ASSERT_NE(system.alert(), nullptr);
    EXPECT_NE(system.overlayState(), shown) << "the window redraws";
    EXPECT_TRUE(system.dismissAlert());
    EXPECT_EQ(system.alert(), nullptr);
}

} // namespace
