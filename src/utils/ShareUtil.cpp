/*
 * Opens store, rating and web-share pages and runs the dialogs that lead to them. The links depend
 * on the device type, the target store, the language and the ad manifest, which manifest() may
 * answer with null. A "Yes" in a share dialog goes through yesShare(), a delay and the YES_SHARE
 * event to share_1(), which hands the finished text to MyShare; init() must have registered that
 * listener before. Answers that have to outlast the dialog go to the statistics store, where
 * isRated decides whether walkthrough() asks again.
 */
#include "utils/ShareUtil.h"

#include "ads/model/AdManifest.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "model/MyStatistics.h"
#include "model/dialog/MyDialogForIosAndAndroid.h"
#include "model/share/MyShare.h"
#include "utils/Delay.h"
#include "utils/Dispatcher.h"
#include "utils/Localized.h"
#include "utils/LocationUtil.h"
#include "utils/Log.h"
#include "utils/UriComponent.h"
#include "utils/UrlOpener.h"

bool ShareUtil::isShareShouldGetReward = false;
// Zero stands for no listener registered.
EventDispatcher::ListenerId ShareUtil::yesShareListener = 0;

namespace {

// Logs and answers null when no manifest is set, so callers test the result before using it.
const AdManifest* manifest() {
    if (!LibConsts::manifest) {
        Log::error("ShareUtil: no manifest");
    }
    return LibConsts::manifest.get();
}

bool storeIs(const char* store) {
    return LibConsts::targetAppStore == store;
}

std::string marketLink(const std::string& id, const AdManifest& settings) {
    // Tested before the language, so an iOS device set to "zh-CN" still gets an App Store link.
    if (LibConsts::isIOS) {
        return GameURLs::appStoreLink(id, true, "ls=1&mt=8");
    }
    if (LocationUtil::isLocatedInChina()) {
        // Here sequel_app is opened as a whole link; the other branches build a link around an id.
        return settings.sequel_app;
    }
    if (storeIs(LibConsts::TARGET_APP_STORE_AMAZON)) {
        return GameURLs::amazonLink(id);
    }
    if (storeIs(LibConsts::TARGET_APP_STORE_SAMSUNG)) {
        return GameURLs::samsungLink(id);
    }
    return GameURLs::googlePlayLink(id);
}

// Where the linking-to-all-apps switch does not apply, both switch settings give the same link for
// every store but Apple and Google.
std::string moreGamesLink(const AdManifest& settings) {
    const bool appleOrGoogle =
        storeIs(LibConsts::TARGET_APP_STORE_APPLE) || storeIs(LibConsts::TARGET_APP_STORE_GOOGLE);
    // This switch wins on Google: with it and is_moregame_target_one both on, the link is
    // url_allgame. On Apple it is skipped and is_moregame_target_one alone decides.
    if (settings.is_moregame_linkto_all_apps && storeIs(LibConsts::TARGET_APP_STORE_GOOGLE)) {
        return settings.url_allgame;
    }
    if (appleOrGoogle) {
        return settings.is_moregame_target_one ? settings.url_moregame : settings.url_allgame;
    }
    if (storeIs(LibConsts::TARGET_APP_STORE_AMAZON)) {
        return GameURLs::amazonLink(settings.url_moregame_amazon);
    }
    if (storeIs(LibConsts::TARGET_APP_STORE_SAMSUNG)) {
        return GameURLs::samsungLink(settings.url_moregame_samsung);
    }
    // Any other store falls back to this app's own Google Play page.
    return GameURLs::googlePlayLink(GameURLs::PLAY_APP_ID, false);
}

std::string reviewLink() {
    // Unlike marketLink, this has no language rule: off iOS the target store alone decides, with
    // Google Play as the fallback.
    if (LibConsts::isIOS) {
        return GameURLs::getIosAppStoreReviewUrl();
    }
    if (storeIs(LibConsts::TARGET_APP_STORE_AMAZON)) {
        return GameURLs::getAmazonAppStoreReviewUrl();
    }
    if (storeIs(LibConsts::TARGET_APP_STORE_SAMSUNG)) {
        return GameURLs::getSamsungAppStoreReviewUrl();
    }
    return GameURLs::getGooglePlayReviewUrl();
}

// The store belongs to the registry and may be missing; callers test for null and then skip what
// they would have read or saved.
MyStatistics* statistics() {
    if (LibConsts::statistics == nullptr) {
        Log::error("ShareUtil: no statistics store");
    }
    return LibConsts::statistics;
}

std::string appName() {
    return Localized{LibConsts::APP_NAME_EN, LibConsts::APP_NAME_CN, LibConsts::APP_NAME_TW,
                     LibConsts::APP_NAME_RU, LibConsts::APP_NAME_IT}
        .forPlayer();
}

// Dialog handlers are given in the same order as these labels, so the "Yes" handler must come
// second.
const std::vector<std::string> NO_YES = {"No", "Yes"};

} // namespace

