/*
 * Checks which links, dialogs and shares ShareUtil hands to the system. Each test starts a
 * GameDriver, sets the language, store or manifest values it needs, calls ShareUtil and reads the
 * event lines that come out; taking the events clears them. The disk belongs to the fixture and
 * outlives the driver, so start() called again is a later run with the saved flags. Dialog buttons
 * are answered by index, and delayed steps run only as the test moves the clock. LibConsts,
 * ShareUtil and the Dispatcher hold static state, so values forced by a test are set after
 * start().
 */
#include "utils/ShareUtil.h"

#include "ads/model/AdManifest.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "model/MyStatistics.h"
#include "utils/Dispatcher.h"

#include "support/CapturedDebugOutput.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using nlohmann::json;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Each package id is different, so a link shows by its id which setting it was built from: "rooms"
// is the app itself, "sequel" the second part, "more" the featured apps.
const json SETTINGS = {{"store_package_id", "com.example.rooms"},
                       {"apple_app_id", "123456789"},
                       {"itunes_affiliate_token", "ab12CD"},
                       {"sequel_package_id", "com.example.sequel"},
                       {"featured_package_id", "com.example.more"},
                       {"walkthrough_url", "https://example.com/walkthrough"},
                       {"walkthrough_url_china", "https://example.cn/walkthrough"}};

// Equality lets ElementsAre compare whole links with their windows, and the stream operator below
// makes a mismatch readable.
struct Opened {
    std::string url;
    std::string window;
    bool operator==(const Opened&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Opened& opened) {
    return out << opened.url << " [" << opened.window << "]";
}

// The links of the `url "LINK" {"window":W}` events, in order.
std::vector<Opened> openedLinks(const std::vector<std::string>& events) {
    std::vector<Opened> opened;
    for (const std::string& line : events) {
        if (!line.starts_with("url ")) {
            continue;
        }
        // The 4 skips "url ". What remains is two JSON values in a row, which json::parse would
        // reject as one text, so they are read one after the other from a stream.
        std::istringstream values(line.substr(4));
        json url, details;
        values >> url >> details;
        opened.push_back({url.get<std::string>(), details.at("window").get<std::string>()});
    }
    return opened;
}

// The 7 is the length of "dialog ". Parsing into plain json makes the comparison independent of
// the order of the keys in the line.
std::vector<json> dialogsOf(const std::vector<std::string>& events) {
    std::vector<json> dialogs;
    for (const std::string& line : events) {
        if (line.starts_with("dialog ")) {
            dialogs.push_back(json::parse(line.substr(7)));
        }
    }
    return dialogs;
}

class ShareUtilTest : public ::testing::Test {
protected:
    // Begins a new run on the same disk. The old driver is reset first, because make_unique alone
    // would build the new one while the old one still lived. The events of the start are dropped,
    // so tests see only their own.
    void start(const std::string& language = "en", const std::string& device = "android") {
        driver.reset();
        driver = std::make_unique<GameDriver>(disk, GameDriver::Options{device, language, SETTINGS});
        driver->start();
        driver->events();
    }
    // Takes all pending events and keeps only the links. A test that also wants the dialogs must
    // take the events once and pass them to both helpers.
    std::vector<Opened> opened() { return openedLinks(driver->events()); }
    // Presses a button of the open dialog and lets its answer arrive.
    void answer(int button) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with its next checks.
        ASSERT_TRUE(driver->system().answer(button));
        driver->tick();
    }
    // Reads the saved record from the disk rather than the live statistics, so it proves that a
    // flag was stored. A missing record or key gives null, which equals neither true nor false.
    json stored(const std::string& key) {
        const auto record = disk.load("tessamor_nlp_so");
        return record ? record->value(key, json()) : json();
    }

    // Declared before driver, so it is destroyed after it: the driver works on this disk until its
    // end.
    engine::MemoryStoreBackend disk;
    std::unique_ptr<GameDriver> driver;
};

// One row of the store table; label names the rule under test and is shown by SCOPED_TRACE when
// the row fails.
struct MarketCase {
    const char* label;
    const char* language;
    bool iOS;
    const char* store;
    std::string link;
};

