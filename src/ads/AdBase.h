#pragma once

#include "ads/model/AdSize.h"
#include "events/EventDispatcher.h"
#include "utils/Log.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AdManifest;

// One ad network as the ad manager sees it. It reads its group of manifest fields by its network
// name, decides whether it may show banners and interstitials, counts interstitial requests against
// the manifest's limit, and turns what its network reports into moves of the manager's rotation.
//
// - A network whose fields cannot be used (an id missing or not of the network's form, a slot,
//   limit or weight below 0 or absurdly large) qualifies for neither list; it is logged once per
//   reading of the manifest, and nothing is ever sent to it.
// - Asking whether interstitials are enabled at the request limit also asks the manager to drop the
//   network from the rotation ("ad_platform_dispose").
// - After dispose() the network's events are logged and dropped.
class AdBase : public EventDispatcher {
public:
    static constexpr int interstitial_max_failed = 5;
    // Slots, limits and weights above this come from a broken manifest.
    static constexpr int LARGEST_NUMBER = 1000000;
    using SizeTable = std::array<AdSize, AdSize::SLOTS>;

    AdBase(std::string name, const AdManifest& manifest);
    virtual ~AdBase();
    AdBase(const AdBase&) = delete;
    AdBase& operator=(const AdBase&) = delete;

    const std::string& name() const { return _tag; }
    bool supportedBanner() const { return isBannerEnable(); }
    bool supportedInterstitial() { return isInterstitialEnable(); }
    bool supportDevice() const;
    void init();
    // Re-reads the network's manifest fields and hands its ids to the network.
    void updateManifest();
    void dispose();
    bool disposed() const { return disposed_; }

    bool isBannerEnable() const;
    bool isInterstitialEnable();
    bool isInterstitialAvariable() { return isInterstitialEnable(); }

    void setBannerAlign(int position);
    void showBanner();
    void showBanner320_50();
    void showBannerAbsolute(double x, double y);
    void showBannerAbsolute320_50(double x, double y);
    void hideBanner();

    void showInterstitial();
    // Fetches only when none is ready.
    void cacheInterstitial();
    // Asks the network, and remembers the answer.
    bool isInterstitialReady();
    void showInterstitial_wrap_native();

    int interstitial_request_times() const { return interstitial_request_times_; }
    // Also drops the network from the rotation when that ends its interstitials.
    void set_interstitial_request_times(int times);

    bool ad_enable_interstitial = false;
    bool ad_enable_banner = false;
    bool ad_show_interstitial_at_game_start = false;
    bool ad_cache_interstitial = false;
    std::string ad_id1;
    std::string ad_id2;
    int ad_interstitial_ration = -1;
    int ad_interstitial_times = -1;
    int ad_banner_ration = -1;
    int banner_align = 0;
    int interstitial_present_times = 0;
    int onInterstitialReceiveTimes = 0;
    int loadAdFailedTimes = 0;

protected:
    // Listens to the network's events from _init() on; the adapter's constructor gives its source.
    void setEventSource(std::shared_ptr<EventDispatcher> source) { eventSource_ = std::move(source); }
    virtual void _init();
    const AdManifest& manifest() const { return manifest_; }

    // Fields of the network's own beyond the nine every network has, read after those.
    virtual void readNetworkFields() {}
    // Hands the ids to the network; only called with usable fields.
    virtual void passIds() = 0;

    // The network side of each adapter.
    virtual bool networkHasInterstitial() = 0;
    virtual void networkCacheInterstitial() = 0;
    virtual void networkShowInterstitial() = 0;
    virtual void networkShowBanner(const AdSize&) {}
    virtual void networkShowBannerAt(const AdSize&, double, double) {}
    virtual void networkHideBanner() {}
    // A network with banners has a size table; none means no banners.
    virtual std::optional<SizeTable> bannerSizes() const = 0;
    // Whether the ids the network is given have its form.
    virtual bool idsHaveForm() const = 0;
    // The start-up interstitial, shown as soon as it has loaded.
    virtual void showOnReceive() { showInterstitial_wrap_native(); }

    // The whole id matches the pattern.
    static bool hasForm(const std::string& id, const char* pattern);
    // Whether the network's fields can be used; the adapters pass ids on only then.
    bool usable() const { return usable_; }

    template <typename... Values> void log(const Values&... values) const { Log::tagged(_tag, values...); }

    bool _initedOk = false;
    bool _isLandscape = true;
    bool _hasCachedInterstitial = false;

private:
    void readManifestFields();
    std::optional<std::string> unusableBecause() const;
    void onAdEvent(const RwEvent& event);
    void onInterstitialPresent();
    void onInterstitialDismiss();
    void onInterstitialReceive();
    void onInterstitialFailedReceive();
    AdSize bannerSize(bool small) const;
    void stopListening();

    std::string _tag;
    const AdManifest& manifest_;
    std::shared_ptr<EventDispatcher> eventSource_;
    std::vector<EventDispatcher::ListenerId> listeners_;
    std::optional<SizeTable> sizes_;
    int interstitial_request_times_ = 0;
    bool usable_ = false;
    bool disposed_ = false;
};
