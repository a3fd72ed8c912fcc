/*
 * Passes each interstitial and banner request of an adapter on to its native bridge, which the
 * adapter holds by shared pointer.
 */
#include "ads/BridgedAdBase.h"

#include "native/AdBridge.h"

BridgedAdBase::BridgedAdBase(std::string name, const AdManifest& manifest, std::shared_ptr<AdBridge> bridge)
    : AdBase(std::move(name), manifest), bridge_(std::move(bridge)) {
    // Reads the member, since the parameter of nearly the same name was moved from above and is
    // now empty.
    setEventSource(bridge_);
}

bool BridgedAdBase::networkHasInterstitial() {
    return bridge_->isInterstitialReady();
}

void BridgedAdBase::networkCacheInterstitial() {
    bridge_->cacheInterstitial();
}

void BridgedAdBase::networkShowInterstitial() {
    bridge_->showInterstitial();
}

void BridgedAdBase::networkShowBanner(const AdSize& size) {
    bridge_->showBanner(size, banner_align);
}

void BridgedAdBase::networkShowBannerAt(const AdSize& size, double x, double y) {
    bridge_->showBannerAbsolute(size, x, y);
}

void BridgedAdBase::networkHideBanner() {
    bridge_->hideBanner();
}
