/*
 * Runs one ad network from manifest to screen. init reads and checks the fields, hands the ids of
 * a usable network over, then subscribes to its events and takes its banner sizes. Show and cache
 * calls pass an enable check before they reach the adapter's own methods. Events come back through
 * onAdEvent, whose handlers move the rotation and banner state held in AdIosUtil, so a call here
 * can end with this network leaving the manager's lists.
 */
#include "ads/AdBase.h"

#include "ads/AdIosUtil.h"
#include "ads/model/AdEvent.h"
#include "ads/model/AdManifest.h"
#include "ads/model/AdPlatformEvent.h"
#include "ads/model/AdPosition.h"
#include "utils/DeviceUtil.h"
#include "utils/Mobile.h"
#include "utils/ValueConverter.h"

#include <regex>

namespace {
// Both ends count: 0 and 1000000 pass, while -1, the value the fields start with, does not.
bool inRange(int value) {
    return value >= 0 && value <= AdBase::LARGEST_NUMBER;
}
} // namespace

// The manifest is kept by reference, so it has to outlive the adapter, and updateManifest sees
// changes made to it since.
AdBase::AdBase(std::string name, const AdManifest& manifest) : _tag(std::move(name)), manifest_(manifest) {}

// The listeners capture this and the event source is shared, so it may outlive the adapter; an
// event could otherwise reach a destroyed object.
AdBase::~AdBase() {
    stopListening();
}

bool AdBase::supportDevice() const {
    return Mobile::isAndroid() || Mobile::isIOS();
}

// A network that is neither enabled for banners nor for interstitials stays uninitialised.
void AdBase::init() {
    if (_initedOk || !supportDevice()) {
        return;
    }
    // The check below reads usable_ and the switches, which are false until the manifest has been
    // read.
    updateManifest();
    if (!isBannerEnable() && !ad_enable_interstitial) {
        return;
    }
    _init();
    _initedOk = true;
    log("init");
}

// The order matters: readNetworkFields may fill in ids that idsHaveForm then judges, and passIds
// waits for the verdict. usable_ is worked out afresh at each reading.
void AdBase::updateManifest() {
    readManifestFields();
    readNetworkFields();
    const auto reason = unusableBecause();
    usable_ = !reason;
    if (reason) {
        log("left out of the adverts:", *reason);
    }
    log("updateManifest");
    if (usable_) {
        passIds();
    }
}

void AdBase::readManifestFields() {
    _isLandscape = manifest_.is_landscape;
    // The network's name ends the key: for a network named x, ad_id1 comes from ad_id1_x.
    const auto field = [this](const char* key) { return manifest_.get(std::string(key) + "_" + _tag); };
    ad_enable_interstitial = ValueConverter::toTruth(field("ad_enable_interstitial"));
    ad_enable_banner = ValueConverter::toTruth(field("ad_enable_banner"));
    ad_show_interstitial_at_game_start = ValueConverter::toTruth(field("ad_show_interstitial_at_game_start"));
    ad_cache_interstitial = ValueConverter::toTruth(field("ad_cache_interstitial"));
    ad_id1 = ValueConverter::toText(field("ad_id1"));
    ad_id2 = ValueConverter::toText(field("ad_id2"));
    ad_interstitial_ration = ValueConverter::toWhole(field("ad_interstitial_ration"));
    ad_interstitial_times = ValueConverter::toWhole(field("ad_interstitial_times"));
    ad_banner_ration = ValueConverter::toWhole(field("ad_banner_ration"));
}

// Ids are never named in the log, only which field is wrong.
std::optional<std::string> AdBase::unusableBecause() const {
    if (!inRange(ad_interstitial_ration)) {
        return "ad_interstitial_ration " + std::to_string(ad_interstitial_ration);
    }
    if (!inRange(ad_interstitial_times)) {
        return "ad_interstitial_times " + std::to_string(ad_interstitial_times);
    }
    if (!inRange(ad_banner_ration)) {
        return "ad_banner_ration " + std::to_string(ad_banner_ration);
    }
    if (!idsHaveForm()) {
        return "an id is missing or not of the network's form";
    }
    return std::nullopt;
}

bool AdBase::hasForm(const std::string& id, const char* pattern) {
    return std::regex_match(id, std::regex(pattern));
}

