/*
 * Drives the manifest loader with an HTTP client that holds each request until the test answers
 * it. A test starts the game, finds the manifest request, calls one of its handlers, and compares
 * the ad and dialog lines, the merged record and the stored copy. The order is checked as well:
 * merge and store, then the flag event, then the hand-over to the ad manager. Time moves only
 * through the driver, so the splash, the minute timer and the delay of the prompt can be met to
 * the millisecond.
 */
#include "utils/ManifestUtil_IOS.h"

#include "ads/model/AdManifest.h"
#include "ads/model/AdManifest_china.h"
#include "events/RwEvent.h"
#include "game/qLOMVIL.h"
#include "model/LibConsts.h"
#include "model/promotion/PromotionUtil_IOS.h"
#include "utils/Dispatcher.h"
#include "utils/JsonText.h"

#include "support/CapturedDebugOutput.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

const std::string STORE = "tessamor_nlp_so";
const std::string BASE = "http://config.example/public/project/";
// Android paths are built from the package id and iOS paths from the Apple app id, so both are
// set.
const json SETTINGS = {{"store_package_id", "com.example.rooms"},
                       {"apple_app_id", "1000000009"},
                       {"manifest_url", BASE},
                       {"sequel_package_id", "com.example.sequel"},
                       {"admob_banner_id", "ca-app-pub-1111111111111111/0000000001"}};
// What the ad manager receives when a download has ended and ads are on, in this order. Tests
// compare it whole, so a line added to the hand-over must be added here too.
const std::vector<std::string> HAND_OVER = {"ad \"enable\" true",
                                            R"(ad "init" ["admob","baidu","chartboost","iad","inmobi"])",
                                            "ad \"setBannerAligh\" 8"};

// The requests to the ad manager and the dialogs shown.
std::vector<std::string> adsAndDialogs(const std::vector<std::string>& events) {
    // Order is kept, so tests can check the sequence; other events, such as opened links, are
    // dropped.
    std::vector<std::string> kept;
    std::copy_if(events.begin(), events.end(), std::back_inserter(kept), [](const std::string& line) {
        return line.starts_with("ad ") || line.starts_with("dialog ");
    });
    return kept;
}

// "No" comes first in the list, so answer(0) declines and answer(1) accepts.
const std::string PROMOTION_PROMPT =
    R"(dialog {"title":"Next Tessamor","message":"Continue to challenge the second part! <<Tessamor>>","buttons":["No","Yes"]})";
const std::string PROMOTION_LIST =
    "http://config.example/public/project/android/promotion/com.example.rooms.json";

