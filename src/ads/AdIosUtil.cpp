#include "ads/AdIosUtil.h"

#include "ads/model/AdManifest.h"
#include "engine/Platform.h"
#include "utils/ReflectUtil.h"

#include <string_view>

namespace {
void report(const std::vector<nlohmann::ordered_json>& call) {
    engine::Platform::current().activity.record("ad", call);
}
} // namespace

AdIosUtil& AdIosUtil::getInstance() {
    static AdIosUtil instance;
    return instance;
}

void AdIosUtil::enable(bool value) {
    _enable = value;
    report({"enable", value});
}

// Only the network names are reported: the manifest carries the networks' ids.
void AdIosUtil::init(const AdManifest& manifest) {
    _enable = manifest.ad_enable_all;
    report({"init", networkNames(manifest)});
}

void AdIosUtil::setBannerAligh(int position) {
    report({"setBannerAligh", position});
}

void AdIosUtil::showGameStartInterstitial() {
    report({"showGameStartInterstitial"});
}

void AdIosUtil::showInterstitialAd() {
    report({"showInterstitialAd"});
}

void AdIosUtil::showBannerAd(bool small) {
    report({"showBannerAd", small});
}

std::vector<std::string> AdIosUtil::networkNames(const AdManifest& manifest) {
    constexpr std::string_view prefix = INTERSTITIAL_SWITCH_PREFIX;
    const nlohmann::json properties = ReflectUtil::getPropertyList(manifest);
    std::vector<std::string> names;
    for (const auto& [name, value] : properties.items()) {
        if (name.starts_with(prefix)) {
            names.push_back(name.substr(prefix.size()));
        }
    }
    return names;
}
