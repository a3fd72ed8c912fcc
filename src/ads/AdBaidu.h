#pragma once

#include "ads/AdBase.h"

#include <memory>

class BaiduAds;

// Baidu through its own extension: two keys, and the banner always at the bottom centre.
class AdBaidu : public AdBase {
public:
    explicit AdBaidu(const AdManifest& manifest);

protected:
    void passIds() override;
    bool idsHaveForm() const override;
    std::optional<SizeTable> bannerSizes() const override;
    void showOnReceive() override;

    bool networkHasInterstitial() override;
    void networkCacheInterstitial() override;
    void networkShowInterstitial() override;
    void networkShowBanner(const AdSize& size) override;
    void networkShowBannerAt(const AdSize& size, double x, double y) override;
    void networkHideBanner() override;

private:
    std::shared_ptr<BaiduAds> extension_;
};
