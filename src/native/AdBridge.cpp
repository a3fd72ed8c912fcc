/*
 * Turns advert requests into native calls by name, and native status codes into events. A request
 * passes a support check, then a set-up that needs an id, and only then makes its own call. What
 * has been set up is remembered here and not asked of the extension. Statuses run the other way,
 * from onStatus through sends to raise, and subclasses can override these steps.
 */
#include "native/AdBridge.h"

#include "ads/model/AdEvent.h"
#include "engine/DebugOutput.h"
#include "utils/Mobile.h"

#include <charconv>

namespace {
// "468_60" as two positive whole numbers; nothing for any other text.
std::optional<AdSize> parseSize(const std::string& level) {
    // In "468_60" the separator is at index 3, so characters 0 to 2 give 468 and those from index
    // 4 give 60.
    const auto separator = level.find('_');
    if (separator == std::string::npos) {
        return std::nullopt;
    }
    int w = 0, h = 0;
    const char* text = level.data();
    const auto [wEnd, wError] = std::from_chars(text, text + separator, w);
    const auto [hEnd, hError] = std::from_chars(text + separator + 1, text + level.size(), h);
    // Each number must fill its whole part: "468_60x" stops before the end and "_60" has no first
    // number, so both are refused, as is a number too big for int.
    const bool whole = wError == std::errc() && hError == std::errc() && wEnd == text + separator &&
                       hEnd == text + level.size();
    if (!whole || w <= 0 || h <= 0) {
        return std::nullopt;
    }
    return AdSize(w, h);
}
} // namespace

// The name table is kept by reference, so it has to outlive the bridge.
AdBridge::AdBridge(std::string extensionId, const AdFunNames& names, std::string tag)
    : NativeAdExtension(std::move(extensionId), std::move(tag)), names_(names) {}

bool AdBridge::supportDevice() const {
    return (isIOS() || isAndroid()) && isOpen();
}

bool AdBridge::isAndroid() {
    return Mobile::isAndroid();
}

bool AdBridge::isIOS() {
    return Mobile::isIOS();
}

void AdBridge::setTesting(std::optional<std::string> text) {
    isTesting = text.value_or(std::string());
}

void AdBridge::setBannerKeys(const std::string& id, const std::string& key) {
    setKeys(bannerKeys_, id, key);
}

void AdBridge::setInterstitialKeys(const std::string& id, const std::string& key) {
    setKeys(interstitialKeys_, id, key);
}

void AdBridge::setMoreAppKeys(const std::string& id, const std::string& key) {
    setKeys(moreAppKeys_, id, key);
}

void AdBridge::setKeys(std::optional<Keys>& kind, const std::string& id, const std::string& key) {
    if (id.empty()) {
        log("setKeys", "an empty id is not taken");
        return;
    }
    kind = Keys(id, key);
    // The first pair set lands in all three kinds; none is empty afterwards, so a later call
    // changes its own kind only. With banner id "a" and then interstitial id "b", more apps keeps
    // "a".
    for (auto* other : {&bannerKeys_, &interstitialKeys_, &moreAppKeys_}) {
        if (!*other) {
            *other = kind;
        }
    }
}

bool AdBridge::initInterstitialOnce() {
    if (hasInterstitialInited_) {
        return true;
    }
    if (!interstitialKeys_) {
        log("initInterstitial", "no interstitial id yet");
        return false;
    }
    call(names_.initInterstitial, interstitialSetUp(*interstitialKeys_));
    // Marked done whatever the call answers, which is why callers check support first. Keys set
    // after this do not start another set-up.
    hasInterstitialInited_ = true;
    return true;
}

nlohmann::json AdBridge::testing() const {
    // Without a text, a JSON null still fills the argument's place, so the number of arguments
    // stays the same.
    return isTesting ? nlohmann::json(*isTesting) : nlohmann::json(nullptr);
}

void AdBridge::cacheInterstitial() {
    if (supportedInterstitial() && initInterstitialOnce()) {
        call(names_.cacheInterstitial, nlohmann::json::array({testing()}));
    }
}

void AdBridge::showInterstitial() {
    if (supportedInterstitial() && initInterstitialOnce()) {
        call(names_.showInterstitial, nlohmann::json::array({testing()}));
    }
}

bool AdBridge::isInterstitialReady() {
    // Asking does not start the set-up: before the first cache or show the answer is false without
    // a native call.
    if (!supportedInterstitial() || !hasInterstitialInited_) {
        return false;
    }
    return answersTrue(names_.isInterstitialReady);
}

void AdBridge::showBanner(const AdSize& size, int position) {
    if (supportedBanner() && setUpBanner(size)) {
        call(names_.showBanner, nlohmann::json::array({position, testing()}));
    }
}

void AdBridge::showBannerAbsolute(const AdSize& size, double x, double y) {
    if (supportedBanner() && setUpBanner(size)) {
        call(names_.showBannerAbsolute, nlohmann::json::array({x, y, testing()}));
    }
}

void AdBridge::hideBanner() {
    if (supportedBanner() && hasBannerInited_) {
        call(names_.hideBanner, nlohmann::json::array());
    }
}

// The native banner is rebuilt only when its size changes.
bool AdBridge::setUpBanner(const AdSize& size) {
    log("banner size", size.width, size.height);
    // Two shows at 320x50 make one initBanner call, and a show at 728x90 then makes a second. A
    // changed id goes out only with the next change of size.
    if (bannerKeys_ && !size.equals(lastBannerSize_)) {
        lastBannerSize_ = size;
        call(names_.initBanner, nlohmann::json::array({size.width, size.height, bannerKeys_->first}));
        hasBannerInited_ = true;
    }
    return hasBannerInited_;
}

void AdBridge::showLogFromNativeSide(bool flag) {
    if (supportDevice()) {
        call(names_.showLogFromNativeSide, nlohmann::json::array({flag}));
    }
}

void AdBridge::cacheInterstitialAfterDismissInterstitial(bool flag) {
    if (supportDevice()) {
        call(names_.cacheInterstitialAfterDismissInterstitial, nlohmann::json::array({flag}));
    }
}

void AdBridge::onStatus(const std::string& code, const std::string& level) {
    log("onAdHandler", code, level);
    // A native log line ends here whether or not tracing is on, so it does not become an event.
    if (code == LOGGING) {
        if (enableTrace) {
            engine::DebugOutput::trace("[" + tag() + " native]\t" + level);
        }
        return;
    }
    if (!sends(code)) {
        log("unknown status code dropped", code);
        return;
    }
    raise(code, level);
}

bool AdBridge::sends(const std::string& code) const {
    return AdEvent::isName(code);
}

void AdBridge::raise(const std::string& code, const std::string& level) {
    // Only this code has its level parsed: "468_60" goes out as width 468 and height 60, and an
    // unreadable size raises no event.
    if (code != AdEvent::onBannerReceive) {
        dispatchEvent(AdEvent(code, level));
        return;
    }
    const auto size = parseSize(level);
    if (!size) {
        log("banner size unreadable, dropped", level);
        return;
    }
    dispatchEvent(AdEvent(code, {{"width", size->width}, {"height", size->height}}));
}
