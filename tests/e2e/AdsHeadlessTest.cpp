/*
 * Runs the headless game as a separate process and checks which advert calls it makes, and in what
 * order. A test starts a local server with one manifest reply, builds a list of script commands
 * and passes both to the process with options(). The answers to the "events" commands are then cut
 * down to advert lines and compared exactly. Each "events" answer holds only what happened since
 * the one before, so the place of that command in the script decides which lines a test sees.
 */
#include "support/CannedHttpServer.h"
#include "support/HeadlessProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

const std::string SHOW = R"(ad "showInterstitialAd")";
// The custom delimiter is needed because the text itself contains a parenthesis followed by a
// quote, which would end a plain raw string. "(hidden)" stands in the event line where the
// network's id is passed.
const std::string ADMOB_INIT = R"x(native "com.rw.ane.ad.admob" "admobInitInterstitial" ["(hidden)"])x";
const std::string ADMOB_CACHE = R"(native "com.rw.ane.ad.admob" "admobCacheInterstitial" [""])";
const std::string ADMOB_SHOW = R"(native "com.rw.ane.ad.admob" "admobShowInterstitial" [""])";
const std::string ADMOB_LEAVES = R"(ad "disposeInterstitialAdPlatform" "admob")";
const std::string CHARTBOOST_INIT =
    R"x(native "com.rw.ane.ad.chartboost" "initInterstitial" ["(hidden)","(hidden)"])x";
const std::string CHARTBOOST_CACHE = R"(native "com.rw.ane.ad.chartboost" "cacheInterstitial" [""])";
const std::string CHARTBOOST_READY = R"(native "com.rw.ane.ad.chartboost" "isInterstitialReady" [])";
const std::string CHARTBOOST_SHOW = R"(native "com.rw.ane.ad.chartboost" "showInterstitial" [""])";
const std::string NEXT_SLOT = R"(ad "increaseRation")";
const std::string FETCH_AHEAD = R"(ad "cacheNextInterstitialAd")";

// The adverts' lines among the events: the ad manager's calls and the native ones.
std::vector<std::string> adverts(const std::vector<std::string>& events) {
    std::vector<std::string> kept;
    for (const auto& line : events) {
        if (line.starts_with("ad ") || line.starts_with("native ")) {
            kept.push_back(line);
        }
    }
    return kept;
}

// After a room is solved: the success ball rolls in, is pressed, and the next room is set up.
void nextRoom(std::vector<std::string>& script) {
    // The "events" comes after the success ball has rolled in and before it is pressed, so its
    // answer covers the win just made and nothing of the next room.
    script.insert(script.end(), {"tick", "tick 58", "events", "press spel.okbalmovie.okbal", "tick 26"});
}

// From the menu through rooms 1, 2 and 3; an `events` after each success, then a dismissal of the
// advert on screen, as the player would close it.
std::vector<std::string> threeRooms(const std::string& dismissAfterEach) {
    // The first "events" collects the start-up calls. With one for each room and one at the end a
    // script gives five answers: 0 for the start, 1 to 3 for the wins and 4 for what follows the
    // last dismissal.
    std::vector<std::string> script = {"netwait", "wait 5000", "tick", "events", "press menu.playbutton",
                                       "tick 2"};
    const std::vector<std::vector<std::string>> rooms = {
        {"knop1", "knop1", "knop1", "knop1", "knop1", "knop1"},
        {"letter_e", "letter_s", "letter_c", "letter_a", "letter_p", "letter_e2"},
        {"knop1", "knop2", "knop3", "knop4", "knop5", "knop6"}};
    for (std::size_t room = 0; room < rooms.size(); ++room) {
        for (const auto& control : rooms[room]) {
            script.push_back("press spel." + control);
        }
        nextRoom(script);
        // With an advert on every win the first one is AdMob's, so the first dismissal names AdMob
        // whatever the caller asks for; the later ones name the network passed in.
        script.push_back("native " + (room == 0 ? std::string("com.rw.ane.ad.admob") : dismissAfterEach) +
                         " onInterstitialDismiss closed");
    }
    script.push_back("events");
    return script;
}

// Every `events` answer of a run, in order.
std::vector<std::vector<std::string>> eventAnswers(const std::vector<std::string>& script,
                                                   const std::vector<std::string>& out) {
    std::vector<std::vector<std::string>> answers;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] == "events") {
            // Answers are found by the index of their command in the script, so i serves for both
            // lists.
            answers.push_back(adverts(HeadlessProcess::answerOf(out, i)));
        }
    }
    return answers;
}

