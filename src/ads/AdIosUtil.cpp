/*
 * Runs the ad networks as one service. init builds adapters for the networks named in the manifest
 * and puts those that qualify into a banner list, drawn from by weight, and an interstitial list,
 * walked by slot number through curRation. Show calls pick an adapter from these lists, and the
 * adapters' events call back in to move the slot, fetch ahead or leave the rotation. The lists and
 * current pointers borrow from adapters_, which owns the adapters until the next init or
 * restoreDefaults. Show calls are recorded before the master switch is checked.
 */
#include "ads/AdIosUtil.h"

#include "ads/AdAdmob.h"
#include "ads/AdBaidu.h"
#include "ads/AdChartboost.h"
#include "ads/AdInmobi.h"
#include "ads/model/AdManifest.h"
#include "ads/model/AdPlatform.h"
#include "ads/model/AdPlatformEvent.h"
#include "engine/Platform.h"
#include "utils/ReflectUtil.h"
#include "utils/ShareUtil.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {
void report(const std::vector<nlohmann::ordered_json>& call) {
    engine::Platform::current().activity.record("ad", call);
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) {
        text += (text.empty() ? "" : ",") + name;
    }
    return text;
}

std::string namesOf(const std::vector<AdBase*>& list) {
    std::vector<std::string> names;
    for (const AdBase* adapter : list) {
        names.push_back(adapter->name());
    }
    return joined(names);
}

std::unique_ptr<AdBase> makeAdapter(const std::string& name, const AdManifest& manifest) {
    if (name == AdPlatform::ADMOB) {
        return std::make_unique<AdAdmob>(manifest);
    }
    if (name == AdPlatform::CHARTBOOST) {
        return std::make_unique<AdChartboost>(manifest);
    }
    if (name == AdPlatform::INMOBI) {
        return std::make_unique<AdInmobi>(manifest);
    }
    if (name == AdPlatform::BAIDU) {
        return std::make_unique<AdBaidu>(manifest);
    }
    return nullptr;
}

bool holds(const std::vector<AdBase*>& list, const AdBase* adapter) {
    return std::find(list.begin(), list.end(), adapter) != list.end();
}

// The order of what stays is kept, which increaseRation relies on when it takes front and back as
// the lowest and highest slot.
void drop(std::vector<AdBase*>& list, const AdBase* adapter) {
    list.erase(std::remove(list.begin(), list.end(), adapter), list.end());
}
} // namespace

AdIosUtil::AdIosUtil() = default;
AdIosUtil::~AdIosUtil() = default;
AdIosUtil& AdIosUtil::operator=(AdIosUtil&&) noexcept = default;

AdIosUtil& AdIosUtil::getInstance() {
    static AdIosUtil instance;
    return instance;
}

// The object is replaced in place, so references from getInstance stay good, but pointers to its
// adapters do not.
void AdIosUtil::restoreDefaults() {
    getInstance() = AdIosUtil();
}

// Lasts until the next init or updateManifest, which set the switch from ad_enable_all again.
void AdIosUtil::enable(bool value) {
    _enable = value;
    report({"enable", value});
}

// Only the network names are reported: the manifest carries the networks' ids.
void AdIosUtil::init(const AdManifest& record) {
    const auto names = networkNames(record);
    report({"init", names});
    // The lists and current pointers are emptied before adapters_ destroys what they point to.
    adList.clear();
    adBannerList.clear();
    adInterstitialList.clear();
    curBanner = curInterstitial = nullptr;
    adapters_.clear();
    // Kept as a pointer, so the record must stay alive for as long as the manager uses it.
    manifest = &record;
    _enable = record.ad_enable_all;
    log("platforms", joined(names));
    for (const auto& name : names) {
        if (auto adapter = makeAdapter(name, record)) {
            addAdapter(std::move(adapter));
        } else {
            log("no adapter for the network", name);
        }
    }
    const auto byWeight = [](const AdBase* a, const AdBase* b) {
        return a->ad_banner_ration < b->ad_banner_ration;
    };
    const auto bySlot = [](const AdBase* a, const AdBase* b) {
        return a->ad_interstitial_ration < b->ad_interstitial_ration;
    };
    std::stable_sort(adBannerList.begin(), adBannerList.end(), byWeight);
    std::stable_sort(adInterstitialList.begin(), adInterstitialList.end(), bySlot);
    // A slot already above 0 is kept, so a second init carries on from the old place in the
    // rotation.
    if (!adInterstitialList.empty() && curRation <= 0) {
        curRation = adInterstitialList.front()->ad_interstitial_ration;
    }
    log("banner list", namesOf(adBannerList));
    log("interstitial list", namesOf(adInterstitialList));
}