void AdBase::_init() {
    if (!eventSource_) {
        return;
    }
    for (const char* type : AdEvent::NAMES) {
        listeners_.push_back(
            eventSource_->addEventListener(type, [this](const RwEvent& event) { onAdEvent(event); }));
    }
    if (auto table = bannerSizes()) {
        banner_align = AdPosition::BOTTOM_CENTER;
        sizes_ = *table;
    }
}

void AdBase::stopListening() {
    for (const auto id : listeners_) {
        eventSource_->removeEventListener(id);
    }
    listeners_.clear();
}

// The adapters keep listening after dispose; what arrives then is only logged.
void AdBase::dispose() {
    disposed_ = true;
    log("dispose");
}

// Asks bannerSizes() and not sizes_, because init calls this before _init has filled sizes_.
bool AdBase::isBannerEnable() const {
    return usable_ && bannerSizes().has_value() && ad_enable_banner && ad_banner_ration > 0;
}

bool AdBase::isInterstitialEnable() {
    if (!usable_) {
        return false;
    }
    // With a limit of 3, counts 0, 1 and 2 pass and 3 does not. Asking again at the limit repeats
    // the event, which the manager ignores once the network is off its list.
    if (interstitial_request_times_ >= ad_interstitial_times) {
        log("全屏广告展示次数超过", ad_interstitial_times, "次最大展示次数，将不再显示");
        dispatchEvent(AdPlatformEvent(AdPlatformEvent::AD_PLATFORM_DISPOSE));
        return false;
    }
    return ad_enable_interstitial;
}

void AdBase::set_interstitial_request_times(int times) {
    interstitial_request_times_ = times;
    // At the limit the event has already led the manager to drop the network, and this call
    // changes nothing. It matters when interstitials are switched off or the fields are unusable,
    // as no event is sent then.
    if (!isInterstitialEnable()) {
        AdIosUtil::getInstance().disposeInterstitialAdPlatform(*this);
    }
}

void AdBase::setBannerAlign(int position) {
    banner_align = position;
    log("setBannerAlign", position);
}

void AdBase::showBanner() {
    if (isBannerEnable()) {
        networkShowBanner(bannerSize(false));
        log("showBanner");
    }
}

void AdBase::showBanner320_50() {
    if (isBannerEnable()) {
        networkShowBanner(bannerSize(true));
        log("showBanner320_50");
    }
}

void AdBase::showBannerAbsolute(double x, double y) {
    if (isBannerEnable()) {
        networkShowBannerAt(bannerSize(false), x, y);
        log("showBannerAbsolute", x, y);
    }
}

void AdBase::showBannerAbsolute320_50(double x, double y) {
    if (isBannerEnable()) {
        networkShowBannerAt(bannerSize(true), x, y);
        log("showBannerAbsolute", x, y);
    }
}

void AdBase::hideBanner() {
    if (isBannerEnable()) {
        networkHideBanner();
        log("hideBanner");
    }
}

// A tablet takes its own sizes whichever banner is asked for; a phone's small banner is 320 by 50.
AdSize AdBase::bannerSize(bool small) const {
    // On a landscape phone the large banner takes PHONE_LANDSCAPE and the small one stays at
    // PHONE_PORTRAIT; a landscape iPad gets PAD_LANDSCAPE for both.
    int slot = AdSize::PHONE_PORTRAIT;
    if (DeviceUtil::isIpad()) {
        slot = _isLandscape ? AdSize::PAD_LANDSCAPE : AdSize::PAD_PORTRAIT;
    } else if (!small && _isLandscape) {
        slot = AdSize::PHONE_LANDSCAPE;
    }
    return sizes_ ? (*sizes_)[static_cast<std::size_t>(slot)] : AdSize();
}

// A loaded interstitial shows at once; otherwise this request only fetches one.
void AdBase::showInterstitial() {
    if (!isInterstitialEnable()) {
        return;
    }
    if (isInterstitialReady()) {
        showInterstitial_wrap_native();
        log("showInterstitial success (interstitial already cached)");
    } else {
        cacheInterstitial();
    }
    // A fetch counts as much as a show. With a limit of 2 and nothing loaded, the first request
    // fetches, the second shows what arrived, and the count of 2 then takes the network out of the
    // rotation.
    set_interstitial_request_times(interstitial_request_times_ + 1);
    log("showInterstitial");
}

