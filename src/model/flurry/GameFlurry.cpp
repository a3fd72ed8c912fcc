/*
 * Sends the game's analytics events through the MyFlurry singleton. The events pass through log(),
 * which sets the layer up on first use by way of the shared inited flag, so no caller has to call
 * init() first.
 */
#include "model/flurry/GameFlurry.h"

#include "engine/Platform.h"
#include "model/LibConsts.h"
#include "model/flurry/MyFlurry.h"

bool GameFlurry::inited = false;

void GameFlurry::init() {
    inited = true;
    MyFlurry& flurry = MyFlurry::getInstance();
    // This comes before the settings below, since MyFlurry drops calls until it has an
    // implementation.
    flurry.initialize();
    flurry.setAppVersion(LibConsts::app_version);
    flurry.setEventLoggingEnabled(true);
    flurry.setSessionContinueSeconds(SESSION_CONTINUE_SECONDS);
}

void GameFlurry::initIfNeeded() {
    if (!inited) {
        init();
    }
}

void GameFlurry::log(const std::string& event, const nlohmann::ordered_json& params) {
    initIfNeeded();
    MyFlurry::getInstance().logEvent(event, params);
}

void GameFlurry::startSession() {
    initIfNeeded();
    // The key follows the same isIOS flag by which MyFlurry picks its implementation, so the two
    // match.
    MyFlurry::getInstance().startSession(LibConsts::isIOS ? LibConsts::FLURRY_API_KEY_IOS
                                                          : LibConsts::FLURRY_API_KEY_ANDROID);
    const auto& device = engine::Platform::current().device;
    log("Game started", {{"width", device.screenWidth}, {"height", device.screenHeight}});
}

void GameFlurry::endSession() {
    // Logged first, because the extension takes no events once it is disposed.
    log("Flurry stoped");
    MyFlurry& flurry = MyFlurry::getInstance();
    flurry.endSession();
    flurry.dispose();
}

void GameFlurry::logWhenClickFacebook() {
    log("logWhenClickFacebook");
}

void GameFlurry::logWhenClickTwitter() {
    log("logWhenClickTwitter");
}

void GameFlurry::logWhenClickWeibo() {
    log("logWhenClickWeibo");
}

void GameFlurry::logWhenClickWeixin() {
    log("logWhenClickWeixin");
}

void GameFlurry::logWhenClickRate() {
    log("logWhenClickRate");
}

void GameFlurry::logWhenClickRateLater() {
    log("logWhenClickRateLater");
}

void GameFlurry::logWhenClickRateCancel() {
    log("logWhenClickRateCancel");
}

void GameFlurry::logWhenClickInstall(const std::string& app) {
    log("logWhenClickInstall", {{"app", app}});
}

void GameFlurry::logWhenClickMoreGames(const std::string& url) {
    log("logWhenClickMoreGames", {{"url", url}});
}

void GameFlurry::restoreDefaults() {
    // The flag and the implementation go together: with inited left true, the next event would
    // skip the setup and be dropped.
    inited = false;
    MyFlurry::getInstance().restoreDefaults();
}
