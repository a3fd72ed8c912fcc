/*
 * Drives a simulated analytics extension with the calls a game makes and checks three outputs: the
 * activity record of calls, the JSON lines in a log file in a temporary folder, and the error
 * lines in the debug output. A session must be started with a key before events are written to the
 * file, while the activity record takes calls with or without one. The fixture's helpers make the
 * usual start-up calls and read the log back, checking on the way that the key is absent and the
 * times are well formed.
 */
#include "platform/sim/SimAnalytics.h"

#include "model/flurry/MyFlurryForAndroid.h"
#include "model/flurry/MyFlurryForIos.h"
#include "platform/headless/RecordingActivityLog.h"
#include "platform/sim/SimExtensionHost.h"

#include "support/CapturedDebugOutput.h"
#include "support/RecordingSystemServices.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace {

using nlohmann::ordered_json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* KEY = "SIMKEY00000000000042";

class SimAnalyticsTest : public ::testing::Test {
protected:
    // The calls the game's analytics layer makes at start, the key given.
    void startAsTheGameDoes(engine::ExtensionContext& analytics, const std::string& key = KEY) {
        // The settings come before startSession because the session's start line carries them; a
        // value set later would not be in it.
        analytics.call("setAppVersion", {"1.0.0"});
        analytics.call("setEventLoggingEnabled", {true});
        analytics.call("setSessionContinueSeconds", {100});
        analytics.call("startSession", {key});
        analytics.call("logEvent", {"Game started", ordered_json{{"width", 1280}, {"height", 800}}});
    }
    // The log's lines, each read back as JSON without its time, which must be UTC to the millisecond.
    std::vector<ordered_json> logLines() {
        // A log that was not created reads as no lines, so tests that expect nothing logged need
        // no check for the file.
        std::ifstream in(folder.path() / platform::SimAnalytics::LOG_FILE_NAME);
        std::vector<ordered_json> lines;
        const std::regex utc(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
        for (std::string line; std::getline(in, line);) {
            EXPECT_THAT(line, Not(HasSubstr(KEY))) << "the key never reaches the log";
            // ordered_json keeps the fields in the order in which they were written, so the
            // comparisons in the tests depend on that order too.
            ordered_json parsed = ordered_json::parse(line);
            // A missing time is read as an empty string, which fails the pattern like a malformed
            // one.
            EXPECT_TRUE(std::regex_match(parsed.value("time", std::string()), utc)) << line;
            // The time differs from run to run, so it is removed once checked and the rest can be
            // compared exactly.
            parsed.erase("time");
            lines.push_back(std::move(parsed));
        }
        return lines;
    }
    std::string logText() {
        std::ifstream in(folder.path() / platform::SimAnalytics::LOG_FILE_NAME);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TempFolder folder;
    platform::RecordingActivityLog activity;
    // Built from activity and folder, so it must stay declared after them: members are initialised
    // in the order of declaration.
    platform::SimAnalytics android{platform::SimAnalytics::ANDROID_ID, activity, folder.path()};
};

// The app and the stand-in name the extensions alike, as an app and its native extensions do.
TEST(SimAnalyticsIds, TheAppOpensTheStandInByItsIds) {
    EXPECT_STREQ(MyFlurryForAndroid::EXTENSION_ID, platform::SimAnalytics::ANDROID_ID);
    EXPECT_STREQ(MyFlurryForIos::EXTENSION_ID, platform::SimAnalytics::IOS_ID);
    engine::Scheduler scheduler;
    platform::RecordingActivityLog activity;
    RecordingSystemServices system;
    platform::SimExtensionHost host(activity, scheduler, system, {});
    // Opening by the app's ids and getting true back shows that the host leads both ids to an
    // extension that answers.
    for (const char* id : {MyFlurryForAndroid::EXTENSION_ID, MyFlurryForIos::EXTENSION_ID}) {
        EXPECT_EQ(host.open(id)->call("isSupported", ordered_json::array()), true) << id;
    }
}

TEST_F(SimAnalyticsTest, EveryCallIsReportedAndTheKeyNever) {
    startAsTheGameDoes(android);
    EXPECT_THAT(activity.take(),
                ElementsAre(R"(analytics "setAppVersion" ["1.0.0"])",
                            R"(analytics "setEventLoggingEnabled" [true])",
                            R"(analytics "setSessionContinueSeconds" [100])", R"(analytics "startSession")",
                            R"(analytics "logEvent" ["Game started",{"width":1280,"height":800}])"));
    // Three arguments are not a valid start. The report leaves out the arguments of startSession
    // even then, since a misplaced key could be among them.
    android.call("startSession", {"not", "a", "key"});
    EXPECT_THAT(activity.take(), ElementsAre(R"(analytics "startSession")"))
        << "a bad start shows no key either";
}

TEST_F(SimAnalyticsTest, ASessionAndItsEventsAreOneJsonLineEach) {
    startAsTheGameDoes(android);
    android.call("endSession", ordered_json::array());
    EXPECT_THAT(logLines(), ElementsAre(ordered_json{{"session", "start"},
                                                     {"platform", "android"},
                                                     {"appVersion", "1.0.0"},
                                                     {"continueSeconds", 100},
                                                     {"eventLogging", true}},
                                        ordered_json{{"event", "Game started"},
                                                     {"params", {{"width", 1280}, {"height", 800}}}},
                                        ordered_json{{"session", "end"}}));
}

TEST_F(SimAnalyticsTest, EachStartOfTheAppAppendsToTheLog) {
    startAsTheGameDoes(android);
    platform::SimAnalytics restarted(platform::SimAnalytics::ANDROID_ID, activity, folder.path());
    startAsTheGameDoes(restarted);
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].value("session", ""), "start");
    EXPECT_EQ(lines[3].value("event", ""), "Game started");
}