void ShareUtil::init() {
    // Drops the listener of an earlier init() first; with two registered, one "Yes" would share
    // twice.
    Dispatcher::eventDispatcher.removeEventListener(yesShareListener);
    yesShareListener = Dispatcher::eventDispatcher.addEventListener(YES_SHARE, share_1);
}

void ShareUtil::restoreDefaults() {
    isShareShouldGetReward = false;
    Dispatcher::eventDispatcher.removeEventListener(yesShareListener);
    // Cleared so that a later init() does not try to remove an id that is already gone.
    yesShareListener = 0;
    MyShare::getInstance().dispose();
}

// An id of nothing makes no store page; the China rule ignores the id and is the exception.
void ShareUtil::gotoMarket(const std::string& id) {
    const AdManifest* settings = manifest();
    if (settings == nullptr) {
        return;
    }
    const std::string link = marketLink(id, *settings);
    Log::traced("gotoMarket", link);
    // Repeats the condition under which marketLink ignores the id, so the two must change
    // together.
    const bool chinaRule = !LibConsts::isIOS && LocationUtil::isLocatedInChina();
    if (id.empty() && !chinaRule) {
        Log::error("gotoMarket: no app id");
        return;
    }
    // Under the China rule the link is the manifest's sequel_app, which may be empty; then nothing
    // opens.
    if (!link.empty()) {
        UrlOpener::open(link);
    }
}

void ShareUtil::MOREGAMES() {
    if (const AdManifest* settings = manifest()) {
        UrlOpener::open(moreGamesLink(*settings));
    }
}

void ShareUtil::MOREGAMES_LIST() {
    MOREGAMES();
}

void ShareUtil::ALL_GAMES() {
    if (const AdManifest* settings = manifest()) {
        UrlOpener::open(settings->url_allgame);
    }
}

void ShareUtil::more_chartboost_game() {
    ALL_GAMES();
}

void ShareUtil::rate() {
    const AdManifest* settings = manifest();
    if (settings == nullptr) {
        return;
    }
    // With this setting off, the rate button leads to the more-games page instead of a review
    // page.
    if (!settings->is_enable_illegal_rate) {
        MOREGAMES();
        return;
    }
    UrlOpener::open(reviewLink());
}

void ShareUtil::walkthrough() {
    MyStatistics* stats = statistics();
    const AdManifest* settings = manifest();
    if (stats == nullptr || settings == nullptr) {
        return;
    }
    // The gate needs both a player not yet marked as rated and the setting switched on; otherwise
    // the walkthrough opens directly.
    if (stats->isRated() || !settings->is_enable_illegal_rate) {
        openWalkthrough();
        return;
    }
    const std::string message =
        Localized{"Give us 5 star rate, you will get walkthrough!", "给我们一个五星评价, 你将得到 通关秘籍!",
                  "给我们一个五星评价, 你將得到 通关秘籍!",
                  "Дайте нам 5 играют главные роли тариф, вы получите ответ!",
                  "Dacci tasso di 5 stelle, si otterrà risposta!"}
            .forPlayer();
    // "No" has no handler and saves nothing, so the gate returns on the next press.
    MyDialogForIosAndAndroid::getInstance().showAlert("Rate", message, NO_YES, {nullptr, onRateGateYes});
}

// Once the walkthrough has been opened, the gate never shows again.
void ShareUtil::openWalkthrough() {
    // Uses the manifest and the store without a test because walkthrough() has just checked both;
    // a new caller must do the same.
    UrlOpener::open(LibConsts::manifest->walkthrough, UrlOpener::NEW_WINDOW);
    LibConsts::statistics->setIsRated(true);
}

// The walkthrough itself waits for the next press of the button.
void ShareUtil::onRateGateYes() {
    rate();
    if (MyStatistics* stats = statistics()) {
        // Marked on the "Yes" itself, not on a finished review. The next press then finds isRated
        // set and opens the walkthrough.
        stats->setIsRated(true);
        stats->setIsAlreadyClickRatePromt(true);
    }
    Delay::doIt(REWARD_DELAY_MS, giveRateReward);
}

