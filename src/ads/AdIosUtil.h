#pragma once

#include <string>
#include <vector>

class AdManifest;

// The ad manager. Until the advertising layer is built, each request is only reported.
class AdIosUtil {
public:
    static constexpr const char* INTERSTITIAL_SWITCH_PREFIX = "ad_enable_interstitial_";

    static AdIosUtil& getInstance();

    bool enable() const { return _enable; }
    void enable(bool value);
    void init(const AdManifest& manifest);
    void setBannerAligh(int position);
    void showGameStartInterstitial();
    void showInterstitialAd();
    void showBannerAd(bool small = false);

    // The network names, taken from the manifest's fields that switch a network's interstitials.
    static std::vector<std::string> networkNames(const AdManifest& manifest);

private:
    AdIosUtil() = default;

    bool _enable = false;
};
