#pragma once

#include "utils/Log.h"

#include <memory>
#include <string>
#include <vector>

class AdBase;
class AdManifest;

// The ad manager. From the manifest it builds one adapter per network, keeps the banner list (by
// weight) and the interstitial rotation (by slot), and decides which network serves each request.
//
// - Disabled until the manifest loader enables it; until then requests do nothing (a banner request
//   still notes that a banner is wanted).
// - Banners: a weighted draw over the banner list; a draw r picks the first network whose running
//   sum of weights is at least r, so the first network wins one draw more than its weight.
// - Interstitials: the network at the current slot serves (on the first request even when it may
//   not), else the first available one in slot order. Showing does not move the slot; the
//   networks move it when an interstitial comes on screen or fails to load.
// Each operation is reported as an `ad` event under its name.
class AdIosUtil {
public:
    static constexpr const char* INTERSTITIAL_SWITCH_PREFIX = "ad_enable_interstitial_";
    static constexpr const char* _tag = "Ios AdManager";

    static AdIosUtil& getInstance();
    // Back to the state of first use; the adapters go, and with them their networks' extensions.
    static void restoreDefaults();

    bool enable() const { return _enable; }
    void enable(bool value);
    // The record must stay for the run (it is the registry's). A later init replaces the adapters.
    void init(const AdManifest& record);

    void showInterstitialAd();
    void showGameStartInterstitial();
    void cacheNextInterstitialAd();
    void increaseRation();
    bool onlyThisOneLeft(const AdBase& adapter) const;
    bool disposeInterstitialAdPlatform(AdBase& adapter);

    void showBannerAd(bool small = false);
    // At x, y in screen pixels; the manifest's size flags do not apply.
    void showBannerAbsolute(double x, double y, bool small = false);
    void hiddenBannerAd();
    void setBannerAligh(int position);
    void showMoreApps();
    void updateManifest();

    // The network names, taken from the manifest's fields that switch a network's interstitials.
    static std::vector<std::string> networkNames(const AdManifest& manifest);

    const AdManifest* manifest = nullptr;
    std::vector<AdBase*> adList;
    std::vector<AdBase*> adBannerList;
    std::vector<AdBase*> adInterstitialList;
    int curRation = -1;
    int numInterstitials = 0;
    AdBase* curInterstitial = nullptr;
    int curCacheInterstitialRation = -1;
    AdBase* curBanner = nullptr;
    double bannerRationTotal = 0;
    bool isBannerShowed = false;
    bool hideBannerByShowInterstitial = false;

    ~AdIosUtil();

private:
    AdIosUtil();
    AdIosUtil& operator=(AdIosUtil&&) noexcept;

    void addAdapter(std::unique_ptr<AdBase> adapter);
    // The first adapter of the rotation at that slot, or null.
    AdBase* atSlot(int slot) const;
    AdBase* firstAvailable();
    // The weighted draw; null for an empty banner list.
    AdBase* chooseBanner(const char* operation);
    bool smallBanner(bool small) const;
    template <typename... Values> void log(const Values&... values) const { Log::tagged(_tag, values...); }

    bool _enable = false;
    std::vector<std::unique_ptr<AdBase>> adapters_;
};