TEST_F(SimAnalyticsTest, TheIosExtensionSaysSo) {
    platform::SimAnalytics ios(platform::SimAnalytics::IOS_ID, activity, folder.path());
    startAsTheGameDoes(ios);
    EXPECT_EQ(logLines().front().value("platform", ""), "ios");
}

// As the service does, a session needs a key; what is logged without one goes nowhere.
TEST_F(SimAnalyticsTest, WithoutAKeyNoSessionStartsAndItsEventsAreDropped) {
    // Has to exist before the calls, so that their messages are captured.
    CapturedDebugOutput output;
    startAsTheGameDoes(android, "");
    EXPECT_TRUE(output.contains("Error Log:\tanalytics extension: no API key: the session is not started "));
    EXPECT_TRUE(output.contains(
        R"(Error Log:	analytics extension: no session: {"event":"Game started","params":{"width":1280,"height":800}} is dropped )"));
    EXPECT_THAT(logLines(), IsEmpty());
    // The report of calls doesn't depend on a session: the refused start is in it, again without
    // its argument.
    EXPECT_THAT(activity.take(), ::testing::Contains(R"(analytics "startSession")"));
}

TEST_F(SimAnalyticsTest, OutsideASessionNothingIsLogged) {
    CapturedDebugOutput output;
    // Of these six calls only the first valid start and the end that follows it reach the log. The
    // event before the session and the error after it are dropped, and the second start adds no
    // line.
    android.call("logEvent", {"early", nullptr});
    android.call("endSession", ordered_json::array());
    android.call("startSession", {KEY});
    android.call("startSession", {KEY});
    android.call("endSession", ordered_json::array());
    android.call("logError", {"late", "after the end"});
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 2u) << "a second start continues the session";
    EXPECT_EQ(lines[0].value("session", ""), "start");
    EXPECT_EQ(lines[1].value("session", ""), "end");
    EXPECT_EQ(output.lines().size(), 2u);
}

TEST_F(SimAnalyticsTest, TimedEventsAndErrorsAreLoggedWhileEventLoggingIsOn) {
    // No settings were made here, so the start line shows the defaults: an empty version, 10
    // seconds and event logging on.
    android.call("startSession", {KEY});
    android.call("startTimedEvent", {"level", ordered_json{{"lvl", 3}}});
    // Null stands for an event without parameters and is written to the log as null, not left out.
    android.call("endTimedEvent", {"level", nullptr});
    android.call("logError", {"E1", "it broke"});
    // Switching event logging off drops events but doesn't end the session: after it is switched
    // on again, "seen" is logged without a new start line.
    android.call("setEventLoggingEnabled", {false});
    android.call("logEvent", {"unseen", nullptr});
    android.call("setEventLoggingEnabled", {true});
    android.call("logEvent", {"seen", nullptr});
    EXPECT_THAT(logLines(),
                ElementsAre(ordered_json{{"session", "start"},
                                         {"platform", "android"},
                                         {"appVersion", ""},
                                         {"continueSeconds", 10},
                                         {"eventLogging", true}},
                            ordered_json{{"event", "level"}, {"params", {{"lvl", 3}}}, {"timed", "start"}},
                            ordered_json{{"event", "level"}, {"params", nullptr}, {"timed", "end"}},
                            ordered_json{{"error", "E1"}, {"message", "it broke"}},
                            ordered_json{{"event", "seen"}, {"params", nullptr}}));
}

