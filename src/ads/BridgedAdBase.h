#pragma once

#include "ads/AdBase.h"

#include <memory>

class AdBridge;

// An adapter whose network is one of the native bridges (AdMob, InMobi, Chartboost): the bridge is
// its event source and takes its interstitial and banner requests.
class BridgedAdBase : public AdBase {
protected:
    BridgedAdBase(std::string name, const AdManifest& manifest, std::shared_ptr<AdBridge> bridge);

    AdBridge& bridge() { return *bridge_; }

    bool networkHasInterstitial() override;
    void networkCacheInterstitial() override;
    void networkShowInterstitial() override;
    void networkShowBanner(const AdSize& size) override;
    void networkShowBannerAt(const AdSize& size, double x, double y) override;
    void networkHideBanner() override;

private:
    std::shared_ptr<AdBridge> bridge_;
};
