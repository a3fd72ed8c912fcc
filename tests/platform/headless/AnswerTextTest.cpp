/*
 * Checks the JSON text in which the headless platform gives its values, with a double such as 1.0
 * shortened to 1. The second test reads an open dialog through the same formatter and expects that
 * text again in the activity log.
 */
#include "platform/headless/AnswerText.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/RecordingActivityLog.h"

#include "engine/MainQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace {

using platform::AnswerText;

TEST(AnswerText, PrintsValuesAsTheGameWritesThem) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // 9007199254740992 is 2 to the power 53 and is printed in full, while 1e300 keeps its
    // exponent. JSON has no NaN or infinity, so they become null, as does the NaN inside the
    // array. The lone byte FF is not UTF-8 and turns into U+FFFD, the replacement character.
    const std::vector<std::pair<nlohmann::ordered_json, std::string>> cases = {
        {1.0, "1"},
        {-2.0, "-2"},
        {0.95, "0.95"},
        {1e300, "1e+300"},
        {9007199254740992.0, "9007199254740992"},
        {nan, "null"},
        {-infinity, "null"},
        {nlohmann::ordered_json{{"volume", 1.0}, {"pan", 0.5}}, R"({"volume":1,"pan":0.5})"},
        {nlohmann::ordered_json::array({2.0, "a", nan}), R"([2,"a",null])"},
        {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
        {std::string("bad \xFF byte"), "\"bad \xEF\xBF\xBD byte\""},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(AnswerText::of(value), text);
    }
}

// The dialog's fields keep the order the automation interface promises: title, message, buttons.
TEST(AnswerText, AnOpenDialogReadsTitleMessageButtons) {
    platform::RecordingActivityLog activity;
    engine::MainQueue queue;
    platform::HeadlessSystem system(activity, queue);
    // The callback can be null here because the dialog is read but not answered.
    system.showAlert("Quit Game", "Really?", {"More Games", "Yes", "No"}, nullptr);
    const std::string expected =
        R"({"title":"Quit Game","message":"Really?","buttons":["More Games","Yes","No"]})";
    EXPECT_EQ(AnswerText::of(system.openDialog()), expected);
    EXPECT_THAT(activity.take(), ::testing::ElementsAre("dialog " + expected));
}

} // namespace
