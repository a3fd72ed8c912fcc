/*
 * Drives RateUtil through whole runs of the game and checks what it asks of the device's rate
 * prompt. Most tests start a GameDriver on an in-memory disk and read the "rate ..." lines from
 * its events; taking the events also clears them, so a test drops those of the start before it
 * acts. Two tests go without the driver: they install a TestPlatform, one with its own extension
 * host, and call RateUtil::init() themselves. RateUtil keeps its state in statics, such as the
 * texts and isAlreadyShow, so each test needs a fresh start or init before it looks at them.
 */
#include "utils/RateUtil.h"

#include "model/LibConsts.h"

#include "support/CapturedDebugOutput.h"
#include "support/GameDriver.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The two Chinese names become the prompt's title in zh-CN and zh-TW; the other languages keep
// "Tessamor".
const json SETTINGS = {{"apple_app_id", "123456789"}, {"app_name_cn", "简体"}, {"app_name_tw", "繁體"}};

// Drops the events of other parts of the game, so that an exact match on the rest also proves
// their number and order.
std::vector<std::string> rateCalls(const std::vector<std::string>& events) {
    std::vector<std::string> calls;
    std::copy_if(events.begin(), events.end(), std::back_inserter(calls),
                 [](const std::string& line) { return line.starts_with("rate "); });
    return calls;
}

// Builds the expected create line: the app id, the five texts, then 5, 0, 0. For English it reads
// rate "create" ["123456789","Tessamor",...,"Don't ask again",5,0,0], nine arguments in one flat
// array.
std::string created(const json& texts) {
    json args = {"123456789"};
    args.insert(args.end(), texts.begin(), texts.end());
    args.insert(args.end(), {5, 0, 0});
    return "rate \"create\" " + args.dump();
}

struct TextsCase {
    const char* language;
    json texts; // title, message, rate, remind, cancel
};

class RatePromptTexts : public ::testing::TestWithParam<TextsCase> {};

// The prompt is made once at start with the player's texts, then hears of the launch.
TEST_P(RatePromptTexts, ThePromptIsCreatedWithThePlayersTextsAndHearsOfTheLaunch) {
    engine::MemoryStoreBackend disk;
    GameDriver driver(disk, GameDriver::Options{"android", GetParam().language, SETTINGS});
    driver.start();
    EXPECT_THAT(rateCalls(driver.events()),
                ElementsAre(created(GetParam().texts), "rate \"appLaunched\" []"));
    // The same five texts must stay readable in RateUtil's statics, in the order in which they
    // were passed to the prompt.
    EXPECT_EQ(json({RateUtil::messageTitle, RateUtil::message, RateUtil::rateButtonLabel,
                    RateUtil::remindButtonLabel, RateUtil::cancelButtonLabel}),
              GetParam().texts);
}

// Also expected for "fr" and "zh-HK": a language without its own texts gets English, and zh-HK
// does not borrow those of zh-TW.
const json ENGLISH = {"Tessamor", "Like our game? Give us a 5 star review!", "Rate Now", "Ask Me Later",
                      "Don't ask again"};

