#pragma once

#include "ads/model/AdSize.h"
#include "native/AdFunNames.h"
#include "native/NativeAdExtension.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

// What the AdMob, InMobi and Chartboost bridges share; each names its own native functions.
//
// - Ids are kept per kind of advert (banner, interstitial, more apps); setting one pair fills each
//   kind that has none yet. Only the first id of a pair ever reaches the extension.
// - The interstitial is set up natively once, on its first cache or show; the banner again whenever
//   its size changes. Nothing is sent before an id is known, and never an empty id.
// - Every call checks support first (a phone, and an extension that opened); unsupported, it does
//   nothing and readiness answers false.
// - Status events come back as AdEvents: the code is the type, the level the data. "LOGGING" is a
//   native log line; a code the extension does not send is logged and dropped.
class AdBridge : public NativeAdExtension {
public:
    static constexpr const char* LOGGING = "LOGGING";
    using Keys = std::pair<std::string, std::string>;

    virtual bool supportDevice() const;
    virtual bool supportedBanner() const { return supportDevice(); }
    virtual bool supportedInterstitial() const { return supportDevice(); }
    virtual bool supportedMoreApp() const { return false; }
    static bool isAndroid();
    static bool isIOS();

    // No text counts as the empty text.
    virtual void setTesting(std::optional<std::string> text);
    void setBannerKeys(const std::string& id, const std::string& key);
    void setInterstitialKeys(const std::string& id, const std::string& key);
    void setMoreAppKeys(const std::string& id, const std::string& key);

    void cacheInterstitial();
    void showInterstitial();
    bool isInterstitialReady();
    void showBanner(const AdSize& size, int position);
    void showBannerAbsolute(const AdSize& size, double x, double y);
    void hideBanner();
    void showLogFromNativeSide(bool flag);
    void cacheInterstitialAfterDismissInterstitial(bool flag);

    bool enableTrace = true;

protected:
    AdBridge(std::string extensionId, const AdFunNames& names, std::string tag);

    bool hasInterstitialInited() const { return hasInterstitialInited_; }
    // Sets the interstitial up natively unless done; false when there is no id to do it with.
    bool initInterstitialOnce();
    // The arguments of the interstitial set-up.
    virtual nlohmann::json interstitialSetUp(const Keys& keys) const {
        return nlohmann::json::array({keys.first});
    }
    // The value the cache and show functions carry.
    nlohmann::json testing() const;

    void onStatus(const std::string& code, const std::string& level) override;
    // Whether the extension sends this code (besides "LOGGING").
    virtual bool sends(const std::string& code) const;
    // Raises the event of a status code other than "LOGGING".
    virtual void raise(const std::string& code, const std::string& level);

    std::optional<std::string> isTesting = std::string();

private:
    void setKeys(std::optional<Keys>& kind, const std::string& id, const std::string& key);
    // False when no banner could be set up.
    bool setUpBanner(const AdSize& size);

    const AdFunNames& names_;
    std::optional<Keys> bannerKeys_, interstitialKeys_, moreAppKeys_;
    std::optional<AdSize> lastBannerSize_;
    bool hasBannerInited_ = false;
    bool hasInterstitialInited_ = false;
};