// Takes first by value, so that HAND_OVER can be passed and stays unchanged.
std::vector<std::string> plus(std::vector<std::string> first, const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

class ManifestLoader : public ::testing::Test {
protected:
    // Each call is a new start of the game on the same disk. The manifest request is then waiting
    // in heldHttp() and gets no answer until the test gives one.
    std::unique_ptr<GameDriver> start(const std::string& device = "android",
                                      const std::string& language = "en") {
        auto driver = std::make_unique<GameDriver>(disk, GameDriver::Options{device, language, SETTINGS});
        driver->start();
        return driver;
    }

    // Loads the whole record and sets one field, so other saved values of the game survive. An
    // accepted download is stored as a text, so tests mostly pass a string.
    void storeManifest(const json& value) {
        json data = disk.load(STORE).value_or(json::object());
        data["game_ad_manifest"] = value;
        disk.save(STORE, data);
    }
    json storedManifest() {
        return disk.load(STORE).value_or(json::object()).value("game_ad_manifest", json());
    }

    // The one manifest request of the run.
    static HeldHttpClient::Request& manifestRequest(GameDriver& driver) {
        auto& requests = driver.heldHttp().requests;
        // "config/" with its slash tells the manifest from the promotion list, whose URL has only
        // the host name config.example in it.
        const auto found = std::find_if(requests.begin(), requests.end(), [](const auto& request) {
            return request.url.find("config/") != std::string::npos;
        });
        if (found == requests.end()) {
            // Throwing ends the test with a clear message, where going on would use the end
            // iterator.
            throw std::logic_error("no manifest request");
        }
        // The reference points into the driver's own list and must not be used once the driver is
        // gone.
        return *found;
    }

    // Works on its own copy of the record, so the result can serve directly as an expected value.
    static json withField(json record, const std::string& key, const json& value) {
        record[key] = value;
        return record;
    }

    engine::MemoryStoreBackend disk;
    CapturedDebugOutput output;
};

// One row for a device and a language: the URL that must be asked for and whether the China
// defaults apply.
struct StartCase {
    std::string device;
    std::string language;
    std::string url;
    bool china;
};

class FirstStart : public ManifestLoader, public ::testing::WithParamInterface<StartCase> {};

// Only zh-CN selects the China file and defaults; zh-TW gets the standard ones. A desktop uses the
// android path with the package id, while iphone and ipad use the ios path with the Apple app id.
INSTANTIATE_TEST_SUITE_P(
    DevicesAndLanguages, FirstStart,
    ::testing::Values(
        StartCase{"android", "en", BASE + "android/config/com.example.rooms.manifest.json", false},
        StartCase{"android", "zh-CN", BASE + "android/config/com.example.rooms_china.manifest.json", true},
        StartCase{"android", "zh-TW", BASE + "android/config/com.example.rooms.manifest.json", false},
        StartCase{"desktop", "en", BASE + "android/config/com.example.rooms.manifest.json", false},
        StartCase{"iphone", "en", BASE + "ios/config/1000000009.manifest.json", false},
        StartCase{"ipad", "zh-CN", BASE + "ios/config/1000000009_china.manifest.json", true}),
    [](const auto& info) {
        // GoogleTest allows no hyphen in a test name, so "android_zh-CN" becomes "android_zh_CN".
        std::string name = info.param.device + "_" + info.param.language;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST_P(FirstStart, FillsTheDefaultsAtOnceAndAsksForOneDownload) {
    auto driver = start(GetParam().device, GetParam().language);
    const json defaults = GetParam().china ? AdManifest_china().toJson() : AdManifest().toJson();
    EXPECT_EQ(LibConsts::manifest->toJson(), defaults);
    EXPECT_EQ(manifestRequest(*driver).url, GetParam().url);
    EXPECT_THAT(adsAndDialogs(driver->events()), IsEmpty()) << "the ad manager waits for the download";
    // The flag means that a download was accepted, not that the record is filled, so it is false
    // while the defaults are already in use.
    EXPECT_FALSE(LibConsts::isLoadMinifestOk());
    EXPECT_TRUE(output.contains("Traced Log:\tupdateAdManifest from embed data "));
}

TEST_F(ManifestLoader, AStoredCopyIsMergedOverTheStandardSetOnAnyLanguage) {
    for (const char* language : {"en", "zh-CN"}) {
        SCOPED_TRACE(language);
        // The stored record does not name a language: even on a zh-CN device the expected base is
        // the standard set, not the China one.
        storeManifest(R"({"interstitial_frequency": 3})");
        auto driver = start("android", language);
        EXPECT_EQ(LibConsts::manifest->toJson(),
                  withField(AdManifest().toJson(), "interstitial_frequency", 3));
        EXPECT_TRUE(output.contains("Traced Log:\tupdateAdManifest from local store "));
    }
}

TEST_F(ManifestLoader, AStoredManifestUrlMovesThisStartsDownload) {
    // The stored copy is merged before the URL is built, so its base wins over the one from the
    // settings in this very start.
    storeManifest(R"({"manifest_url": "http://other.example/base/"})");
    auto driver = start();
    EXPECT_EQ(manifestRequest(*driver).url,
              "http://other.example/base/android/config/com.example.rooms.manifest.json");
}

TEST_F(ManifestLoader, TheBaseAndThePathAreJoinedWithOneSlash) {
    const std::string path = "/android/config/com.example.rooms.manifest.json";
    const struct {
        const char* base;
        std::string url;
    } cases[] = {
        {"http://config.example/cfg/", "http://config.example/cfg" + path},
        {"http://config.example/cfg", "http://config.example/cfg" + path},
        {"http://config.example/cfg//", "http://config.example/cfg" + path},
        {"http://config.example", "http://config.example" + path},
    };
    // A running game is needed, since the device and the package id in the path come from it and
    // not from the manifest passed in.
    auto driver = start();
    for (const auto& c : cases) {
        // Only the base differs between the cases: trailing slashes, whether none, one or two,
        // come down to a single one before "android".
        AdManifest manifest;
        manifest.manifest_url = c.base;
        EXPECT_EQ(ManifestUtil_IOS::downloadUrl(manifest), c.url) << c.base;
    }
}

TEST_F(ManifestLoader, AStoredCopyThatIsNotAJsonObjectCountsAsAbsent) {
    for (const json& stored :
         {json("not json"), json("[1, 2]"), json(""), json(5), json(std::string(100000, '{'))}) {
        // Cut to 20 characters, because one of the values is 100000 characters long.
        SCOPED_TRACE(stored.dump().substr(0, 20));
        storeManifest(stored);
        // On zh-CN the two outcomes can be told apart: a usable copy would give the standard set,
        // an unusable one leaves the China defaults.
        auto driver = start("android", "zh-CN");
        EXPECT_EQ(LibConsts::manifest->toJson(), AdManifest_china().toJson());
        EXPECT_EQ(storedManifest(), stored) << "only a completed download replaces it";
    }
}

TEST_F(ManifestLoader, ACompletedDownloadIsMergedStoredAsReceivedThenFlaggedThenHandedOver) {
    auto driver = start();
    // Throws away the lines of the start, since events() gives only what has come since the last
    // call.
    driver->events();
    std::vector<std::string> atFlag;
    json storedAtFlag;
    // The listener runs inside onComplete(), so it sees the state at the moment of the flag: the
    // copy must be there and the ad manager must not have been called yet.
    const auto listener =
        Dispatcher::eventDispatcher.addEventListener(RwEvent::LOAD_MANIFEST_AD_OK, [&](const RwEvent& e) {
            atFlag = adsAndDialogs(driver->events());
            storedAtFlag = storedManifest();
            EXPECT_EQ(e.params, json(true));
        });
    // The odd spacing would be lost if the record were parsed and written out again, so it proves
    // that the received text itself is stored. The unknown field must not turn up in the merged
    // record.
    const std::string body = "{ \"interstitial_frequency\" : 4,\n \"no_such_field\": 1 }\n";
    manifestRequest(*driver).handlers.onComplete(body);
    // The dispatcher is shared and the listener refers to locals of this test, so it has to be
    // removed before they go.
    Dispatcher::eventDispatcher.removeEventListener(listener);

    EXPECT_EQ(LibConsts::manifest->toJson(), withField(AdManifest().toJson(), "interstitial_frequency", 4));
    EXPECT_EQ(storedAtFlag, body) << "stored before the flag, byte for byte";
    EXPECT_THAT(atFlag, IsEmpty()) << "the flag comes before the hand-over";
    EXPECT_TRUE(LibConsts::isLoadMinifestOk());
    EXPECT_EQ(adsAndDialogs(driver->events()), HAND_OVER);
    EXPECT_TRUE(output.contains("Traced Log:\tupdateAdManifest when load from server "));
    // The settings carry such an id, so a log line that printed the whole record would be caught
    // here.
    for (const std::string& line : output.lines()) {
        EXPECT_THAT(line, Not(HasSubstr("ca-app-pub"))) << "ad ids are never logged";
    }
}

// The answer plays the network's part by calling one handler of the held request; logged is a part
// of the line expected for it.
struct FailureCase {
    std::string label;
    std::function<void(HeldHttpClient::Request&)> answer;
    std::string logged;
};

TEST_F(ManifestLoader, AFailedDownloadKeepsTheStoredCopyAndStillHandsOver) {
    const std::vector<FailureCase> cases = {
        {"io error", [](auto& r) { r.handlers.onIoError("GET x: refused"); },
         "ioErrorHandler: GET x: refused"},
        {"security error", [](auto& r) { r.handlers.onSecurityError("GET x: bad certificate"); },
         "securityErrorHandler: GET x: bad certificate"},
        {"not JSON", [](auto& r) { r.handlers.onComplete("<html>502</html>"); }, "updateAdManifest not JSON"},
        {"not an object", [](auto& r) { r.handlers.onComplete("[3]"); },
         "updateAdManifest not a JSON object"},
        {"cut off", [](auto& r) { r.handlers.onComplete(R"({"interstitial_frequency": 9, "ad_enable_a)"); },
         "updateAdManifest not JSON"},
        {"empty", [](auto& r) { r.handlers.onComplete(""); }, "updateAdManifest not JSON"},
        {"nested 60000 deep", [](auto& r) { r.handlers.onComplete(std::string(60000, '[')); },
         "updateAdManifest nested deeper than 64 levels"},
        {"over the bound",
         [](auto& r) {
             // The value alone fills the bound, and the 18 bytes of key, quotes and braces bring
             // the text to the 65554 bytes named in the message.
             r.handlers.onComplete(
                 json{{"walkthrough", std::string(JsonText::MAX_DOWNLOADED_BYTES, 'w')}}.dump());
         },
         "updateAdManifest a download of 65554 bytes is over the bound of 65536"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string goodCopy = R"({"interstitial_frequency": 3})";
        // Written again for each case, so that every failure starts from the same good copy.
        storeManifest(goodCopy);
        // A capture of its own, so that the message searched for below cannot come from an earlier
        // case.
        CapturedDebugOutput caseOutput;
        auto driver = start();
        driver->events();
        std::vector<json> raised;
        const auto listener = Dispatcher::eventDispatcher.addEventListener(
            RwEvent::LOAD_MANIFEST_AD_OK, [&](const RwEvent& e) { raised.push_back(e.params); });
        c.answer(manifestRequest(*driver));
        Dispatcher::eventDispatcher.removeEventListener(listener);

        // Exactly one event is raised, with false, so listeners hear of a failure as well as of a
        // success.
        EXPECT_THAT(raised, ElementsAre(json(false)));
        EXPECT_FALSE(LibConsts::isLoadMinifestOk());
        EXPECT_EQ(storedManifest(), goodCopy);
        EXPECT_EQ(LibConsts::manifest->toJson(),
                  withField(AdManifest().toJson(), "interstitial_frequency", 3));
        // The ad manager is started by a failed download too, with the values that were merged
        // from the stored copy.
        EXPECT_EQ(adsAndDialogs(driver->events()), HAND_OVER);
        const bool logged =
            std::any_of(caseOutput.lines().begin(), caseOutput.lines().end(),
                        [&](const std::string& line) { return line.find(c.logged) != std::string::npos; });
        EXPECT_TRUE(logged) << c.logged;
    }
}

TEST_F(ManifestLoader, AnUnparsableBodyLeavesThePreviousGoodCopyForTheNextStart) {
    {
        auto first = start();
        manifestRequest(*first).handlers.onComplete(R"({"interstitial_frequency": 3})");
    }
    {
        auto second = start("android", "zh-CN");
        manifestRequest(*second).handlers.onComplete("not json at all");
    }
    // This start's request is never answered, so the values can only come from the copy that the
    // first start stored.
    auto third = start("android", "zh-CN");
    EXPECT_EQ(storedManifest(), R"({"interstitial_frequency": 3})");
    EXPECT_EQ(LibConsts::manifest->toJson(), withField(AdManifest().toJson(), "interstitial_frequency", 3));
}

TEST_F(ManifestLoader, AdsSwitchedOffOnlyDisableTheManager) {
    auto driver = start();
    driver->events();
    manifestRequest(*driver).handlers.onComplete(
        R"({"ad_enable_all": false, "is_show_interstitial_on_start": true, "is_show_banner_on_game_view": true})");
    // Long enough for the splash to end and for two turns of a minute timer, so a timer started in
    // spite of the switch would show up.
    driver->wait(130000);
    EXPECT_THAT(adsAndDialogs(driver->events()),
                ElementsAre("ad \"enable\" false", "ad \"showBannerAd\" true"))
        << "only the controller's own banner request at the splash's end";
}

// Turns on the three things that a download can trigger at the start: interstitial, banner and
// promotion prompt.
const std::string BANNER_AT_START =
    R"({"is_show_interstitial_on_start": true, "is_show_banner_on_game_view": true, "is_show_promotion_on_start": true})";

TEST_F(ManifestLoader, DownloadDuringTheSplashLeavesBannerAndPromptToTheSplashsEnd) {
    auto driver = start();
    driver->events();
    manifestRequest(*driver).handlers.onComplete(BANNER_AT_START);
    // The interstitial is asked for as soon as the hand-over is done, while banner and prompt must
    // not appear over the splash.
    EXPECT_EQ(adsAndDialogs(driver->events()), plus(HAND_OVER, {"ad \"showGameStartInterstitial\""}));
    // Carries the clock to the splash's end, where the prompt comes first and the banner request,
    // this time with true, after it.
    driver->wait(5000);
    EXPECT_THAT(adsAndDialogs(driver->events()), ElementsAre(PROMOTION_PROMPT, "ad \"showBannerAd\" true"));
}

TEST_F(ManifestLoader, DownloadAfterTheSplashShowsBannerAndPromptAtOnce) {
    auto driver = start();
    // The splash is over by 5000 ms, so at 6000 ms nothing is left that would show banner and
    // prompt later.
    driver->wait(6000);
    driver->events();
    // Set to a value of its own before the download, so that the checks below can tell where the
    // new scale came from.
    LibConsts::SCALE_Y_DEFAULT = 0.8;
    manifestRequest(*driver).handlers.onComplete(BANNER_AT_START);
    EXPECT_EQ(
        adsAndDialogs(driver->events()),
        plus(HAND_OVER, {"ad \"showGameStartInterstitial\"", "ad \"showBannerAd\" false", PROMOTION_PROMPT}));
    // Showing the banner during the game also takes over the default vertical scale, both in
    // LibConsts and on the game object.
    EXPECT_EQ(LibConsts::SCALE_Y, 0.8);
    EXPECT_EQ(driver->game().scaleY, 0.8);
}

TEST_F(ManifestLoader, TheBannerComesBackEveryMinuteWhileTheAppIsActive) {
    auto driver = start();
    // Answered at 0 ms, so the timer's turns fall on 60000, 120000 and 180000 ms.
    manifestRequest(*driver).handlers.onComplete(BANNER_AT_START);
    driver->wait(5000);
    driver->events();
    const std::vector<std::string> banner = {"ad \"showBannerAd\" false"};
    // 5000 ms have passed already, and 55000 more lead exactly to the first turn.
    driver->wait(55000);
    EXPECT_EQ(adsAndDialogs(driver->events()), banner) << "at 60000 ms";
    // The timer's turn at 120000 ms falls into the background and must pass without a request.
    driver->platform().lifecycle.deactivate();
    driver->wait(60000);
    EXPECT_THAT(adsAndDialogs(driver->events()), IsEmpty()) << "in the background at 120000 ms";
    driver->platform().lifecycle.activate();
    driver->wait(60000);
    // Looks only for the banner request among the lines and does not demand that it is the only
    // one.
    EXPECT_THAT(adsAndDialogs(driver->events()), Contains(banner.front())) << "at 180000 ms";
}

TEST_F(ManifestLoader, NoStartUpInterstitialMeansNoBannerTimer) {
    auto driver = start();
    // The banner is wanted but the start-up interstitial is not, and the minute timer depends on
    // both.
    manifestRequest(*driver).handlers.onComplete(R"({"is_show_banner_on_game_view": true})");
    driver->wait(5000);
    // Drops the banner request of the splash's end; what follows could only come from a timer.
    driver->events();
    driver->wait(130000);
    EXPECT_THAT(adsAndDialogs(driver->events()), IsEmpty());
}

TEST_F(ManifestLoader, ThePromotionStripStartsOnlyAfterACompletedDownloadThatAsksForIt) {
    // Each case answers the manifest request at a given time; strip lists the URLs that may be
    // requested besides it, and is empty when the strip must not start.
    struct StripCase {
        std::string label;
        double waitBefore;
        std::function<void(HeldHttpClient::Request&)> answer;
        std::vector<std::string> strip;
    };
    const std::vector<StripCase> cases = {
        {"during the splash",
         0,
         [](auto& r) { r.handlers.onComplete(R"({"promotion_enable": true})"); },
         {PROMOTION_LIST}},
        {"after the splash, where showing it before its list has come does nothing",
         6000,
         [](auto& r) { r.handlers.onComplete(R"({"promotion_enable": true})"); },
         {PROMOTION_LIST}},
        {"not asked", 0, [](auto& r) { r.handlers.onComplete(R"({"promotion_enable": false})"); }, {}},
        {"failed download", 6000, [](auto& r) { r.handlers.onIoError("refused"); }, {}},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The stored copy asks for the strip in every case. The failed download therefore shows
        // that the stored wish alone does not start it: a completed download has to ask.
        storeManifest(R"({"promotion_enable": true})");
        auto driver = start();
        driver->wait(c.waitBefore);
        driver->events();
        c.answer(manifestRequest(*driver));
        EXPECT_EQ(adsAndDialogs(driver->events()), HAND_OVER);
        std::vector<std::string> later;
        for (const auto& request : driver->heldHttp().requests) {
            // Leaves out the manifest request itself, so that later holds what the strip asked
            // for.
            if (request.url != manifestRequest(*driver).url) {
                later.push_back(request.url);
            }
        }
        EXPECT_EQ(later, c.strip) << "the strip's list is the one download after the manifest";
        // The strip object exists exactly in the cases that expect its list to be requested.
        EXPECT_EQ(LibConsts::promotion != nullptr, !c.strip.empty());
        if (LibConsts::promotion != nullptr) {
            EXPECT_EQ(LibConsts::promotion->bg, nullptr) << "no background before the list";
            EXPECT_EQ(LibConsts::promotion->container->parent(), nullptr) << "not on screen";
        }
    }
}

// "No" brings the prompt back after 500 ms only when both start-up promotion and forcing are set.
TEST_F(ManifestLoader, APromotionPromptDeclinedComesBackOnlyWhenForcedOnStart) {
    // The two manifest switches under test; the loop goes through their four combinations.
    struct Case {
        bool onStart;
        bool force;
    };
    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::string(c.onStart ? "on start" : "") + (c.force ? " forced" : ""));
        auto driver = start();
        // Past the splash, so that its end cannot add a prompt of its own to the ones counted
        // below.
        driver->wait(6000);
        // Written straight into the live record, which start() has filled, so it has to be done
        // after that and before tryPromotion().
        LibConsts::manifest->is_show_promotion_on_start = c.onStart;
        LibConsts::manifest->is_force_user_promotion = c.force;
        driver->game().manifest->tryPromotion();
        // The second call must be refused, since one dialog is expected for both.
        driver->game().manifest->tryPromotion();
        EXPECT_THAT(adsAndDialogs(driver->events()), ElementsAre(PROMOTION_PROMPT)) << "once a run";
        auto& scheduler = driver->session().scheduler();
        // Three rounds show that a forced prompt comes back after each "No" and not just after the
        // first.
        for (int no = 0; no < 3; ++no) {
            // The delay counts from the answer, so each round takes its own starting time: no
            // dialog at 499 ms, a new one at 500 ms if forced.
            const double answeredAt = scheduler.now();
            ASSERT_TRUE(driver->system().answer(0));
            scheduler.advanceTo(answeredAt + 499);
            EXPECT_EQ(driver->system().alert(), nullptr);
            scheduler.advanceTo(answeredAt + 500);
            if (!(c.onStart && c.force)) {
                EXPECT_EQ(driver->system().alert(), nullptr);
                // Without both switches no dialog is open any more, so a further round would have
                // nothing to answer.
                break;
            }
            EXPECT_THAT(adsAndDialogs(driver->events()), ElementsAre(PROMOTION_PROMPT))
                << "again after No " << no;
        }
    }
}

TEST_F(ManifestLoader, YesOnThePromotionPromptOpensThePromotedAppAndEndsIt) {
    auto driver = start();
    driver->wait(6000);
    // Both switches are on, the one combination in which "No" would bring the prompt back, so the
    // check below shows that "Yes" ends it.
    LibConsts::manifest->is_show_promotion_on_start = true;
    LibConsts::manifest->is_force_user_promotion = true;
    // Differs from the sequel's package id in the settings, so the link shows that the manifest's
    // value is the one used.
    LibConsts::manifest->promotion_app = "com.example.promoted";
    driver->game().manifest->tryPromotion();
    driver->events();
    ASSERT_TRUE(driver->system().answer(1));
    // Well beyond the 500 ms after which a declined prompt would return.
    driver->wait(2000);
    EXPECT_THAT(
        driver->events(),
        Contains(
            R"(url "https://play.google.com/store/apps/details?id=com.example.promoted" {"window":""})"));
    EXPECT_EQ(driver->system().alert(), nullptr);
}

// The stored copy asks for the prompt at the splash's end; the download that ends later asks again
// and is refused.
TEST_F(ManifestLoader, APromptAtTheSplashsEndIsTheOnlyOneOfTheRun) {
    storeManifest(BANNER_AT_START);
    // The download is left open here, so the prompt at the splash's end rests on the stored copy
    // alone.
    auto driver = start();
    driver->wait(5000);
    EXPECT_THAT(adsAndDialogs(driver->events()), Contains(PROMOTION_PROMPT));
    // The same switches arrive again by download, at a time when the first prompt is still open.
    manifestRequest(*driver).handlers.onComplete(BANNER_AT_START);
    driver->wait(1000);
    EXPECT_THAT(adsAndDialogs(driver->events()), Not(Contains(PROMOTION_PROMPT)));
    ASSERT_TRUE(driver->system().answer(0));
    // answer() is false when no dialog is open, so a second prompt waiting behind the first would
    // show here.
    EXPECT_FALSE(driver->system().answer(0)) << "one prompt, not two";
}

TEST_F(ManifestLoader, AServerThatNeverAnswersLeavesTheGameRunningWithoutAds) {
    auto driver = start();
    driver->events();
    EXPECT_TRUE(driver->tickUntilState(qLOMVIL::STATE_MENU));
    // Two minutes without an answer: the loader must not give up and hand over by itself.
    driver->wait(120000);
    EXPECT_THAT(adsAndDialogs(driver->events()), Not(Contains(HAND_OVER.front())));
    EXPECT_FALSE(LibConsts::isLoadMinifestOk());
    // The manifest request is still the only one open, so nothing was asked a second time.
    EXPECT_EQ(driver->heldHttp().pending(), 1);
}

TEST_F(ManifestLoader, AnOutcomeAfterTheGameIsGoneIsDropped) {
    auto driver = start();
    // A copy of the handler, because the request it belongs to goes away with the driver.
    const auto onComplete = manifestRequest(*driver).handlers.onComplete;
    driver.reset();
    // Plays a reply that arrives late. The handler must notice that its game is gone and touch
    // nothing of it; the disk belongs to the fixture and still exists, so a write would be seen
    // below.
    onComplete(R"({"interstitial_frequency": 3})");
    EXPECT_TRUE(storedManifest().is_null());
}

} // namespace