// The first rule that applies: iOS, then the China test, then the store.
TEST_F(ShareUtilTest, GotoMarketBuildsTheStorePageByTheFirstRuleThatApplies) {
    // In China the id passed in is ignored, so these rows expect the sequel's id and not com.x.y.
    const std::string sequelPage = "https://play.google.com/store/apps/details?id=com.example.sequel";
    const std::vector<MarketCase> cases = {
        {"iOS", "en", true, "google", "https://itunes.apple.com/app/idcom.x.y?ls=1&mt=8"},
        {"iOS comes before the China test", "zh-CN", true, "google",
         "https://itunes.apple.com/app/idcom.x.y?ls=1&mt=8"},
        {"China: the manifest's sequel_app whatever the id", "zh-CN", false, "google", sequelPage},
        {"China before the store", "zh-CN", false, "amazon", sequelPage},
        {"Google Play", "en", false, "google", "https://play.google.com/store/apps/details?id=com.x.y"},
        {"Amazon", "en", false, "amazon", "http://www.amazon.com/gp/mas/dl/android?p=com.x.y"},
        {"Samsung", "en", false, "samsung", "samsungapps://ProductDetail/com.x.y"},
        {"another store: Google Play", "en", false, "china",
         "https://play.google.com/store/apps/details?id=com.x.y"},
        {"traditional Chinese is not the China test", "zh-TW", false, "google",
         "https://play.google.com/store/apps/details?id=com.x.y"},
    };
    for (const MarketCase& c : cases) {
        SCOPED_TRACE(c.label);
        start(c.language);
        // Forced after start(), so that the row holds whatever the start itself chose. The device
        // stays Android even in the iOS rows; only the flag decides here.
        LibConsts::isIOS = c.iOS;
        LibConsts::targetAppStore = c.store;
        CapturedDebugOutput output;
        ShareUtil::gotoMarket("com.x.y");
        // The window is empty for store pages; only the walkthrough asks for "_blank".
        EXPECT_THAT(opened(), ElementsAre(Opened{c.link, ""}));
        EXPECT_TRUE(output.contains("Traced Log:\tgotoMarket " + c.link + " "));
    }
}

TEST_F(ShareUtilTest, AnIdIsEncodedIntoTheLinkAndAMissingIdOpensNothing) {
    start();
    // The id goes into a query, where a raw "&" would begin a new parameter and "#" would cut the
    // link off. So "&" becomes %26, "=" %3D, "#" %23 and the space %20.
    ShareUtil::gotoMarket("a&b=c#d e");
    EXPECT_THAT(opened(),
                ElementsAre(Opened{"https://play.google.com/store/apps/details?id=a%26b%3Dc%23d%20e", ""}));
    CapturedDebugOutput output;
    // An empty id is refused before any link is built, and the refusal goes to the error log.
    ShareUtil::gotoMarket("");
    EXPECT_THAT(opened(), IsEmpty());
    EXPECT_TRUE(output.contains("Error Log:\tgotoMarket: no app id "));
}

struct MoreGamesCase {
    bool allApps;
    bool targetOne;
    const char* store;
    std::string link;
};

TEST_F(ShareUtilTest, MoreGamesOpensTheLinkOfTheFirstRuleThatApplies) {
    const std::string all = "https://example.com/all", one = "https://example.com/one";
    // With Amazon, Samsung and "china" the store alone decides. With Google, allApps wins over
    // targetOne; with Apple, targetOne wins when both are set. With neither flag, Google still
    // gets the page of all games.
    const std::vector<MoreGamesCase> cases = {
        {true, false, "google", all},
        {true, true, "google", all},
        {true, true, "apple", one},
        {true, false, "apple", all},
        {false, true, "google", one},
        {false, false, "google", all},
        {true, false, "amazon", "http://www.amazon.com/gp/mas/dl/android?p=amazon.id"},
        {true, true, "amazon", "http://www.amazon.com/gp/mas/dl/android?p=amazon.id"},
        {false, false, "samsung", "samsungapps://ProductDetail/samsung.id"},
        {false, true, "samsung", "samsungapps://ProductDetail/samsung.id"},
        {false, true, "china", "http://play.google.com/store/apps/details?id=com.example.rooms"},
        {true, false, "china", "http://play.google.com/store/apps/details?id=com.example.rooms"},
    };
    start();
    for (const MoreGamesCase& c : cases) {
        SCOPED_TRACE(std::string(c.store) + (c.allApps ? " all apps" : "") + (c.targetOne ? " one" : ""));
        // The reference is taken anew in each round, and every field that the rules read is
        // written, so nothing carries over from the row before.
        AdManifest& manifest = *LibConsts::manifest;
        manifest.is_moregame_linkto_all_apps = c.allApps;
        manifest.is_moregame_target_one = c.targetOne;
        manifest.url_allgame = all;
        manifest.url_moregame = one;
        // For these two stores the manifest holds an app id, not a link; the link is built around
        // it, as in ...android?p=amazon.id.
        manifest.url_moregame_amazon = "amazon.id";
        manifest.url_moregame_samsung = "samsung.id";
        LibConsts::targetAppStore = c.store;
        ShareUtil::MOREGAMES();
        ShareUtil::MOREGAMES_LIST();
        // One link from MOREGAMES() and one from MOREGAMES_LIST(): both must follow the same
        // rules.
        EXPECT_THAT(opened(), ElementsAre(Opened{c.link, ""}, Opened{c.link, ""}));
    }
}