// The adapter listens for its own drop before the lists ask it anything: a limit of 0 drops it at once.
void AdIosUtil::addAdapter(std::unique_ptr<AdBase> adapter) {
    AdBase* added = adapter.get();
    adapters_.push_back(std::move(adapter));
    added->init();
    added->addEventListener(AdPlatformEvent::AD_PLATFORM_DISPOSE,
                            [this, added](const RwEvent&) { disposeInterstitialAdPlatform(*added); });
    const bool banner = added->supportedBanner();
    const bool interstitial = added->supportedInterstitial();
    if (banner) {
        adBannerList.push_back(added);
    }
    if (interstitial) {
        adInterstitialList.push_back(added);
    }
    if (banner || interstitial) {
        adList.push_back(added);
    }
}

// If two networks share a slot, the first in the list answers for it; the other can still be
// reached through firstAvailable.
AdBase* AdIosUtil::atSlot(int slot) const {
    const auto found = std::find_if(adInterstitialList.begin(), adInterstitialList.end(),
                                    [slot](const AdBase* a) { return a->ad_interstitial_ration == slot; });
    return found == adInterstitialList.end() ? nullptr : *found;
}

// Asking an adapter at its limit drops it from the rotation, so the walk goes over a copy.
AdBase* AdIosUtil::firstAvailable() {
    const std::vector<AdBase*> rotation = adInterstitialList;
    for (AdBase* adapter : rotation) {
        if (adapter->isInterstitialAvariable()) {
            return adapter;
        }
    }
    return nullptr;
}

void AdIosUtil::showInterstitialAd() {
    report({"showInterstitialAd"});
    if (!_enable) {
        return;
    }
    ++numInterstitials;
    AdBase* chosen = atSlot(curRation);
    // On the first request the slot's network is not asked here; its showInterstitial makes the
    // same check. From the second on, a network that declines is replaced by firstAvailable.
    if (numInterstitials > 1 && chosen != nullptr && !chosen->isInterstitialAvariable()) {
        chosen = nullptr;
    }
    if (chosen == nullptr) {
        chosen = firstAvailable();
    }
    if (chosen == nullptr) {
        log("所有全屏广告名额已经用完!");
        return;
    }
    // This may use up the network's limit and drop it from the lists; chosen stays valid because
    // adapters_ still owns it.
    chosen->showInterstitial();
    curInterstitial = chosen;
}

void AdIosUtil::showGameStartInterstitial() {
    report({"showGameStartInterstitial"});
    log("showGameStartInterstitial");
    if (!_enable) {
        return;
    }
    const auto found = std::find_if(adInterstitialList.begin(), adInterstitialList.end(),
                                    [](const AdBase* a) { return a->ad_show_interstitial_at_game_start; });
    if (found == adInterstitialList.end()) {
        return;
    }
    AdBase* chosen = *found;
    // The rotation jumps to this slot, so the increase on presenting moves on from here. Counting
    // the request makes the next showInterstitialAd check availability.
    curRation = chosen->ad_interstitial_ration;
    ++numInterstitials;
    chosen->showInterstitial();
    curInterstitial = chosen;
}

void AdIosUtil::cacheNextInterstitialAd() {
    report({"cacheNextInterstitialAd"});
    if (!_enable) {
        return;
    }
    AdBase* next = atSlot(curRation);
    // There is no fallback here: with no network on the slot, or one at its limit, nothing is
    // fetched ahead.
    if (next == nullptr || !next->isInterstitialAvariable()) {
        return;
    }
    log("cacheNextInterstitialAd");
    curCacheInterstitialRation = next->ad_interstitial_ration;
    next->cacheInterstitial();
}

// Past the highest slot wraps to the lowest; gaps are stepped over, a few at most, so a far slot may
// leave the current one on no network (the next request then falls back).
void AdIosUtil::increaseRation() {
    report({"increaseRation"});
    ++curRation;
    if (adInterstitialList.empty()) {
        return;
    }
    // With slots 1, 2 and 4, moving on from 4 gives 5, which is past the last, so the slot goes
    // back to 1.
    if (curRation > adInterstitialList.back()->ad_interstitial_ration) {
        curRation = adInterstitialList.front()->ad_interstitial_ration;
        return;
    }
    // With slots 1 and 3, a move from 1 gives 2, then 3, which is taken. With slots 1 and 9 the
    // two steps allowed lead from 2 to 4 and stop there, on no network.
    for (std::size_t look = 0; look < adInterstitialList.size(); ++look) {
        if (atSlot(curRation) != nullptr) {
            return;
        }
        ++curRation;
    }
}

