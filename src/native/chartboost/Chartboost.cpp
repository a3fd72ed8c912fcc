/*
 * Adds to AdBridge what Chartboost needs: an iOS version check, the more-apps page and its own
 * list of status codes. The inherited requests call the overridden supportDevice, so the version
 * check covers them too. More-apps requests share the interstitial's one-time set-up.
 */
#include "native/chartboost/Chartboost.h"

#include "ads/model/AdEvent.h"
#include "engine/Platform.h"
#include "native/chartboost/ChartboostFunNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {
constexpr double FIRST_SUPPORTED_IOS = 6;

// Chartboost reports its interstitials and its more-apps page only.
constexpr std::array SENT = {AdEvent::onInterstitialDismiss,
                             AdEvent::onInterstitialFailedReceive,
                             AdEvent::onInterstitialLeaveApplication,
                             AdEvent::onInterstitialPresent,
                             AdEvent::onInterstitialReceive,
                             AdEvent::onMoreAppDismiss,
                             AdEvent::onMoreAppFailedReceive,
                             AdEvent::onMoreAppLeaveApplication,
                             AdEvent::onMoreAppPresent,
                             AdEvent::onMoreAppReceive};
} // namespace

std::weak_ptr<Chartboost> Chartboost::held_;

Chartboost::Chartboost() : AdBridge(EXTENSION_ID, ChartboostFunNames, "Chartboost") {}

std::shared_ptr<Chartboost> Chartboost::getInstance() {
    return instanceOf(held_);
}

void Chartboost::dispose() {
    close();
    // Forgetting the instance makes the next getInstance open a new one, which starts without keys
    // or set-up, even if someone still holds the old one.
    held_.reset();
}

std::optional<double> Chartboost::iosVersion(const std::string& osText) {
    std::string lower = osText;
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // For "iPhone OS 5.1 iPhone3,1" the match is at index 7, and reading starts three characters
    // on, at "5.1". The number ends at the space, giving 5.1, which supportDevice refuses as below
    // 6. "OS 6.1.3" gives 6.1, as reading stops at the second point.
    const auto split = lower.find("os ");
    if (split == std::string::npos) {
        return std::nullopt;
    }
    const char* start = lower.c_str() + split + 3;
    char* end = nullptr;
    const double version = std::strtod(start, &end);
    // No number leaves end at start; strtod also accepts words such as "inf" and "nan", which the
    // finite check turns away.
    if (end == start || !std::isfinite(version)) {
        return std::nullopt;
    }
    return version;
}

// An OS text without a readable version is let through, as the comparison with no number fails.
bool Chartboost::supportDevice() const {
    if (!AdBridge::supportDevice()) {
        return false;
    }
    if (isIOS()) {
        const auto version = iosVersion(engine::Platform::current().device.os);
        if (version && *version < FIRST_SUPPORTED_IOS) {
            log("chartboost crash on ios low than ios 6,so return false");
            return false;
        }
    }
    return true;
}

void Chartboost::setTesting(std::optional<std::string> text) {
    // Unlike the base, this keeps a missing text missing, so testing() then sends null and not an
    // empty text.
    isTesting = std::move(text);
}

void Chartboost::cacheMoreApp() {
    // The interstitial keys are the ones that count here. If only more-apps keys were set, setKeys
    // has already copied them to the interstitial.
    if (supportedMoreApp() && initInterstitialOnce()) {
        call(ChartboostFunNames.cacheMoreApp, nlohmann::json::array());
    }
}

void Chartboost::showMoreApp() {
    if (supportedMoreApp() && initInterstitialOnce()) {
        call(ChartboostFunNames.showMoreApp, nlohmann::json::array());
    }
}

bool Chartboost::isMoreAppReady() {
    if (!supportedMoreApp() || !hasInterstitialInited()) {
        return false;
    }
    return answersTrue(ChartboostFunNames.isMoreAppReady);
}

void Chartboost::setAnimationsOff(bool flag) {
    // This switch and the two below go straight to call(), so they need no keys and do nothing
    // once the extension is closed.
    call(ChartboostFunNames.setAnimationsOff, nlohmann::json::array({flag}));
}

void Chartboost::displayLoadingViewForMoreApps(bool flag) {
    call(ChartboostFunNames.displayLoadingViewForMoreApps, nlohmann::json::array({flag}));
}

void Chartboost::cacheMoreAppsAfterDismissMoreApps(bool flag) {
    call(ChartboostFunNames.cacheMoreAppsAfterDismissMoreApps, nlohmann::json::array({flag}));
}

bool Chartboost::sends(const std::string& code) const {
    // The code is a std::string, so this compares characters and not pointers.
    return std::any_of(SENT.begin(), SENT.end(), [&](const char* name) { return code == name; });
}
