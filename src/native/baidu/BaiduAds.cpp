/*
 * Passes advert requests to the Baidu extension and raises its statuses as events. Load and show
 * requests go through keysSent(), which sends the stored keys ahead of the first one.
 */
#include "native/baidu/BaiduAds.h"

#include "ads/model/AdEvent.h"

std::weak_ptr<BaiduAds> BaiduAds::held_;

BaiduAds::BaiduAds() : NativeAdExtension(EXTENSION_ID, "BaiduAds") {}

std::shared_ptr<BaiduAds> BaiduAds::getInstance() {
    return instanceOf(held_);
}

void BaiduAds::dispose() {
    close();
    held_.reset();
}

void BaiduAds::setKeys(const std::string& appId, const std::string& appSecret) {
    if (appId.empty()) {
        log("setKeys", "an empty id is not taken");
        return;
    }
    keys_.emplace(appId, appSecret);
    // New keys are sent again with the next load or show, and readiness answers false until then.
    keysSent_ = false;
}

bool BaiduAds::keysSent() {
    if (!keys_) {
        log("no app id yet");
        return false;
    }
    if (!keysSent_) {
        call(SET_KEYS, nlohmann::json::array({keys_->first, keys_->second}));
        keysSent_ = true;
    }
    return true;
}

bool BaiduAds::isInterstitialReady() {
    // Reads the flag instead of calling keysSent(), so a readiness question does not send the
    // keys.
    if (!keysSent_) {
        return false;
    }
    return answersTrue(IS_INTERSTITIAL_READY);
}

void BaiduAds::loadInterstitial() {
    if (keysSent()) {
        call(LOAD_INTERSTITIAL, nlohmann::json::array());
    }
}

void BaiduAds::showInterstitial() {
    if (keysSent()) {
        call(SHOW_INTERSTITIAL, nlohmann::json::array());
    }
}

void BaiduAds::showBanner(int width, int height) {
    if (keysSent()) {
        call(SHOW_BANNER, nlohmann::json::array({width, height}));
        bannerShown_ = true;
    }
}

void BaiduAds::showBannerAt(int width, int height, double x, double y) {
    if (keysSent()) {
        call(SHOW_BANNER_AT, nlohmann::json::array({width, height, x, y}));
        bannerShown_ = true;
    }
}

void BaiduAds::hideBanner() {
    // The flag stays set after hiding, so a repeated hide is passed on too.
    if (bannerShown_) {
        call(HIDE_BANNER, nlohmann::json::array());
    }
}

void BaiduAds::onStatus(const std::string& code, const std::string& level) {
    log("onStatus", code, level);
    if (!AdEvent::isName(code)) {
        log("unknown status code dropped", code);
        return;
    }
    // The level goes out as plain text for each code, without the size parsing that AdBridge does.
    dispatchEvent(AdEvent(code, level));
}
