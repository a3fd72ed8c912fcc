/*
 * Drives a HeadlessSystem through dialogs, clipboard, toasts, exit and memory figures, and checks
 * the lines its activity log recorded and the button numbers its callbacks received. The fixture
 * tags each answer with its dialog's title, so a single list shows which dialog was answered and
 * in what order. Answers travel through the queue, so a test has to drain it before looking at
 * them.
 */
#include "platform/headless/HeadlessSystem.h"

#include "platform/headless/RecordingActivityLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::HeadlessSystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HeadlessSystemTest : public ::testing::Test {
protected:
    void showAlert(const std::string& title, std::vector<std::string> buttons) {
        // The callback keeps its own copy of title because it runs later, from the queue. Button 1
        // of "First" adds "First:1".
        system.showAlert(title, "Message", buttons, [this, title](int button) {
            answers.push_back(title + ":" + std::to_string(button));
        });
    }

    engine::MainQueue queue;
    platform::RecordingActivityLog activity;
    // Has to stay below queue and activity: members are built in declaration order, and this one
    // is handed both.
    HeadlessSystem system{activity, queue};
    std::vector<std::string> answers;
};

// As on the desktop, dialogs wait one after another; each is reported when it is asked for.
TEST_F(HeadlessSystemTest, DialogsOpenOneAfterAnotherInTheOrderAskedFor) {
    showAlert("First", {"A", "B"});
    showAlert("Second", {"C"});
    EXPECT_THAT(activity.take(),
                ElementsAre(R"(dialog {"title":"First","message":"Message","buttons":["A","B"]})",
                            R"(dialog {"title":"Second","message":"Message","buttons":["C"]})"));
    EXPECT_EQ(system.openDialog().at("title"), "First");
    // Buttons count from 0, so A and B are 0 and 1. A refused number leaves the dialog open for
    // the next answer.
    EXPECT_FALSE(system.answer(2)) << "no such button";
    EXPECT_TRUE(system.answer(1));
    EXPECT_THAT(answers, IsEmpty()) << "the answer comes through the queue";
    // The second dialog opens as soon as the first is answered, before the first callback has run.
    EXPECT_EQ(system.openDialog().at("title"), "Second");
    ASSERT_NE(system.alert(), nullptr);
    EXPECT_EQ(system.alert()->buttonCount(), 1u);
    EXPECT_TRUE(system.answer(0));
    queue.drain();
    EXPECT_THAT(answers, ElementsAre("First:1", "Second:0"));
    EXPECT_TRUE(system.openDialog().is_null());
    EXPECT_EQ(system.alert(), nullptr);
    EXPECT_FALSE(system.answer(0));
}

TEST_F(HeadlessSystemTest, ADialogWithoutButtonsOffersOkSoItCanBeClosed) {
    showAlert("Note", {});
    EXPECT_THAT(activity.take(),
                ElementsAre(R"(dialog {"title":"Note","message":"Message","buttons":["OK"]})"));
    EXPECT_TRUE(system.answer(0));
    queue.drain();
    EXPECT_THAT(answers, ElementsAre("Note:0"));
}

TEST_F(HeadlessSystemTest, TheClipboardAndToastsAreReported) {
    system.copyToClipboard("a \"text\"");
    system.showToast("Copied");
    EXPECT_THAT(activity.take(), ElementsAre(R"(clipboard "a \"text\"")", R"(toast "Copied")"));
}

// As a phone's back key cancels its dialog: it closes without an answer and the next one opens.
TEST_F(HeadlessSystemTest, ADismissedDialogGivesNoAnswer) {
    EXPECT_FALSE(system.dismiss());
    showAlert("First", {"A"});
    showAlert("Second", {"B"});
    EXPECT_TRUE(system.dismiss());
    // Drained so that an answer posted by mistake would show up in the list.
    queue.drain();
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(system.openDialog().at("title"), "Second");
}

TEST_F(HeadlessSystemTest, AnExitIsReportedAndEndsTheQueue) {
    int ran = 0;
    // Posted before the exit, so a count of 0 shows that work already waiting is dropped too.
    queue.post([&ran] { ++ran; });
    system.exit();
    queue.drain();
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(system.exitRequested());
    EXPECT_THAT(activity.take(), ElementsAre("exit"));
}

TEST_F(HeadlessSystemTest, TheMemoryFiguresAreTheProcesssOwn) {
    const engine::MemoryUse memory = system.memoryUse();
    EXPECT_GT(memory.inUse, 0);
    EXPECT_GT(memory.privateBytes, memory.inUse / 2) << "the heap's pages are the process's own";
    EXPECT_GE(memory.free, 0);
}

} // namespace