TEST_F(ShareUtilTest, WithTheStandardManifestMoreGamesOpensTheFeaturedAppsPage) {
    start();
    // The id is the featured_package_id of SETTINGS. All three entry points end on this one page
    // while the manifest is left as it comes.
    const Opened featured{"https://play.google.com/store/apps/details?id=com.example.more", ""};
    ShareUtil::MOREGAMES();
    ShareUtil::ALL_GAMES();
    ShareUtil::more_chartboost_game();
    EXPECT_THAT(opened(), ElementsAre(featured, featured, featured));
}

// One row of the review table; device is the text given to the driver, from which the iOS version
// is read.
struct ReviewCase {
    const char* label;
    std::string device;
    const char* store;
    std::string link;
};

TEST_F(ShareUtilTest, RateOpensTheReviewPageOnlyWhereTheManifestAllowsIt) {
    // The iOS rows turn on the major version: 7.0 and 8.1 get the short link, 6.1 the long one.
    // The store is "google" there too, so iOS must be judged before the store.
    const std::vector<ReviewCase> cases = {
        {"iOS 7: the short link with the affiliate token", "ios:iPhone OS 7.0 iPhone6,1", "google",
         "itms-apps://itunes.apple.com/app/id123456789?at=ab12CD"},
        {"iOS 8 counts as iOS 7", "ios:iPhone OS 8.1 iPhone7,2", "google",
         "itms-apps://itunes.apple.com/app/id123456789?at=ab12CD"},
        {"iOS 6: the older reviews page", "ios:iPhone OS 6.1 iPhone3,1", "google",
         "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/"
         "viewContentsUserReviews?onlyLatestVersion=false&type=Purple+Software&id=123456789"},
        {"Google Play", "android", "google",
         "https://play.google.com/store/apps/details?id=com.example.rooms&reviewId=0"},
        {"Amazon", "android", "amazon", "http://www.amazon.com/gp/mas/dl/android?p=com.example.rooms"},
        {"Samsung", "android", "samsung", "samsungapps://ProductDetail/com.example.rooms"},
        {"another store", "android", "china",
         "https://play.google.com/store/apps/details?id=com.example.rooms&reviewId=0"},
    };
    for (const ReviewCase& c : cases) {
        SCOPED_TRACE(c.label);
        start("en", c.device);
        LibConsts::targetAppStore = c.store;
        ShareUtil::MOREGAMES();
        // Records what more games opens in this row, so the next check needs no expected link of
        // its own: rate() must do just the same while the manifest does not allow rating.
        const auto moreGames = opened();
        ShareUtil::rate();
        EXPECT_EQ(opened(), moreGames) << "not allowed: exactly as more games";
        // The next row's first rate() needs this off again, so the loop relies on start() to bring
        // a manifest in its standard state.
        LibConsts::manifest->is_enable_illegal_rate = true;
        ShareUtil::rate();
        EXPECT_THAT(opened(), ElementsAre(Opened{c.link, ""}));
    }
}