bool AdIosUtil::onlyThisOneLeft(const AdBase& adapter) const {
    return adInterstitialList.size() == 1 && adInterstitialList.front() == &adapter;
}

// A network that still shows banners stays undisposed.
bool AdIosUtil::disposeInterstitialAdPlatform(AdBase& adapter) {
    // An adapter at its limit can get here twice, by its event and by
    // set_interstitial_request_times; the second call stops here, so the drop is recorded once.
    if (!holds(adInterstitialList, &adapter)) {
        return false;
    }
    report({"disposeInterstitialAdPlatform", adapter.name()});
    // Only the pointers go: the adapter may be in the middle of the call that led here, so it must
    // not be destroyed.
    drop(adInterstitialList, &adapter);
    drop(adList, &adapter);
    log("Remove InterstitialAdPlatform", adapter.name());
    if (!holds(adBannerList, &adapter)) {
        adapter.dispose();
    }
    return true;
}

// The small setting wins if both are set; with neither, or before init, the caller's choice
// stands.
bool AdIosUtil::smallBanner(bool small) const {
    if (manifest == nullptr) {
        return small;
    }
    if (manifest->is_scale_y_small_banner) {
        return true;
    }
    return manifest->is_scale_y_large_banner ? false : small;
}

AdBase* AdIosUtil::chooseBanner(const char* operation) {
    bannerRationTotal = 0;
    for (const AdBase* adapter : adBannerList) {
        bannerRationTotal += adapter->ad_banner_ration;
    }
    if (adBannerList.empty()) {
        return nullptr;
    }
    const double r = std::floor(engine::Platform::current().random.next() * bannerRationTotal);
    AdBase* chosen = adBannerList.back();
    double sum = 0;
    for (AdBase* adapter : adBannerList) {
        sum += adapter->ad_banner_ration;
        if (r <= sum) {
            chosen = adapter;
            break;
        }
    }
    // The outgoing network is asked to hide before its successor is shown, so that two banners do
    // not overlap; the same network chosen again is not hidden first.
    if (curBanner != nullptr && curBanner != chosen) {
        curBanner->hideBanner();
    }
    log(operation, r, chosen->ad_banner_ration, bannerRationTotal);
    return chosen;
}

void AdIosUtil::showBannerAd(bool small) {
    report({"showBannerAd", small});
    // Applied after the report, so the record holds the size the caller asked for.
    small = smallBanner(small);
    isBannerShowed = true;
    if (!_enable) {
        return;
    }
    if (AdBase* chosen = chooseBanner("showBanner")) {
        if (small) {
            chosen->showBanner320_50();
        } else {
            chosen->showBanner();
        }
        curBanner = chosen;
    }
}

void AdIosUtil::showBannerAbsolute(double x, double y, bool small) {
    report({"showBannerAbsolute", x, y, small});
    isBannerShowed = true;
    if (!_enable) {
        return;
    }
    if (AdBase* chosen = chooseBanner("showBannerAbsolute")) {
        if (small) {
            chosen->showBannerAbsolute320_50(x, y);
        } else {
            chosen->showBannerAbsolute(x, y);
        }
        curBanner = chosen;
    }
}

void AdIosUtil::hiddenBannerAd() {
    report({"hiddenBannerAd"});
    // curBanner is kept, so onInterstitialDismiss still finds it when deciding whether to bring a
    // banner back.
    if (_enable && curBanner != nullptr) {
        curBanner->hideBanner();
    }
}

void AdIosUtil::setBannerAligh(int position) {
    report({"setBannerAligh", position});
    for (AdBase* adapter : adBannerList) {
        adapter->setBannerAlign(position);
    }
}

void AdIosUtil::showMoreApps() {
    report({"showMoreApps"});
    if (_enable) {
        ShareUtil::MOREGAMES();
    }
}

void AdIosUtil::updateManifest() {
    report({"updateManifest"});
    if (manifest == nullptr) {
        return;
    }
    // manifest points at the caller's record, so this picks up values changed in it since init and
    // overrides an earlier enable().
    _enable = manifest->ad_enable_all;
    for (AdBase* adapter : adList) {
        adapter->updateManifest();
    }
}

std::vector<std::string> AdIosUtil::networkNames(const AdManifest& manifest) {
    constexpr std::string_view prefix = INTERSTITIAL_SWITCH_PREFIX;
    // A nlohmann::json object keeps its keys sorted, so the names come out in that order, which
    // also settles ties in init's stable sorts.
    const nlohmann::json properties = ReflectUtil::getPropertyList(manifest);
    std::vector<std::string> names;
    for (const auto& [name, value] : properties.items()) {
        if (name.starts_with(prefix)) {
            names.push_back(name.substr(prefix.size()));
        }
    }
    return names;
}