// The shipped binary on an emulated Android phone, with stand-in networks that always fill after
// half a second, and a manifest server on 127.0.0.1 that keeps the standard defaults.
class AdsHeadless : public ::testing::Test {
protected:
    std::vector<std::string> options(const CannedHttpServer& server, const std::string& device = "android") {
        // The changed settings go into the run's own data directory; the file in the source tree
        // is only read. A fill rate of 1 and a fetch time of 500 ms make the order of advert calls
        // predictable.
        const auto settings = game.dataDir() / "settings.json";
        std::ifstream in(std::string(TESSAMOR_SOURCE_DIR) + "/config/settings.json");
        nlohmann::json values = nlohmann::json::parse(in);
        values["sim_ad_fill_rate"] = 1;
        values["sim_ad_fetch_ms"] = 500;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the process is started with its path.
        std::ofstream(settings) << values.dump();
        return {"--device",       device,
                "--lang",         "en",
                "--settings",     settings.string(),
                "--manifest-url", server.url("/public/project/")};
    }

    HeadlessProcess game;
};

TEST_F(AdsHeadless, EveryWonRoomAsksForAnInterstitialAdmobFirstThenChartboost) {
    CannedHttpServer server({CannedReply::http(200, R"({"interstitial_frequency": 1})")});
    const auto script = threeRooms("com.rw.ane.ad.chartboost");
    const auto out = game.run(script, options(server));
    // Checked before the answers are read, so a process that failed reports its own error output
    // first.
    ASSERT_EQ(game.exitCode(), 0) << game.errorOutput();
    const auto answers = eventAnswers(script, out);
    // The answers are indexed from 0 to 4 below, so a wrong count has to stop the test here.
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_THAT(answers[0], ElementsAre(R"(ad "enable" true)",
                                        R"(ad "init" ["admob","baidu","chartboost","iad","inmobi"])",
                                        R"(ad "setBannerAligh" 8)"))
        << "the standard defaults run AdMob and Chartboost; nothing is asked of a network yet";
    EXPECT_THAT(answers[1], ElementsAre(SHOW, ADMOB_INIT, ADMOB_CACHE, ADMOB_LEAVES, ADMOB_SHOW, NEXT_SLOT,
                                        FETCH_AHEAD, CHARTBOOST_INIT, CHARTBOOST_CACHE))
        << "AdMob fetches, leaves at its limit, shows on arrival; Chartboost fetches ahead";
    // Chartboost was set up after the first win, so no init call comes again. The ready question
    // appears twice: once before showing the fetched advert, and once before fetching the next.
    EXPECT_THAT(answers[2], ElementsAre(SHOW, CHARTBOOST_READY, CHARTBOOST_SHOW, NEXT_SLOT, FETCH_AHEAD,
                                        CHARTBOOST_READY, CHARTBOOST_CACHE))
        << "Chartboost's fetched advert shows at once, and it fetches the next";
    EXPECT_THAT(answers[3], ElementsAre(SHOW, CHARTBOOST_READY, CHARTBOOST_SHOW, NEXT_SLOT, FETCH_AHEAD,
                                        CHARTBOOST_READY, CHARTBOOST_CACHE));
    EXPECT_THAT(answers[4], IsEmpty()) << "a dismissal asks nothing more";
    // The shipped ids and signatures of AdMob, Chartboost (both pairs), InMobi and Baidu.
    for (const char* secret : {"ca-app-pub-0000000000000000", "000000000000000000000001",
                               "000000000000000000000002", "00000000000000000000000000000001", "00000001"}) {
        for (const auto& line : out) {
            EXPECT_THAT(line, Not(HasSubstr(secret))) << "no id leaves in the events";
        }
        EXPECT_THAT(game.errorOutput(), Not(HasSubstr(secret))) << "nor in the debug output";
    }
}