// The standard manifest has no gate: the first press opens the walkthrough and stores isRated.
TEST_F(ShareUtilTest, WithoutTheGateTheWalkthroughOpensAtOnce) {
    start();
    ASSERT_FALSE(LibConsts::statistics->isRated());
    ShareUtil::walkthrough();
    EXPECT_THAT(opened(), ElementsAre(Opened{"https://example.com/walkthrough", "_blank"}));
    // Opening the walkthrough counts as rated even though no prompt was pressed, so the two flags
    // differ here; after Yes in the gate both are true.
    EXPECT_EQ(stored("isRated"), true);
    EXPECT_EQ(stored("isAlreadyClickRatePromt"), false);
    EXPECT_EQ(driver->system().alert(), nullptr);
}

TEST_F(ShareUtilTest, TheGateAsksForARatingAndTheNextPressOpensTheWalkthrough) {
    start();
    LibConsts::manifest->is_enable_illegal_rate = true;
    const std::string review = "https://play.google.com/store/apps/details?id=com.example.rooms&reviewId=0";

    ShareUtil::walkthrough();
    // Taken once and given to both helpers, because a second call would find the events already
    // gone.
    auto events = driver->events();
    EXPECT_THAT(dialogsOf(events),
                ElementsAre(json{{"title", "Rate"},
                                 {"message", "Give us 5 star rate, you will get walkthrough!"},
                                 {"buttons", {"No", "Yes"}}}));
    EXPECT_THAT(openedLinks(events), IsEmpty());
    // Button 0 is "No": isRated stays false, so the next press must meet the gate again.
    answer(0);
    EXPECT_THAT(opened(), IsEmpty()) << "No changes nothing";
    EXPECT_EQ(stored("isRated"), false);

    ShareUtil::walkthrough();
    EXPECT_EQ(dialogsOf(driver->events()).size(), 1u) << "the gate comes again";
    // Capturing starts before the answer, so that a reward traced too early would also be seen.
    CapturedDebugOutput output;
    answer(1);
    EXPECT_THAT(opened(), ElementsAre(Opened{review, ""}))
        << "Yes opens the review page, not the walkthrough";
    EXPECT_EQ(stored("isRated"), true);
    EXPECT_EQ(stored("isAlreadyClickRatePromt"), true);
    // Stops short of the 6000 ms, and the 200 ms after it pass them: 5900 + 200 = 6100. The slack
    // on both sides allows for the tick inside answer().
    driver->wait(5900);
    EXPECT_FALSE(output.contains("Traced Log:\tgiveRateReward "));
    driver->wait(200);
    EXPECT_TRUE(output.contains("Traced Log:\tgiveRateReward ")) << "the reward hook, 6000 ms later";

    // isRated is true since Yes, so the gate is passed although the manifest still asks for it.
    ShareUtil::walkthrough();
    EXPECT_THAT(opened(), ElementsAre(Opened{"https://example.com/walkthrough", "_blank"}));
    EXPECT_EQ(driver->system().alert(), nullptr);
}

TEST_F(ShareUtilTest, OnceRatedTheWalkthroughOpensDirectlyAcrossRuns) {
    start();
    LibConsts::manifest->is_enable_illegal_rate = true;
    // The flag is saved to the fixture's disk. The next start() reads it back in another language,
    // so the link is the Chinese one while the rating still holds.
    LibConsts::statistics->setIsRated(true);
    start("zh-CN");
    // Set again for the new run: without it the walkthrough would open simply because there is no
    // gate, and the test would prove nothing.
    LibConsts::manifest->is_enable_illegal_rate = true;
    ShareUtil::walkthrough();
    EXPECT_THAT(opened(), ElementsAre(Opened{"https://example.cn/walkthrough", "_blank"}));
    EXPECT_EQ(driver->system().alert(), nullptr);
}

