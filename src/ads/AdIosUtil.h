#pragma once

// The ad manager. Until the advertising layer is built, each request is only reported.
class AdIosUtil {
public:
    static AdIosUtil& getInstance();

    void showInterstitialAd();
    void showBannerAd(bool small = true);

private:
    AdIosUtil() = default;
};
