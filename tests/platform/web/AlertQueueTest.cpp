/*
 * Checks a queue that shows one dialog at a time and holds the others back. The calls that show or
 * close a dialog return the one the page has to draw next, or nothing when there is no new one,
 * and the tests follow the queue through these results. An accepted answer is posted to the main
 * queue and reaches its listener only at main.drain(), so the tests look at the recorded answers
 * after a drain.
 */
#include "platform/web/AlertQueue.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class AlertQueueTest : public ::testing::Test {
protected:
    // Declared before alerts, which is constructed on it; the reverse order would hand over a
    // queue not yet constructed.
    engine::MainQueue main;
    AlertQueue alerts{main};
    std::vector<std::string> answers;

    engine::SystemServices::DialogAnswer recordAs(const std::string& who) {
        return [this, who](int button) { answers.push_back(who + " " + std::to_string(button)); };
    }
};

TEST_F(AlertQueueTest, ShowsOneAtATimeInTheOrderAsked) {
    const auto first = alerts.push("Quit Game", "Really?", {"Yes", "No"}, recordAs("quit"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->title, "Quit Game");
    EXPECT_EQ(first->message, "Really?");
    EXPECT_EQ(first->buttons, (std::vector<std::string>{"Yes", "No"}));
    // Returns nothing because Quit Game is still up; Rate waits and comes out of answer() below.
    EXPECT_FALSE(alerts.push("Rate", "Rate us", {"Later"}, recordAs("rate")));
    EXPECT_TRUE(alerts.open());

    const auto next = alerts.answer(first->id, 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->title, "Rate");
    EXPECT_NE(next->id, first->id);
    EXPECT_FALSE(alerts.answer(next->id, 0));
    EXPECT_FALSE(alerts.open());
}

// The answer runs between ticks, as the native dialog's does: not inside the page's click.
TEST_F(AlertQueueTest, AnswersArePostedToTheMainQueue) {
    const auto shown = alerts.push("Quit Game", "Really?", {"Yes", "No"}, recordAs("quit"));
    alerts.answer(shown->id, 0);
    EXPECT_TRUE(answers.empty());
    main.drain();
    EXPECT_EQ(answers, std::vector<std::string>{"quit 0"});
}

TEST_F(AlertQueueTest, AnAlertWithoutButtonsOffersOk) {
    const auto shown = alerts.push("Note", "Saved.", {}, recordAs("note"));
    EXPECT_EQ(shown->buttons, std::vector<std::string>{"OK"});
    alerts.answer(shown->id, 0);
    main.drain();
    EXPECT_EQ(answers, std::vector<std::string>{"note 0"});
}

// A stale or forged answer from the page (another dialog's number, a button the dialog lacks)
// neither closes the dialog shown nor answers anything.
TEST_F(AlertQueueTest, AnswersThatDoNotFitTheAlertShownChangeNothing) {
    const auto shown = alerts.push("Quit Game", "Really?", {"Yes", "No"}, recordAs("quit"));
    // The ids just above and just below the one shown, then button 2, one past the last of two
    // buttons, and -1.
    for (const auto& [id, button] : std::vector<std::pair<int, int>>{
             {shown->id + 1, 0}, {shown->id - 1, 0}, {shown->id, 2}, {shown->id, -1}}) {
        EXPECT_FALSE(alerts.answer(id, button));
        EXPECT_TRUE(alerts.open());
    }
    main.drain();
    EXPECT_TRUE(answers.empty());
    // A queue that shows nothing takes no answer either.
    EXPECT_FALSE(AlertQueue(main).answer(1, 0));
}

TEST_F(AlertQueueTest, AnAlertWithoutAListenerStillCloses) {
    const auto shown = alerts.push("Note", "Saved.", {"OK"}, nullptr);
    EXPECT_FALSE(alerts.answer(shown->id, 0));
    EXPECT_FALSE(alerts.open());
    // Runs whatever the close may have posted; a call of the null listener would come to light
    // here.
    main.drain();
}

// As a phone's back key cancels its dialog: no answer, and the next one is shown.
TEST_F(AlertQueueTest, ADismissedAlertGivesNoAnswerAndTheNextShows) {
    EXPECT_FALSE(alerts.dismiss());
    const auto first = alerts.push("Quit Game", "Really?", {"Yes", "No"}, recordAs("quit"));
    alerts.push("Rate", "Rate us", {"Later"}, recordAs("rate"));
    const auto next = alerts.dismiss();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->title, "Rate");
    EXPECT_FALSE(alerts.answer(first->id, 0)) << "the cancelled one takes no answer";
    // Rate is closed by this call; the empty result means that no dialog is left to show, not that
    // the dismissal failed.
    EXPECT_FALSE(alerts.dismiss());
    EXPECT_FALSE(alerts.open());
    main.drain();
    EXPECT_TRUE(answers.empty());
}

} // namespace
} // namespace platform
