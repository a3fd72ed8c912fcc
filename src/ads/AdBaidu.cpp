/*
 * Connects AdBase to the Baidu extension: the base class decides whether a banner or interstitial
 * may be shown, and the network methods here forward that decision as plain calls. Events travel
 * the other way, from the extension to the listeners AdBase adds in _init.
 */
#include "ads/AdBaidu.h"

#include "ads/model/AdPlatform.h"
#include "native/baidu/BaiduAds.h"

namespace {
constexpr const char* APP_ID = "[0-9A-Za-z]{8}";
} // namespace

AdBaidu::AdBaidu(const AdManifest& manifest)
    : AdBase(AdPlatform::BAIDU, manifest), extension_(BaiduAds::getInstance()) {
    // Has to be set before init(), because AdBase::_init returns early without a source and adds
    // no listeners.
    setEventSource(extension_);
}

void AdBaidu::passIds() {
    extension_->setKeys(ad_id1, ad_id2);
}

bool AdBaidu::idsHaveForm() const {
    return hasForm(ad_id1, APP_ID) && hasForm(ad_id2, APP_ID);
}

std::optional<AdBase::SizeTable> AdBaidu::bannerSizes() const {
    return SizeTable{AdSize(320, 50), AdSize(468, 60), AdSize(728, 90), AdSize(728, 90), AdSize(300, 250)};
}

// Straight to the extension, without the wrapper's log line.
void AdBaidu::showOnReceive() {
    extension_->showInterstitial();
}

bool AdBaidu::networkHasInterstitial() {
    return extension_->isInterstitialReady();
}

void AdBaidu::networkCacheInterstitial() {
    extension_->loadInterstitial();
}

void AdBaidu::networkShowInterstitial() {
    extension_->showInterstitial();
}

void AdBaidu::networkShowBanner(const AdSize& size) {
    extension_->showBanner(size.width, size.height);
}

void AdBaidu::networkShowBannerAt(const AdSize& size, double x, double y) {
    extension_->showBannerAt(size.width, size.height, x, y);
}

void AdBaidu::networkHideBanner() {
    extension_->hideBanner();
}