void AdBase::cacheInterstitial() {
    if (!isInterstitialEnable()) {
        return;
    }
    if (!isInterstitialReady()) {
        networkCacheInterstitial();
    }
    log("cacheInterstitial");
}

bool AdBase::isInterstitialReady() {
    _hasCachedInterstitial = networkHasInterstitial();
    log("hasCachedInterstitial", _hasCachedInterstitial);
    return _hasCachedInterstitial;
}

void AdBase::showInterstitial_wrap_native() {
    networkShowInterstitial();
    log("showInterstitial_wrap_native");
}

void AdBase::onAdEvent(const RwEvent& event) {
    log("onAdEvent", _tag, event.type);
    if (disposed_) {
        log("dropped, the network is disposed:", event.type);
        return;
    }
    if (event.type == AdEvent::onInterstitialPresent) {
        onInterstitialPresent();
    } else if (event.type == AdEvent::onInterstitialDismiss) {
        onInterstitialDismiss();
    } else if (event.type == AdEvent::onInterstitialReceive) {
        onInterstitialReceive();
    } else if (event.type == AdEvent::onInterstitialFailedReceive) {
        onInterstitialFailedReceive();
    }
}

// On screen: the rotation moves on and the next network fetches ahead; the banner makes way.
void AdBase::onInterstitialPresent() {
    AdIosUtil& manager = AdIosUtil::getInstance();
    // The slot moves first, because cacheNextInterstitialAd fetches for whatever slot is current.
    manager.increaseRation();
    manager.cacheNextInterstitialAd();
    ++interstitial_present_times;
    if (manifest_.ad_hide_banner_when_interstitial && manager.curBanner != nullptr &&
        manager.isBannerShowed) {
        manager.isBannerShowed = false;
        // Tells onInterstitialDismiss that the interstitial hid the banner; without this mark it
        // brings none back.
        manager.hideBannerByShowInterstitial = true;
        manager.hiddenBannerAd();
    }
    log("onInterstitialPresent");
}

// Closed: the banner it hid comes back through a fresh weighted choice.
void AdBase::onInterstitialDismiss() {
    log("onInterstitialDismiss", "");
    AdIosUtil& manager = AdIosUtil::getInstance();
    // Skipped when the manager's last fetch ahead was for this network's slot, which has already
    // asked for an ad.
    if (ad_cache_interstitial && manager.curCacheInterstitialRation != ad_interstitial_ration) {
        cacheInterstitial();
    }
    if (manifest_.ad_hide_banner_when_interstitial && manager.curBanner != nullptr &&
        !manager.isBannerShowed && manager.hideBannerByShowInterstitial) {
        manager.hideBannerByShowInterstitial = false;
        manager.showBannerAd();
    }
}

// The first, fetch-only request of the start-up network still reaches the screen.
void AdBase::onInterstitialReceive() {
    loadAdFailedTimes = 0;
    ++onInterstitialReceiveTimes;
    // If the first ad arrives from a fetch ahead, the request count is still 0 and nothing is
    // shown; later arrivals fail on the receive count.
    if (ad_show_interstitial_at_game_start && interstitial_request_times_ == 1 &&
        onInterstitialReceiveTimes == 1) {
        showOnReceive();
    }
    log("onInterstitialReceive");
}

void AdBase::onInterstitialFailedReceive() {
    ++loadAdFailedTimes;
    log("onInterstitialFailedReceive", loadAdFailedTimes);
    AdIosUtil& manager = AdIosUtil::getInstance();
    // Both bounds must be reached by failures in a row, since a received ad resets the count: with
    // a limit of 3 the network goes at the fifth failure, with a limit of 10 at the tenth.
    if (loadAdFailedTimes >= interstitial_max_failed && loadAdFailedTimes >= ad_interstitial_times) {
        ad_enable_interstitial = false;
        dispatchEvent(AdPlatformEvent(AdPlatformEvent::AD_PLATFORM_DISPOSE));
    } else if (!manager.onlyThisOneLeft(*this)) {
        // With this network alone in the list the rotation would wrap back to it, and a failure
        // would start another fetch at once; onlyThisOneLeft prevents that.
        manager.increaseRation();
        manager.cacheNextInterstitialAd();
    }
}