// The hook where a reward for rating would go; this game gives none.
void ShareUtil::giveRateReward() {
    Log::traced("giveRateReward");
}

bool ShareUtil::trySequel() {
    const MyStatistics* stats = statistics();
    // Without a statistics store the prompt still shows, but the answer cannot be kept and the
    // question comes back.
    if (stats != nullptr && stats->isAlreadyTrySequel()) {
        return false;
    }
    const DialogTexts texts = sequelTexts();
    MyDialogForIosAndAndroid::getInstance().showAlert(texts.title, texts.message, NO_YES,
                                                      {nullptr, onSequelYes});
    // True means that the dialog was opened, not that the player agreed.
    return true;
}

ShareUtil::DialogTexts ShareUtil::sequelTexts() {
    // Already in the player's language, so it fits the phrase picked around it. For a name "X" in
    // English the title is "Next X" and the message ends in "<<X>>". ManifestUtil_IOS shows the
    // same texts in its promotion prompt.
    const std::string name = appName();
    return {Localized{"Next " + name, name + "\t续集", name + "\t續集", "новый " + name, "Next " + name}
                .forPlayer(),
            Localized{"Continue to challenge the second part! ", "来继续挑战第二部吧! ",
                      "來繼續挑戰第二部吧! ", "Чтобы продолжать оспаривать вторую часть этого! ",
                      "Per continuare a sfidare la seconda parte! "}
                    .forPlayer() +
                "<<" + name + ">>"};
}

// Stored at once rather than after the delay, so leaving for the store cannot lose the answer.
void ShareUtil::onSequelYes() {
    if (const AdManifest* settings = manifest()) {
        // gotoMarket reads sequel_app as a store id, except under the China rule, where it is a
        // whole link.
        gotoMarket(settings->sequel_app);
    }
    if (MyStatistics* stats = statistics()) {
        // Only "Yes" is recorded; after a "No", trySequel() asks again.
        stats->setIsAlreadyTrySequel(true);
    }
    Delay::doIt(REWARD_DELAY_MS, giveRateReward);
}

void ShareUtil::shareToGetReward() {
    const AdManifest* settings = manifest();
    // Without a manifest the text promises 0 hints rather than failing.
    const std::string n = std::to_string(settings != nullptr ? settings->hints_share : 0);
    const std::string message =
        Localized{"Share the game to your friends, you will get " + n + " hint!",
                  "分享此游戏给你的朋友, 你将得到 " + n + " 个  提示!",
                  "分享此遊戲給你的朋友, 你將得到" + n + " 個 提示!",
                  "Поделиться этой игрой с друзьями, вы получите " + n + " намек!",
                  "Condividi questo gioco ai tuoi amici, otterrete " + n + " suggerimento!"}
            .forPlayer();
    showShareDialog("Share", message, "No", "Yes");
}

void ShareUtil::share_only() {
    showShareDialog("Share",
                    Localized{"Share the game to your friends!", "分享此游戏给你的朋友!",
                              "分享此遊戲給你的朋友!", "Поделиться этой игрой с друзьями!",
                              "Condividi questo gioco ai tuoi amici!"}
                        .forPlayer(),
                    "No", "Yes");
}

void ShareUtil::askForHelp() {
    showShareDialog(
        Localized{"Ask For Help", "寻求帮助", "尋求幫助", "обратитесь за помощью", "Cercate aiuto"}
            .forPlayer(),
        Localized{"Tell your friends this game to ask for help!",
                  "将这个游戏告诉您的小伙伴们吧, 看小伙伴们能不能帮你解决这些难题哦.",
                  "將這個遊戲告訴您的小伙伴們吧, 看小伙伴們能不能幫你解決這些難題哦.",
                  "Расскажите своим друзьям, эту игру, чтобы попросить о помощи!",
                  "Dì ai tuoi amici questo gioco per chiedere aiuto!"}
            .forPlayer(),
        Localized{"No", "自食其力", "自食其力", "No", "No"}.forPlayer(),
        Localized{"Yes", "求助小伙伴", "求助小伙伴", "Yes", "Yes"}.forPlayer());
}

void ShareUtil::showShareDialog(const std::string& title, const std::string& message, const std::string& no,
                                const std::string& yes) {
    // The three share dialogs all come through here, so "Yes" does the same after each of them,
    // reward flag included, whatever the message promised.
    MyDialogForIosAndAndroid::getInstance().showAlert(title, message, {no, yes}, {nullptr, yesShare});
}