INSTANTIATE_TEST_SUITE_P(
    Languages, RatePromptTexts,
    ::testing::Values(
        TextsCase{"en", ENGLISH},
        TextsCase{"zh-CN", {"简体", "喜欢我们的游戏吗？请给我们一个五星评价。", "评价", "以后再说", "取消"}},
        TextsCase{"zh-TW", {"繁體", "喜歡我們的遊戲嗎？請給我們一個五星評價。", "評價", "以後再說", "取消"}},
        TextsCase{"ru",
                  {"Tessamor", "Как нашей игре? Дайте нам 5-звездочный отзыв!", "скорость", "Напомнить позже",
                   "отменить"}},
        TextsCase{"it",
                  {"Tessamor", "Ti piace il nostro gioco? Dacci un giudizio a 5 stelle!", "tasso",
                   "Ricorda in seguito", "cancellare"}},
        TextsCase{"fr", ENGLISH}, TextsCase{"zh-HK", ENGLISH}),
    [](const ::testing::TestParamInfo<TextsCase>& info) {
        // gtest allows only letters, digits and underscores in a test name, so "zh-CN" becomes
        // "zh_CN".
        std::string name = info.param.language;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(RateUtil, TwoActivationsInOneRunReportOneLaunch) {
    engine::MemoryStoreBackend disk;
    GameDriver driver(disk, GameDriver::Options{"android", "en", SETTINGS});
    driver.start();
    // Takes away the events of the start, with its own appLaunched, so that the check below sees
    // only what the second activation adds.
    driver.events();
    driver.platform().lifecycle.deactivate();
    driver.platform().lifecycle.activate();
    EXPECT_THAT(rateCalls(driver.events()), IsEmpty());
    // A second driver on the same disk counts as a new run, so the launch is reported again.
    GameDriver restarted(disk, GameDriver::Options{"android", "en", SETTINGS});
    restarted.start();
    EXPECT_THAT(rateCalls(restarted.events()), ::testing::Contains("rate \"appLaunched\" []")) << "a new run";
}

// show() asks the prompt whether this version is rated, and shows it once per run at most.
TEST(RateUtil, ShowOpensThePromptOncePerRun) {
    engine::MemoryStoreBackend disk;
    GameDriver driver(disk, GameDriver::Options{"android", "en", SETTINGS});
    driver.start();
    driver.events();
    CapturedDebugOutput output;
    EXPECT_TRUE(RateUtil::show());
    EXPECT_TRUE(RateUtil::isAlreadyShow);
    EXPECT_TRUE(output.contains("Traced Log:\tRate Show "));
    const json shown = {"Tessamor", "Like our game? Give us a 5 star review!", "Rate Now", "Ask Me Later",
                        "Don't ask again"};
    // The rated question must come before the show. The dialog line is compared as text, so it
    // needs ordered_json: plain json would sort the keys and put "buttons" first.
    EXPECT_THAT(
        driver.events(),
        ElementsAre("rate \"hasRatedCurrentVersion\" []", "rate \"show\" " + shown.dump(),
                    "dialog " +
                        nlohmann::ordered_json{{"title", "Tessamor"},
                                               {"message", "Like our game? Give us a 5 star review!"},
                                               {"buttons", {"Rate Now", "Ask Me Later", "Don't ask again"}}}
                            .dump()));
    // The refusal comes before the prompt is asked anything, which is why no rate line follows
    // either.
    EXPECT_FALSE(RateUtil::show()) << "not twice in one run";
    EXPECT_THAT(rateCalls(driver.events()), IsEmpty());
}

// The stand-in counts "Rate Now" in its own prompt as this version rated.
TEST(RateUtil, TheStandInAnswersRatedAfterRateNow) {
    engine::MemoryStoreBackend disk;
    GameDriver driver(disk, GameDriver::Options{"android", "en", SETTINGS});
    driver.start();
    auto prompt = driver.platform().extensions.open(RateUtil::EXTENSION_ID);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->call("hasRatedCurrentVersion", json::array()), false);
    prompt->call("show", {"T", "M", "Rate", "Later", "Never"});
    // Buttons are answered by their index in the list: 0 is "Rate", 1 is "Later", 2 is "Never".
    ASSERT_TRUE(driver.system().answer(1));
    // The answer reaches the prompt only with a tick; without it the next question would be asked
    // too early.
    driver.tick();
    EXPECT_EQ(prompt->call("hasRatedCurrentVersion", json::array()), false) << "later is not a rating";
    prompt->call("show", {"T", "M", "Rate", "Later", "Never"});
    ASSERT_TRUE(driver.system().answer(0));
    driver.tick();
    EXPECT_EQ(prompt->call("hasRatedCurrentVersion", json::array()), true);
    prompt->close();
    EXPECT_EQ(prompt->call("hasRatedCurrentVersion", json::array()), nullptr) << "closed, it does nothing";
}

// A prompt that says the version is rated is not shown.
class RatedPrompt : public engine::ExtensionContext {
public:
    // Answers true to the one question and null to all else, and records each function name so
    // that the test can check the order.
    nlohmann::json call(const std::string& function, const nlohmann::ordered_json&) override {
        calls.push_back(function);
        return function == "hasRatedCurrentVersion" ? json(true) : json();
    }
    void onStatus(StatusHandler) override {}
    void close() override {}
    std::vector<std::string> calls;
};

class RatedPromptHost : public engine::ExtensionHost {
public:
    // Only RateUtil's own id gets the prompt. The host keeps a share of it, so the test can still
    // read the calls after RateUtil has used it.
    std::shared_ptr<engine::ExtensionContext> open(const std::string& id) override {
        return id == RateUtil::EXTENSION_ID ? prompt : nullptr;
    }
    std::shared_ptr<RatedPrompt> prompt = std::make_shared<RatedPrompt>();
};

TEST(RateUtil, ARatedVersionIsNotAskedAgain) {
    TestPlatform test;
    RatedPromptHost host;
    const engine::Platform& platform = test.platform;
    // Takes every service from the test platform except the extensions, where host goes in. The
    // values are matched by position, so the order here must follow that of Platform's members.
    engine::Platform withPrompt{platform.scheduler, platform.stage,    platform.symbols,   platform.sound,
                                platform.stores,    platform.http,     platform.pictures,  host,
                                platform.system,    platform.activity, platform.lifecycle, platform.random,
                                platform.device,    platform.settings};
    engine::Platform::install(&withPrompt);
    RateUtil::init();
    EXPECT_FALSE(RateUtil::show());
    EXPECT_FALSE(RateUtil::isAlreadyShow);
    // No "appLaunched" here because onAppActivate() is not called, and no "show" because the
    // answer was true.
    EXPECT_THAT(host.prompt->calls, ElementsAre("create", "hasRatedCurrentVersion"));
    // withPrompt is a local that is destroyed before test, so the installed pointer must be moved
    // off it first.
    engine::Platform::install(&test.platform);
}

TEST(RateUtil, WithoutAPromptOnTheDeviceNothingShows) {
    TestPlatform test;
    CapturedDebugOutput output;
    RateUtil::init();
    RateUtil::onAppActivate();
    EXPECT_FALSE(RateUtil::show());
    // The device is asked for the extension once, although init(), onAppActivate() and show() all
    // ran without a prompt.
    EXPECT_THAT(test.extensions.asked, ElementsAre(RateUtil::EXTENSION_ID));
    EXPECT_TRUE(output.contains("Error Log:\tRateUtil: no rate prompt on this device "));
}

} // namespace
