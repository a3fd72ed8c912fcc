#pragma once

#include "native/NativeAdExtension.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

// The Baidu ads extension's own face: two keys, one interstitial, one banner. It raises the AdEvent
// names; a code it does not send is logged and dropped. Nothing is asked of it before it has an id;
// the keys go to it with the first request, so a network that is switched off is never called.
class BaiduAds : public NativeAdExtension {
public:
    static constexpr const char* EXTENSION_ID = "com.rw.ane.ad.baidu";

    static constexpr const char* SET_KEYS = "baiduSetKeys";
    static constexpr const char* IS_INTERSTITIAL_READY = "baiduIsInterstitialReady";
    static constexpr const char* LOAD_INTERSTITIAL = "baiduLoadInterstitial";
    static constexpr const char* SHOW_INTERSTITIAL = "baiduShowInterstitial";
    static constexpr const char* SHOW_BANNER = "baiduShowBanner";
    static constexpr const char* SHOW_BANNER_AT = "baiduShowBannerAt";
    static constexpr const char* HIDE_BANNER = "baiduHideBanner";

    // Opens the extension on first use.
    static std::shared_ptr<BaiduAds> getInstance();
    void dispose();

    void setKeys(const std::string& appId, const std::string& appSecret);
    bool isInterstitialReady();
    void loadInterstitial();
    void showInterstitial();
    // At the bottom centre.
    void showBanner(int width, int height);
    void showBannerAt(int width, int height, double x, double y);
    void hideBanner();

protected:
    void onStatus(const std::string& code, const std::string& level) override;

private:
    friend class NativeAdExtension;
    BaiduAds();
    // Sends the keys unless done; false while there are none.
    bool keysSent();

    static std::weak_ptr<BaiduAds> held_;
    std::optional<std::pair<std::string, std::string>> keys_;
    bool keysSent_ = false;
    bool bannerShown_ = false;
};