// Personal facts are taken as the extension takes them, and kept nowhere.
TEST_F(SimAnalyticsTest, PersonalFactsAreWrittenNowhere) {
    android.call("startSession", {KEY});
    android.call("setUserId", {"player-77"});
    android.call("setUserAge", {33});
    android.call("setUserGender", {"f"});
    android.call("setLocation", {52.1, 4.3, 10, 20});
    // The single line is the session's start; the four personal calls add none.
    EXPECT_EQ(logLines().size(), 1u);
    EXPECT_THAT(logText(), Not(HasSubstr("player-77")));
}

TEST_F(SimAnalyticsTest, TheQuestionsAnswerWhatWasSet) {
    // A call without arguments takes an empty array. Null in its place is a bad call, as the table
    // of bad calls below shows.
    const ordered_json none = ordered_json::array();
    EXPECT_EQ(android.call("isSupported", none), true);
    EXPECT_EQ(android.call("flurryAgentVersion", none), platform::SimAnalytics::AGENT_VERSION);
    // The defaults are asked for before the setters run, and no session is started: settings can
    // be read and changed without one.
    EXPECT_EQ(android.call("sessionContinueSeconds", none), 10);
    EXPECT_EQ(android.call("eventLoggingEnabled", none), true);
    EXPECT_EQ(android.call("secureTransportEnabled", none), false);
    android.call("setSessionContinueSeconds", {100});
    android.call("setEventLoggingEnabled", {false});
    android.call("setSecureTransportEnabled", {true});
    EXPECT_EQ(android.call("sessionContinueSeconds", none), 100);
    EXPECT_EQ(android.call("eventLoggingEnabled", none), false);
    EXPECT_EQ(android.call("secureTransportEnabled", none), true);
}

TEST_F(SimAnalyticsTest, ABadCallIsLoggedAndChangesNothing) {
    struct Case {
        const char* function;
        ordered_json args;
    };
    // A braced list becomes a JSON array of arguments. The rows cover a wrong number of arguments,
    // wrong types, an unknown function and arguments that are no array at all. Types are not
    // converted: 2.5 is no whole number of seconds, and 1 is not taken for true.
    const Case cases[] = {
        {"startSession", ordered_json::array()},
        {"startSession", {5}},
        {"logEvent", {"no params"}},
        {"logEvent", {"params not a record", 5}},
        {"setSessionContinueSeconds", {"100"}},
        {"setSessionContinueSeconds", {2.5}},
        {"setEventLoggingEnabled", {1}},
        {"setLocation", {1, 2, 3}},
        {"endSession", {true}},
        {"sendMail", ordered_json::array()},
        {"isSupported", nullptr},
    };
    for (const Case& c : cases) {
        // A fresh capture for every row, so a message left by an earlier row can't satisfy this
        // one's check.
        CapturedDebugOutput output;
        EXPECT_EQ(android.call(c.function, c.args), nullptr) << c.function << " " << c.args.dump();
        EXPECT_TRUE(
            output.contains(std::string("Error Log:\tanalytics extension: bad call ") + c.function + " "))
            << c.args.dump();
    }
    // The refused setters left the defaults of 10 seconds and true in place, and the refused
    // starts opened no session.
    EXPECT_EQ(android.call("sessionContinueSeconds", ordered_json::array()), 10);
    EXPECT_EQ(android.call("eventLoggingEnabled", ordered_json::array()), true);
    EXPECT_THAT(logLines(), IsEmpty());
}

TEST_F(SimAnalyticsTest, WithoutADataFolderTheCallsAreStillReported) {
    platform::SimAnalytics unsaved(platform::SimAnalytics::ANDROID_ID, activity, std::nullopt);
    startAsTheGameDoes(unsaved);
    // Five is the number of calls startAsTheGameDoes makes. Without a folder the settings are
    // still kept in memory, as the next check shows.
    EXPECT_EQ(activity.take().size(), 5u);
    EXPECT_EQ(unsaved.call("sessionContinueSeconds", ordered_json::array()), 100);
}

TEST_F(SimAnalyticsTest, AClosedExtensionDoesNothing) {
    android.close();
    startAsTheGameDoes(android);
    // Once closed, even a plain question gives null, and the calls are not reported either.
    EXPECT_EQ(android.call("isSupported", ordered_json::array()), nullptr);
    EXPECT_THAT(activity.take(), IsEmpty());
    EXPECT_THAT(logLines(), IsEmpty());
}

} // namespace