// A share also opens the walkthrough gate for good.
void ShareUtil::yesShare() {
    Delay::doIt(SHARE_DELAY_MS, [] {
        // The share itself happens in share_1, reached only through this event. Before init() has
        // run, no share would open, yet the flag and the rated mark below would still be set.
        Dispatcher::eventDispatcher.dispatchEvent(RwEvent(YES_SHARE));
        isShareShouldGetReward = true;
        if (MyStatistics* stats = statistics()) {
            stats->setIsRated(true);
        }
    });
}

void ShareUtil::share_1(const RwEvent&) {
    Log::traced("share_1");
    const std::string name = appName();
    const std::string platformWord = LibConsts::isIOS ? "ios" : "android";
    const std::string boast = Localized{"Try to beat my Highscore in: ", "小伙伴们, 快来挑战我的战绩吧: ",
                                        "小伙伴們, 快來挑戰我的戰績吧: ", "Попробуй побить мой рекорд: ",
                                        "Prova a battere il mio punteggio più alto in: "}
                                  .forPlayer();
    // For a name "X" on iOS in English this gives "Try to beat my Highscore in: #X# for ios @ "
    // followed by the link.
    const std::string text = boast + "#" + name + "#" + " for " + platformWord + " @" + " " + shareLink();
    MyShare::getInstance().shareText(name, text, "Share");
}

std::string ShareUtil::shareLink() {
    if (LibConsts::isIOS) {
        return GameURLs::getIosAppStoreProductUrl();
    }
    if (LocationUtil::isLocatedInChina()) {
        const AdManifest* settings = manifest();
        // Without a manifest the link is empty and the shared text simply ends after the "@ ".
        return settings != nullptr ? settings->app_link : std::string();
    }
    // Samsung has no case of its own here and gets the Google Play page.
    return storeIs(LibConsts::TARGET_APP_STORE_AMAZON) ? GameURLs::getAmazonAppStoreProductUrl()
                                                       : GameURLs::getGooglePlayProductUrl();
}

void ShareUtil::giveShareReward() {
    Dispatcher::eventDispatcher.dispatchEvent(RwEvent(RwEvent::SHARE_COMPLETE));
}

void ShareUtil::delayToGiveShareReward() {
    // Listeners of SHARE_COMPLETE hear of the share only after the delay, not within this call.
    Delay::doIt(REWARD_DELAY_MS, giveShareReward);
}

void ShareUtil::share(const std::string& text) {
    // The language decides, not the place: "zh-CN" goes to Weibo, and every other code, "zh-TW"
    // included, goes to Facebook.
    if (LocationUtil::isLocatedInChina()) {
        shareOnWeibo(text);
    } else {
        shareOnFacebook(text);
    }
}

std::string ShareUtil::webShareProductLink() {
    // Decided by the target store alone, unlike shareLink, which looks at the device type and the
    // language first.
    if (storeIs(LibConsts::TARGET_APP_STORE_APPLE)) {
        return GameURLs::getIosAppStoreProductUrl();
    }
    if (storeIs(LibConsts::TARGET_APP_STORE_AMAZON)) {
        return GameURLs::getAmazonAppStoreProductUrl();
    }
    return GameURLs::googlePlayLink(GameURLs::PLAY_APP_ID, false);
}

void ShareUtil::shareOnFacebook(const std::string&) {
    // The player's text is dropped, as this address carries only the page to share. That page is a
    // link itself and is encoded to stay one query value.
    UrlOpener::open("https://www.facebook.com/sharer/sharer.php?u=" +
                    UriComponent::encode(webShareProductLink()));
}

// The text and the link are query values, encoded so that neither can change the query around them.
void ShareUtil::shareOnTwitter(const std::string& text) {
    UrlOpener::open("http://twitter.com/share?text=" + UriComponent::encode(text) +
                    "&url=" + UriComponent::encode(webShareProductLink()));
}

void ShareUtil::shareOnWeibo(const std::string& text) {
    std::string link =
        "http://service.weibo.com/share/share.php?appkey=&url=" + UriComponent::encode(webShareProductLink());
    // An empty text leaves the title parameter out instead of sending it blank.
    if (!text.empty()) {
        link += "&title=" + UriComponent::encode(text);
    }
    UrlOpener::open(link);
}