TEST_F(ShareUtilTest, TheSequelPromptShowsUntilYesAndYesOpensTheSequelsPage) {
    start();
    // trySequel() returns true when it has put up the prompt and false when the player has already
    // said Yes.
    EXPECT_TRUE(ShareUtil::trySequel());
    EXPECT_THAT(dialogsOf(driver->events()),
                ElementsAre(json{{"title", "Next Tessamor"},
                                 {"message", "Continue to challenge the second part! <<Tessamor>>"},
                                 {"buttons", {"No", "Yes"}}}));
    answer(0);
    EXPECT_THAT(opened(), IsEmpty());
    EXPECT_TRUE(ShareUtil::trySequel()) << "No: the prompt comes again";
    answer(1);
    EXPECT_THAT(opened(),
                ElementsAre(Opened{"https://play.google.com/store/apps/details?id=com.example.sequel", ""}));
    // Read before any restart, so the flag must reach the disk with the answer and not only at the
    // end of the run.
    EXPECT_EQ(stored("isAlreadyTrySequel"), true) << "stored at once";
    EXPECT_FALSE(ShareUtil::trySequel());
    EXPECT_EQ(driver->system().alert(), nullptr);
    start();
    EXPECT_FALSE(ShareUtil::trySequel()) << "nor in a later run";
}

TEST_F(ShareUtilTest, YesOnTheSequelInChineseOpensTheManifestsSequelAppItself) {
    // In Chinese the page comes from the China rule of gotoMarket(), which uses the manifest's
    // sequel_app; the result is the same link as in English.
    start("zh-CN");
    ShareUtil::trySequel();
    answer(1);
    EXPECT_THAT(opened(),
                ElementsAre(Opened{"https://play.google.com/store/apps/details?id=com.example.sequel", ""}));
}

struct SequelTextsCase {
    const char* language;
    std::string title;
    std::string message;
};

TEST_F(ShareUtilTest, SequelTextsNameTheAppInThePlayersLanguage) {
    // "fr" and "zh-HK" have no texts of their own and get English. Italian translates only the
    // message and keeps the English title. The Chinese titles have a tab after the name and use
    // the name for their own script.
    const std::vector<SequelTextsCase> cases = {
        {"en", "Next Tessamor", "Continue to challenge the second part! <<Tessamor>>"},
        {"fr", "Next Tessamor", "Continue to challenge the second part! <<Tessamor>>"},
        {"zh-HK", "Next Tessamor", "Continue to challenge the second part! <<Tessamor>>"},
        {"zh-CN", "简体\t续集", "来继续挑战第二部吧! <<简体>>"},
        {"zh-TW", "繁體\t續集", "來繼續挑戰第二部吧! <<繁體>>"},
        {"ru", "новый Tessamor", "Чтобы продолжать оспаривать вторую часть этого! <<Tessamor>>"},
        {"it", "Next Tessamor", "Per continuare a sfidare la seconda parte! <<Tessamor>>"},
    };
    for (const SequelTextsCase& c : cases) {
        SCOPED_TRACE(c.language);
        start(c.language);
        // Set after start() so that the names are in place when the texts are built; the SETTINGS
        // of this suite give no Chinese names.
        LibConsts::APP_NAME_CN = "简体";
        LibConsts::APP_NAME_TW = "繁體";
        const ShareUtil::DialogTexts texts = ShareUtil::sequelTexts();
        EXPECT_EQ(texts.title, c.title);
        EXPECT_EQ(texts.message, c.message);
    }
}

// One row of the dialog table. open holds the ShareUtil function itself, so a single loop can run
// three different dialogs.
struct ShareDialogCase {
    const char* language;
    std::function<void()> open;
    json dialog;
};

TEST_F(ShareUtilTest, ShareDialogsInEachLanguage) {
    // Translation differs by dialog. The reward and share dialogs keep "Share", "No" and "Yes" in
    // every language and translate only the message. Asking for help also translates the title,
    // and in zh-CN the buttons too, while Russian keeps "No" and "Yes".
    const std::vector<ShareDialogCase> cases = {
        {"en",
         ShareUtil::shareToGetReward,
         {{"title", "Share"},
          {"message", "Share the game to your friends, you will get 7 hint!"},
          {"buttons", {"No", "Yes"}}}},
        {"zh-CN",
         ShareUtil::shareToGetReward,
         {{"title", "Share"},
          {"message", "分享此游戏给你的朋友, 你将得到 7 个  提示!"},
          {"buttons", {"No", "Yes"}}}},
        {"zh-TW",
         ShareUtil::shareToGetReward,
         {{"title", "Share"},
          {"message", "分享此遊戲給你的朋友, 你將得到7 個 提示!"},
          {"buttons", {"No", "Yes"}}}},
        {"ru",
         ShareUtil::shareToGetReward,
         {{"title", "Share"},
          {"message", "Поделиться этой игрой с друзьями, вы получите 7 намек!"},
          {"buttons", {"No", "Yes"}}}},
        {"it",
         ShareUtil::share_only,
         {{"title", "Share"},
          {"message", "Condividi questo gioco ai tuoi amici!"},
          {"buttons", {"No", "Yes"}}}},
        {"fr",
         ShareUtil::share_only,
         {{"title", "Share"}, {"message", "Share the game to your friends!"}, {"buttons", {"No", "Yes"}}}},
        {"zh-CN",
         ShareUtil::askForHelp,
         {{"title", "寻求帮助"},
          {"message", "将这个游戏告诉您的小伙伴们吧, 看小伙伴们能不能帮你解决这些难题哦."},
          {"buttons", {"自食其力", "求助小伙伴"}}}},
        {"ru",
         ShareUtil::askForHelp,
         {{"title", "обратитесь за помощью"},
          {"message", "Расскажите своим друзьям, эту игру, чтобы попросить о помощи!"},
          {"buttons", {"No", "Yes"}}}},
        {"en",
         ShareUtil::askForHelp,
         {{"title", "Ask For Help"},
          {"message", "Tell your friends this game to ask for help!"},
          {"buttons", {"No", "Yes"}}}},
    };
    for (const ShareDialogCase& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.dialog.at("title").get<std::string>());
        start(c.language);
        // The 7 must turn up in the reward messages, which shows that the number of hints is read
        // from the manifest when the dialog opens.
        LibConsts::manifest->hints_share = 7;
        c.open();
        EXPECT_THAT(dialogsOf(driver->events()), ElementsAre(c.dialog));
        answer(0);
        // A Yes would share after 1000 ms, so waiting twice as long makes sure that nothing was
        // merely delayed.
        driver->wait(2000);
        EXPECT_THAT(driver->events(), Not(Contains(::testing::StartsWith("share "))))
            << "the first button does nothing";
    }
}

// The second button of a share dialog waits 1000 ms, then the bus's "yesShare" runs share_1.
TEST_F(ShareUtilTest, YesOnAShareDialogSharesTheBoastWithTheStoreLink) {
    start();
    ShareUtil::share_only();
    driver->events();
    auto& scheduler = driver->session().scheduler();
    // Read before the answer, because answer() ticks the driver. Advancing to absolute times then
    // puts the two checks exactly at 999 and 1000 ms, however far that tick moved the clock.
    const double answeredAt = scheduler.now();
    answer(1);
    scheduler.advanceTo(answeredAt + 999);
    EXPECT_THAT(driver->events(), IsEmpty());
    // The reward flag belongs to the share itself and not to the button, so it must still be false
    // while the delay runs.
    EXPECT_FALSE(ShareUtil::isShareShouldGetReward);
    scheduler.advanceTo(answeredAt + 1000);
    const std::string text = "Try to beat my Highscore in: #Tessamor# for android @ "
                             "https://play.google.com/store/apps/details?id=com.example.rooms";
    // The order is part of the check: the share goes out first, then the same text is put on the
    // clipboard, then the toast tells the player.
    EXPECT_THAT(
        driver->events(),
        ElementsAre("share " + json{{"subject", "Tessamor"}, {"text", text}, {"title", "Share"}}.dump(),
                    "clipboard " + json(text).dump(), "toast \"Copied to the clipboard\""));
    EXPECT_TRUE(ShareUtil::isShareShouldGetReward);
    EXPECT_EQ(stored("isRated"), true) << "a share opens the walkthrough gate for good";
}

// One row of the boast table; subject is the app's name in the player's language, and the same
// name stands between the "#" signs in text.
struct BoastCase {
    const char* label;
    const char* language;
    std::string device;
    const char* store;
    std::string subject;
    std::string text;
};

TEST_F(ShareUtilTest, TheBoastTakesThePlayersLanguageAndThePlatformsLink) {
    // Each row changes one part of the boast: the store or device changes the link, the language
    // changes the sentence and the name. Only zh-CN takes the link from the manifest's app_link,
    // here the sequel's page; zh-TW keeps the app's own.
    const std::vector<BoastCase> cases = {
        {"Amazon", "en", "android", "amazon", "Tessamor",
         "Try to beat my Highscore in: #Tessamor# for android @ "
         "http://www.amazon.com/gp/mas/dl/android?p=com.example.rooms"},
        {"iOS", "it", "iphone", "google", "Tessamor",
         "Prova a battere il mio punteggio più alto in: #Tessamor# for ios @ "
         "http://itunes.apple.com/app/id123456789?mt=8"},
        {"China: the manifest's app_link", "zh-CN", "android", "google", "简体",
         "小伙伴们, 快来挑战我的战绩吧: #简体# for android @ "
         "https://play.google.com/store/apps/details?id=com.example.sequel"},
        {"traditional Chinese", "zh-TW", "android", "google", "繁體",
         "小伙伴們, 快來挑戰我的戰績吧: #繁體# for android @ "
         "https://play.google.com/store/apps/details?id=com.example.rooms"},
        {"Russian", "ru", "android", "google", "Tessamor",
         "Попробуй побить мой рекорд: #Tessamor# for android @ "
         "https://play.google.com/store/apps/details?id=com.example.rooms"},
    };
    for (const BoastCase& c : cases) {
        SCOPED_TRACE(c.label);
        start(c.language, c.device);
        LibConsts::APP_NAME_CN = "简体";
        LibConsts::APP_NAME_TW = "繁體";
        LibConsts::targetAppStore = c.store;
        // Sends the event that a Yes leads to, so neither the dialog nor its 1000 ms delay is
        // needed here.
        Dispatcher::eventDispatcher.dispatchEvent(RwEvent(ShareUtil::YES_SHARE));
        // Contains rather than ElementsAre, because the clipboard and toast lines come with the
        // share and are checked elsewhere.
        EXPECT_THAT(
            driver->events(),
            Contains("share " + json{{"subject", c.subject}, {"text", c.text}, {"title", "Share"}}.dump()));
    }
}

TEST_F(ShareUtilTest, TheShareChainIsWiredOncePerRun) {
    start();
    // The start has already wired the chain. A second init() must not add another listener, or one
    // event would share twice.
    ShareUtil::init();
    Dispatcher::eventDispatcher.dispatchEvent(RwEvent(ShareUtil::YES_SHARE));
    const auto events = driver->events();
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.starts_with("share "); }),
              1);
    // The bus is static and outlives the driver. If the old listener stayed, the count would be 2;
    // if the new run took the chain for wired and skipped it, the count could be 0.
    start();
    Dispatcher::eventDispatcher.dispatchEvent(RwEvent(ShareUtil::YES_SHARE));
    const auto again = driver->events();
    EXPECT_EQ(std::count_if(again.begin(), again.end(),
                            [](const std::string& e) { return e.starts_with("share "); }),
              1)
        << "a new run replaces the last run's wiring";
}

// One row of the web share table; share wraps the call in a lambda because the functions take
// different arguments.
struct WebShareCase {
    const char* label;
    std::function<void()> share;
    const char* language;
    const char* store;
    std::string link;
};