// Wins one and two are only counted, and the third asks. No network has been used by then, so the
// sequence equals that of the very first advert at a frequency of 1, and the dismissal after it
// names AdMob.
TEST_F(AdsHeadless, WithAFrequencyOfThreeOnlyTheThirdWinAsks) {
    CannedHttpServer server({CannedReply::http(200, R"({"interstitial_frequency": 3})")});
    const auto script = threeRooms("com.rw.ane.ad.admob");
    const auto out = game.run(script, options(server));
    const auto answers = eventAnswers(script, out);
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_THAT(answers[1], IsEmpty());
    EXPECT_THAT(answers[2], IsEmpty());
    EXPECT_THAT(answers[3], ElementsAre(SHOW, ADMOB_INIT, ADMOB_CACHE, ADMOB_LEAVES, ADMOB_SHOW, NEXT_SLOT,
                                        FETCH_AHEAD, CHARTBOOST_INIT, CHARTBOOST_CACHE));
}

TEST_F(AdsHeadless, ComingBackAfterTwoMinutesAsksForAnInterstitial) {
    CannedHttpServer server({CannedReply::http(200, "{}")});
    // Counting from 0, the "events" at 2 clears away the start-up lines, the one at 6 follows the
    // return at once and the one at 8 comes 600 ms later. The fetch takes 500 ms, so AdMob's
    // advert is still on its way at 6 and has been shown by 8.
    const auto out = game.run({"netwait", "wait 6000", "events", "deactivate", "wait 120000", "activate",
                               "events", "wait 600", "events"},
                              options(server));
    EXPECT_THAT(adverts(HeadlessProcess::answerOf(out, 6)),
                ElementsAre(SHOW, ADMOB_INIT, ADMOB_CACHE, ADMOB_LEAVES));
    EXPECT_THAT(adverts(HeadlessProcess::answerOf(out, 8)),
                ElementsAre(ADMOB_SHOW, NEXT_SLOT, FETCH_AHEAD, CHARTBOOST_INIT, CHARTBOOST_CACHE));
}

TEST_F(AdsHeadless, TheStartUpInterstitialAndTheBannerShowWhenTheManifestAsks) {
    CannedHttpServer server({CannedReply::http(
        200, R"({"is_show_interstitial_on_start": true, "is_show_banner_on_game_view": true})")});
    const auto out =
        game.run({"netwait", "tick", "events", "wait 600", "events", "wait 5000", "events",
                  "native com.rw.ane.ad.admob onInterstitialDismiss closed", "wait 600", "events"},
                 options(server));
    EXPECT_THAT(adverts(HeadlessProcess::answerOf(out, 2)),
                ElementsAre(R"(ad "enable" true)",
                            R"(ad "init" ["admob","baidu","chartboost","iad","inmobi"])",
                            R"(ad "setBannerAligh" 8)", R"(ad "showGameStartInterstitial")", ADMOB_INIT,
                            ADMOB_CACHE, ADMOB_LEAVES));
    EXPECT_THAT(adverts(HeadlessProcess::answerOf(out, 4)),
                ElementsAre(ADMOB_SHOW, NEXT_SLOT, FETCH_AHEAD, CHARTBOOST_INIT, CHARTBOOST_CACHE));
    // The 8 handed to admobShowBanner matches the one set at the start with setBannerAligh.
    EXPECT_THAT(adverts(HeadlessProcess::answerOf(out, 6)),
                ElementsAre(R"(ad "showBannerAd" true)",
                            R"x(native "com.rw.ane.ad.admob" "admobInitBanner" [468,60,"(hidden)"])x",
                            R"(native "com.rw.ane.ad.admob" "admobShowBanner" [8,""])"))
        << "at the splash's end; the manifest asks for the standard banner";
    EXPECT_THAT(adverts(HeadlessProcess::answerOf(out, 9)), IsEmpty());
}

// Here the manager still records each request, but no network takes it, so a win leaves a single
// line. The dismissals in the script are sent all the same and add no advert line.
TEST_F(AdsHeadless, OnTheDesktopDeviceNoNativeAdCallIsMade) {
    CannedHttpServer server({CannedReply::http(200, R"({"interstitial_frequency": 1})")});
    const auto script = threeRooms("com.rw.ane.ad.chartboost");
    const auto out = game.run(script, options(server, "desktop"));
    const auto answers = eventAnswers(script, out);
    ASSERT_EQ(answers.size(), 5u);
    for (std::size_t room = 1; room <= 3; ++room) {
        EXPECT_THAT(answers[room], ElementsAre(SHOW)) << "asked, and nothing serves";
    }
    // The message says that all full-screen advert slots have been used up; it goes to the debug
    // output, not to the events.
    EXPECT_THAT(game.errorOutput(), ::testing::HasSubstr("所有全屏广告名额已经用完!"));
}

} // namespace
