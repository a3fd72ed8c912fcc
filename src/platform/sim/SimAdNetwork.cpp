/*
 * Turns native calls into simulated advert work: call() looks the function up in the vocabulary
 * and switches on the action found. Loading goes through later(), which hands a finish step to the
 * scheduler; that step draws the fill result, updates the flags and posts a status event.
 * Full-screen adverts and banners keep separate state, but both appear on the shared SimAdScreen
 * under this network's id. Fetches are numbered, so a finish step that events have overtaken
 * changes nothing. An id must be set before a fetch can start, and a banner needs a size as well.
 */
#include "platform/sim/SimAdNetwork.h"

#include "engine/DebugOutput.h"

namespace platform {

namespace {

constexpr double LONGEST_FETCH_MS = 60000;
constexpr const char* HIDDEN = "(hidden)";

using Action = SimAdNetwork::Action;

// A missing argument, one of another type or args that are not an array gives an empty string, so
// a malformed call ends up like one made without an id.
std::string textAt(const nlohmann::json& args, std::size_t index) {
    return args.is_array() && index < args.size() && args[index].is_string() ? args[index].get<std::string>()
                                                                             : std::string();
}

double numberAt(const nlohmann::json& args, std::size_t index) {
    return args.is_array() && index < args.size() && args[index].is_number() ? args[index].get<double>() : 0;
}

// The fraction is cut off, not rounded: 320.7 becomes 320. A missing number is 0.
int wholeAt(const nlohmann::json& args, std::size_t index) {
    return static_cast<int>(numberAt(args, index));
}

// AdMob and InMobi share their functions' shapes under their own prefixes.
SimAdNetwork::Vocabulary bannerNetwork(const std::string& id, const std::string& label,
                                       const std::string& prefix) {
    // The prefix joins the name with no separator, so "admob" gives "admobInitBanner". Lookup is
    // by exact spelling, case included.
    return {id,
            label,
            {{prefix + "InitInterstitial", Action::InitInterstitial},
             {prefix + "CacheInterstitial", Action::CacheInterstitial},
             {prefix + "ShowInterstitial", Action::ShowInterstitial},
             {prefix + "IsInterstitialReady", Action::IsInterstitialReady},
             {prefix + "InitBanner", Action::InitBanner},
             {prefix + "ShowBanner", Action::ShowBanner},
             {prefix + "ShowBannerAbsolute", Action::ShowBannerAbsolute},
             {prefix + "HideBanner", Action::HideBanner}}};
}

std::optional<double> numberSetting(const nlohmann::json& settings, const char* key, double lowest,
                                    double highest) {
    // This check must come before the lookup below: operator[] on a const json object may not be
    // given a key that is absent.
    if (!settings.is_object() || !settings.contains(key)) {
        return std::nullopt;
    }
    const nlohmann::json& value = settings[key];
    // Both ends of the range are allowed, so a fill rate of exactly 0 or 1 is accepted.
    if (!value.is_number() || value.get<double>() < lowest || value.get<double>() > highest) {
        engine::DebugOutput::write(std::string("Error Log:\tsetting ") + key + " is not a number from " +
                                   std::to_string(lowest) + " to " + std::to_string(highest) +
                                   "; the default stays ");
        return std::nullopt;
    }
    return value.get<double>();
}

} // namespace

// The id is also the key for the network's card and banner on the screen, so two networks sharing
// a screen need different ids. Only functions listed here have an effect; adding one means mapping
// it to an Action that reads its arguments in the same order.
std::vector<SimAdNetwork::Vocabulary> SimAdNetwork::vocabularies() {
    return {bannerNetwork("com.rw.ane.ad.admob", "AdMob", "admob"),
            bannerNetwork("com.rw.ane.ad.inmobi", "InMobi", "inmobi"),
            {"com.rw.ane.ad.chartboost",
             "Chartboost",
             {{"initInterstitial", Action::InitInterstitial},
              {"cacheInterstitial", Action::CacheInterstitial},
              {"showInterstitial", Action::ShowInterstitial},
              {"isInterstitialReady", Action::IsInterstitialReady},
              {"cacheMoreApp", Action::CacheMoreApp},
              {"showMoreApp", Action::ShowMoreApp},
              {"isMoreAppReady", Action::IsMoreAppReady}}},
            {"com.rw.ane.ad.baidu",
             "Baidu",
             {{"baiduSetKeys", Action::SetKeys},
              {"baiduLoadInterstitial", Action::CacheInterstitial},
              {"baiduShowInterstitial", Action::ShowInterstitial},
              {"baiduIsInterstitialReady", Action::IsInterstitialReady},
              {"baiduShowBanner", Action::ShowSizedBanner},
              {"baiduShowBannerAt", Action::ShowSizedBannerAt},
              {"baiduHideBanner", Action::HideBanner}}}};
}

SimAdNetwork::Settings SimAdNetwork::Settings::from(const nlohmann::json& settings,
                                                    const engine::DeviceFacts& device, std::uint64_t seed) {
    Settings chosen;
    chosen.fillRate = numberSetting(settings, "sim_ad_fill_rate", 0, 1).value_or(chosen.fillRate);
    chosen.fetchMs = numberSetting(settings, "sim_ad_fetch_ms", 0, LONGEST_FETCH_MS).value_or(chosen.fetchMs);
    chosen.seed = seed;
    chosen.screenWidth = device.screenWidth;
    chosen.screenHeight = device.screenHeight;
    return chosen;
}

// The scheduler, random source and screen are kept by reference; the screen must outlive the
// network, whose destructor still uses it.
SimAdNetwork::SimAdNetwork(Vocabulary vocabulary, const Settings& settings, engine::Scheduler& scheduler,
                           engine::Random& random, SimAdScreen& screen, Post post)
    : vocabulary_(std::move(vocabulary)), settings_(settings), scheduler_(scheduler), random_(random),
      screen_(screen), post_(std::move(post)) {}

// The card's close handler holds a pointer to this network, so the card has to go before the
// network does. Pending timers are covered by alive_ instead.
SimAdNetwork::~SimAdNetwork() {
    screen_.removeCard(id());
    screen_.hideBanner(id());
}

nlohmann::json SimAdNetwork::call(const std::string& function, const nlohmann::json& args) {
    const auto found = vocabulary_.functions.find(function);
    if (found == vocabulary_.functions.end()) {
        return nullptr;
    }
    switch (found->second) {
    case Action::SetKeys:
        // One key serves both kinds of advert, because the vocabulary with this action has no
        // separate init functions.
        adId_ = bannerId_ = textAt(args, 0);
        break;
    case Action::InitInterstitial:
        adId_ = textAt(args, 0);
        break;
    case Action::CacheInterstitial:
        fetch(interstitial_);
        break;
    case Action::ShowInterstitial:
        show(interstitial_);
        break;
    case Action::IsInterstitialReady:
        return interstitial_.ready;
    case Action::CacheMoreApp:
        fetch(moreApps_);
        break;
    case Action::ShowMoreApp:
        show(moreApps_);
        break;
    case Action::IsMoreAppReady:
        return moreApps_.ready;
    case Action::InitBanner:
        // Width and height come first and the id third; setBannerSize reads the first two.
        bannerId_ = textAt(args, 2);
        setBannerSize(args);
        break;
    case Action::ShowBanner:
        // The zero width and height are filled in by placeBanner from the stored size. A missing
        // position reads as 0, which the screen treats as 8, bottom centre.
        placeBanner({vocabulary_.label, 0, 0, wholeAt(args, 0), std::nullopt});
        break;
    case Action::ShowBannerAbsolute:
        placeBanner({vocabulary_.label, 0, 0, 0, engine::Point{numberAt(args, 0), numberAt(args, 1)}});
        break;
    case Action::ShowSizedBanner:
        setBannerSize(args);
        placeBanner({vocabulary_.label, 0, 0, 8, std::nullopt});
        break;
    case Action::ShowSizedBannerAt:
        setBannerSize(args);
        // Arguments 0 and 1 are the size, 2 and 3 the point; with a point given, the position is
        // not used.
        placeBanner({vocabulary_.label, 0, 0, 0, engine::Point{numberAt(args, 2), numberAt(args, 3)}});
        break;
    case Action::HideBanner:
        hideBanner();
        break;
    }
    return nullptr;
}

nlohmann::json SimAdNetwork::shown(const std::string& function, const nlohmann::json& args) const {
    const auto found = vocabulary_.functions.find(function);
    if (found == vocabulary_.functions.end() || !args.is_array()) {
        return args;
    }
    // Masking is done on a copy, so the arguments passed to call() keep their real values.
    nlohmann::json visible = args;
    switch (found->second) {
    case Action::SetKeys:
    case Action::InitInterstitial:
        for (auto& arg : visible) {
            arg = HIDDEN;
        }
        break;
    case Action::InitBanner:
        // Just the id is masked; width and height stay readable.
        if (visible.size() > 2) {
            visible[2] = HIDDEN;
        }
        break;
    default:
        break;
    }
    return visible;
}

void SimAdNetwork::injected(const std::string& code) {
    for (Advert* advert : {&interstitial_, &moreApps_}) {
        const std::string prefix = advert->prefix;
        // Ignored unless this advert is showing, since the two adverts share one card slot under
        // the same id. removeCard skips the close handler, so no second dismissal is posted.
        if (code == prefix + "Dismiss" && advert->showing) {
            advert->showing = false;
            screen_.removeCard(id());
        } else if (code == prefix + "Receive" || code == prefix + "FailedReceive") {
            advert->ready = code == prefix + "Receive";
            advert->loading = false;
            // Moving the number on cancels the pending timer. Say fetch 1 is waiting when a
            // receive arrives: the count becomes 2, a later fetch is 3, and timer 1 no longer
            // matches even though loading is true again.
            ++advert->fetches;
        }
    }
}

// Takes one random number per fetch that counts; overtaken fetches return before reaching this, so
// they do not shift the sequence.
bool SimAdNetwork::filled() {
    return random_.next() < settings_.fillRate;
}

// Work the device does later, on the main thread; dropped once the network is gone.
void SimAdNetwork::later(std::function<void()> work) {
    // The work holds a bare pointer to the network. The weak pointer expires with alive_, so a
    // timer that fires after destruction does nothing.
    const std::weak_ptr<bool> alive = alive_;
    scheduler_.setTimeout(settings_.fetchMs, [alive, work = std::move(work)] {
        if (!alive.expired()) {
            work();
        }
    });
}

void SimAdNetwork::fetch(Advert& advert) {
    // Repeated cache calls are absorbed without a report: one load at a time, and none while an
    // unshown advert is ready.
    if (advert.loading || advert.ready) {
        return;
    }
    // Reported at once, without the fetch delay, and loading stays false so a call after the id is
    // set can try again.
    if (adId_.empty()) {
        post_(std::string(advert.prefix) + "FailedReceive", "no ad id");
        return;
    }
    advert.loading = true;
    const std::uint64_t fetch = ++advert.fetches;
    later([this, &advert, fetch] { finishFetch(advert, fetch); });
}

void SimAdNetwork::finishFetch(Advert& advert, std::uint64_t fetch) {
    if (!advert.loading || advert.fetches != fetch) {
        return;
    }
    // Both flags are settled before posting, so a host that calls straight back in sees the
    // finished state.
    advert.loading = false;
    advert.ready = filled();
    if (advert.ready) {
        post_(std::string(advert.prefix) + "Receive", "");
    } else {
        post_(std::string(advert.prefix) + "FailedReceive", "no fill");
    }
}

void SimAdNetwork::show(Advert& advert) {
    if (!advert.ready) {
        post_("LOGGING", "nothing loaded to show");
        return;
    }
    // Showing uses the advert up; it must be fetched again before the next show. Clearing ready
    // here also lets that fetch start while the card is still open.
    advert.ready = false;
    advert.showing = true;
    screen_.showCard(id(), vocabulary_.label, advert.headline, [this, &advert] { dismiss(advert); });
    post_(std::string(advert.prefix) + "Present", "");
}

// Runs as the card's close handler, after the screen has already taken the card down.
void SimAdNetwork::dismiss(Advert& advert) {
    advert.showing = false;
    post_(std::string(advert.prefix) + "Dismiss", "");
}

// A new size is a new banner view: it loads again.
void SimAdNetwork::setBannerSize(const nlohmann::json& args) {
    const std::pair<int, int> size{wholeAt(args, 0), wholeAt(args, 1)};
    // Asking for the same size again keeps the loaded banner and any load under way.
    if (bannerSize_ == size) {
        return;
    }
    bannerSize_ = size;
    // Clearing the loading flag abandons a pending fetch of the old size: its timer finds the flag
    // false, or a newer number if another load has begun.
    bannerLoaded_ = bannerLoading_ = false;
    screen_.hideBanner(id());
}

void SimAdNetwork::placeBanner(SimAdScreen::Banner placement) {
    if (!bannerSize_ || bannerId_.empty()) {
        post_("LOGGING", "no banner set up");
        return;
    }
    placement.width = bannerSize_->first;
    placement.height = bannerSize_->second;
    // Stored even while loading, so when several placements arrive during one fetch the last one
    // is used.
    wantedBanner_ = placement;
    if (bannerLoaded_) {
        screen_.showBanner(id(), placement);
        return;
    }
    if (!bannerLoading_) {
        bannerLoading_ = true;
        const std::uint64_t fetch = ++bannerFetches_;
        later([this, fetch] { finishBannerFetch(fetch); });
    }
}

void SimAdNetwork::finishBannerFetch(std::uint64_t fetch) {
    // If the size changes during fetch 1 and a placement starts fetch 2, timer 1 finds loading
    // true but 1 is not 2, and leaves the new load alone.
    if (!bannerLoading_ || fetch != bannerFetches_) {
        return;
    }
    bannerLoading_ = false;
    // Neither flag is set after a failure, so the next placement starts a fresh fetch.
    if (!filled()) {
        post_("onBannerFailedReceive", "no fill");
        return;
    }
    bannerLoaded_ = true;
    // Empty when the banner was hidden during the load. It still counts as loaded, so the next
    // placement shows it without a fetch.
    if (wantedBanner_) {
        screen_.showBanner(id(), *wantedBanner_);
    }
    // The level carries the size in the units the caller gave, such as "320_50".
    post_("onBannerReceive", std::to_string(bannerSize_->first) + "_" + std::to_string(bannerSize_->second));
}

void SimAdNetwork::hideBanner() {
    // Forgetting the placement keeps a load still under way from bringing the banner back.
    wantedBanner_.reset();
    screen_.hideBanner(id());
}

} // namespace platform