// The share text and the product link are query values: percent-encoded, so "&", "#" or "=" in a
// text cannot change the link's query.
TEST_F(ShareUtilTest, WebSharePagesCarryTheTextAndTheProductLinkEncoded) {
    // Holds the signs that mean something in a link. Encoded it is
    // Me%20%26%20you%20%231%20%3D%20100%25; the "%" must become %25 too, or it would be read as
    // the start of an escape.
    const std::string text = "Me & you #1 = 100%";
    // The whole product link is one query value, so ":" "/" "?" and "=" are escaped as well:
    // "details?id=" turns into details%3Fid%3D.
    const std::string google =
        "http%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%3Dcom.example.rooms";
    // The lambdas hold text by reference, which is fine as it outlives the table. Chinese is
    // escaped byte by byte in UTF-8, so the two signs of "分享" make six escapes. Without a text,
    // Weibo's link has no "&title=" at all. A Samsung store falls back to Google Play here, unlike
    // in gotoMarket().
    const std::vector<WebShareCase> cases = {
        {"Facebook takes only the link", [&] { ShareUtil::shareOnFacebook(text); }, "en", "google",
         "https://www.facebook.com/sharer/sharer.php?u=" + google},
        {"Twitter", [&] { ShareUtil::shareOnTwitter(text); }, "en", "google",
         "http://twitter.com/share?text=Me%20%26%20you%20%231%20%3D%20100%25&url=" + google},
        {"Weibo with a text", [&] { ShareUtil::shareOnWeibo("分享"); }, "en", "google",
         "http://service.weibo.com/share/share.php?appkey=&url=" + google + "&title=%E5%88%86%E4%BA%AB"},
        {"Weibo without a text ends with the link", [] { ShareUtil::shareOnWeibo(); }, "en", "google",
         "http://service.weibo.com/share/share.php?appkey=&url=" + google},
        {"share: Facebook outside China", [&] { ShareUtil::share(text); }, "en", "google",
         "https://www.facebook.com/sharer/sharer.php?u=" + google},
        {"share: Weibo in China", [&] { ShareUtil::share("a"); }, "zh-CN", "google",
         "http://service.weibo.com/share/share.php?appkey=&url=" + google + "&title=a"},
        {"Apple: the App Store link", [&] { ShareUtil::shareOnFacebook(text); }, "en", "apple",
         "https://www.facebook.com/sharer/"
         "sharer.php?u=http%3A%2F%2Fitunes.apple.com%2Fapp%2Fid123456789%3Fmt%3D8"},
        {"Amazon", [&] { ShareUtil::shareOnFacebook(text); }, "en", "amazon",
         "https://www.facebook.com/sharer/sharer.php?u="
         "http%3A%2F%2Fwww.amazon.com%2Fgp%2Fmas%2Fdl%2Fandroid%3Fp%3Dcom.example.rooms"},
        {"another store: Google Play", [&] { ShareUtil::shareOnFacebook(text); }, "en", "samsung",
         "https://www.facebook.com/sharer/sharer.php?u=" + google},
    };
    for (const WebShareCase& c : cases) {
        SCOPED_TRACE(c.label);
        start(c.language);
        LibConsts::targetAppStore = c.store;
        c.share();
        EXPECT_THAT(opened(), ElementsAre(Opened{c.link, ""}));
    }
}

TEST_F(ShareUtilTest, TheShareRewardIsRaisedOnTheBusAtOnceOrAfterSixSeconds) {
    start();
    int completes = 0;
    // The handle is kept because the listener refers to the local counter on a bus that lives
    // longer than this test; it must be removed before the test returns.
    const auto listener = Dispatcher::eventDispatcher.addEventListener(RwEvent::SHARE_COMPLETE,
                                                                       [&](const RwEvent&) { ++completes; });
    ShareUtil::giveShareReward();
    EXPECT_EQ(completes, 1);
    ShareUtil::delayToGiveShareReward();
    // The delay is exact to the millisecond: nothing at 5999, and one more millisecond raises the
    // event.
    driver->wait(5999);
    EXPECT_EQ(completes, 1);
    driver->wait(1);
    EXPECT_EQ(completes, 2);
    Dispatcher::eventDispatcher.removeEventListener(listener);
}

// A manifest from the server cannot make the app hand the system a local file, a script or an option.
TEST_F(ShareUtilTest, OnlyLinksOfTheStoresSchemesAreHandedToTheSystem) {
    start();
    for (const std::string bad : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "http://",
                                  "https://exa mple.com/", "https:///etc", "ftp://example.com/x"}) {
        SCOPED_TRACE(bad);
        // url_allgame stands for any link that a manifest can carry; ALL_GAMES() passes it on
        // without building anything around it.
        LibConsts::manifest->url_allgame = bad;
        CapturedDebugOutput output;
        ShareUtil::ALL_GAMES();
        EXPECT_THAT(opened(), IsEmpty());
        EXPECT_TRUE(output.contains("Error Log:\tnot a link to open: " + bad + " "));
    }
    // The scheme is compared without regard to case, and the link is handed on exactly as written,
    // not in lower case.
    LibConsts::manifest->url_allgame = "HTTPS://Example.com/All";
    ShareUtil::ALL_GAMES();
    EXPECT_THAT(opened(), ElementsAre(Opened{"HTTPS://Example.com/All", ""}));
}

} // namespace
