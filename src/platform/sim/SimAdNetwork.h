#pragma once

#include "engine/DeviceFacts.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "platform/sim/SimAdScreen.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// One stand-in ad network behind a native extension id, behaving as an ad SDK would: a fetch
// completes after a delay, filled or not by the fill rate; a show puts its advert card above the
// stage and reports it, closing the card reports the dismissal; a banner loads once per size and
// shows at its alignment or point; readiness answers what is loaded. Reports go out as status
// events (code, level) through the host. Nothing is fetched without an id.
class SimAdNetwork {
public:
    enum class Action {
        SetKeys,
        InitInterstitial,
        CacheInterstitial,
        ShowInterstitial,
        IsInterstitialReady,
        CacheMoreApp,
        ShowMoreApp,
        IsMoreAppReady,
        InitBanner,
        ShowBanner,
        ShowBannerAbsolute,
        ShowSizedBanner,
        ShowSizedBannerAt,
        HideBanner,
    };
    // The extension's own function names.
    struct Vocabulary {
        std::string id;
        std::string label;
        std::map<std::string, Action> functions;
    };
    struct Settings {
        double fillRate = 0.9;
        double fetchMs = 1500;
        std::uint64_t seed = 1;
        int screenWidth = 600;
        int screenHeight = 480;

        // From the settings file's "sim_ad_fill_rate" (0 to 1) and "sim_ad_fetch_ms" (0 to 60000);
        // a value out of range or of another type is logged and the default kept.
        static Settings from(const nlohmann::json& settings, const engine::DeviceFacts& device,
                             std::uint64_t seed);
    };
    using Post = std::function<void(const std::string& code, const std::string& level)>;

    // The AdMob, InMobi, Chartboost and Baidu extensions.
    static std::vector<Vocabulary> vocabularies();

    SimAdNetwork(Vocabulary vocabulary, const Settings& settings, engine::Scheduler& scheduler,
                 engine::Random& random, SimAdScreen& screen, Post post);
    ~SimAdNetwork();
    SimAdNetwork(const SimAdNetwork&) = delete;
    SimAdNetwork& operator=(const SimAdNetwork&) = delete;

    const std::string& id() const { return vocabulary_.id; }
    // The answer to a native call; null for a function it does not act on.
    nlohmann::json call(const std::string& function, const nlohmann::json& args);
    // The arguments as a record may show them: the ids and signatures are hidden.
    nlohmann::json shown(const std::string& function, const nlohmann::json& args) const;
    // A status event that came from outside: the network's state follows it (a dismissal takes the
    // card down, a receive makes the advert ready, a failed receive drops it).
    void injected(const std::string& code);

private:
    // The next advert may load while one is on screen.
    struct Advert {
        const char* prefix; // "onInterstitial" or "onMoreApp"
        const char* headline;
        bool loading = false;
        bool ready = false;
        bool showing = false;
        std::uint64_t fetches = 0;
    };

    void fetch(Advert& advert);
    void finishFetch(Advert& advert, std::uint64_t fetch);
    void show(Advert& advert);
    void dismiss(Advert& advert);
    void setBannerSize(const nlohmann::json& args);
    void placeBanner(SimAdScreen::Banner placement);
    void finishBannerFetch(std::uint64_t fetch);
    void hideBanner();
    void later(std::function<void()> work);
    bool filled();

    Vocabulary vocabulary_;
    Settings settings_;
    engine::Scheduler& scheduler_;
    engine::Random& random_;
    SimAdScreen& screen_;
    Post post_;
    std::string adId_;
    Advert interstitial_{"onInterstitial", "Tessamor Rooms: the next escape"};
    Advert moreApps_{"onMoreApp", "More games from Tessamor"};
    std::optional<std::pair<int, int>> bannerSize_;
    std::string bannerId_;
    bool bannerLoaded_ = false;
    bool bannerLoading_ = false;
    std::uint64_t bannerFetches_ = 0;
    std::optional<SimAdScreen::Banner> wantedBanner_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform
