/*
 * Loads the ad settings in two stages and starts the ads from the result. initialize() fills the
 * shared manifest at once from the stored download or the built-in defaults, then requests the
 * server's copy from an address built out of that manifest. Each outcome of the request ends in
 * initAdManager(), which switches the ads on or off and may show the first interstitial and
 * banner. A good download is also stored for the next start and can start the promotion strip.
 * Callbacks that use the loader hold a weak token, because they can fire after it is destroyed.
 */
#include "utils/ManifestUtil_IOS.h"

#include "ads/AdIosUtil.h"
#include "ads/model/AdManifest.h"
#include "ads/model/AdManifest_china.h"
#include "ads/model/AdPosition.h"
#include "app/Root.h"
#include "engine/Platform.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "model/dialog/MyDialogForIosAndAndroid.h"
#include "model/promotion/PromotionUtil_IOS.h"
#include "utils/Delay.h"
#include "utils/JsonText.h"
#include "utils/LocationUtil.h"
#include "utils/Log.h"
#include "utils/ReflectUtil.h"
#include "utils/ShareUtil.h"
#include "utils/StoreUtil.h"

bool ManifestUtil_IOS::isAlreadyShowPromotion = false;

namespace {
// The defaults pass through the same merge as a received text, so every field is copied.
std::string builtInDefaults() {
    const nlohmann::json defaults = LocationUtil::isLocatedInChina()
                                        ? ReflectUtil::getPropertyList(AdManifest_china())
                                        : ReflectUtil::getPropertyList(AdManifest());
    return defaults.dump();
}

// The base and the path with exactly one '/' between them, whether or not the base ends in one.
std::string joined(const std::string& base, const std::string& path) {
    // Cuts all trailing slashes before adding one: "base" and "base//" with "x" both give
    // "base/x". An empty base, or one of slashes alone, gives "/x".
    const std::size_t last = base.find_last_not_of('/');
    return (last == std::string::npos ? std::string() : base.substr(0, last + 1)) + "/" + path;
}

// A root that does not exist yet counts as a splash that is gone, so callers must still test root
// before using it.
bool splashIsGone() {
    return LibConsts::root == nullptr || LibConsts::root->splash == nullptr;
}
} // namespace

// Defined here, where AdManifest and PromotionUtil_IOS are complete types; the header only
// declares them, and destroying the unique_ptr needs the full type.
ManifestUtil_IOS::ManifestUtil_IOS() = default;

ManifestUtil_IOS::~ManifestUtil_IOS() {
    // The registry holds a plain pointer that would dangle once promotion_ is freed. A strip
    // registered by someone else is left alone.
    if (LibConsts::promotion == promotion_.get()) {
        LibConsts::promotion = nullptr;
    }
}

void ManifestUtil_IOS::initialize(const std::string&) {
    if (!LibConsts::manifest) {
        LibConsts::manifest = std::make_shared<AdManifest>();
    }
    // Shared with the registry, not copied, so a later merge is seen by everyone who reads
    // LibConsts::manifest.
    manifest_ = LibConsts::manifest;
    Log::traced("updateAdManifest from embed data");
    // Must come before the download, whose address is built from the manifest_url merged here.
    mergeStartCopy();
    download(downloadUrl(*manifest_));
}

// A stored copy that is not a JSON object counts as absent, so it cannot keep the defaults out.
void ManifestUtil_IOS::mergeStartCopy() {
    const nlohmann::json stored = StoreUtil::getProperty(LibConsts::SHARED_OBJECT_NAME, GAME_AD_MANIFEST);
    // The order matters: get_ref throws on a value that is not a string, and mergeText runs last
    // because it changes the manifest.
    const bool usable = stored.is_string() && !stored.get_ref<const std::string&>().empty() &&
                        manifest_->mergeText(stored.get<std::string>());
    if (usable) {
        Log::traced("updateAdManifest from local store");
    } else {
        manifest_->mergeText(builtInDefaults());
    }
}

std::string ManifestUtil_IOS::downloadUrl(const AdManifest& manifest) {
    const std::string folder =
        LibConsts::isIOS ? "ios/config/" + GameURLs::APPLE_APP_ID : "android/config/" + GameURLs::PLAY_APP_ID;
    const char* suffix = LocationUtil::isLocatedInChina() ? "_china.manifest.json" : ".manifest.json";
    // With manifest_url "base/" and app id "x", Android gives
    // "base/android/config/x.manifest.json", or "base/android/config/x_china.manifest.json" when
    // the language is "zh-CN".
    return joined(manifest.manifest_url, folder + suffix);
}

void ManifestUtil_IOS::download(const std::string& url) {
    // Held weakly, so a pending request does not keep the token alive; it expires together with
    // the loader.
    const std::weak_ptr<bool> alive = alive_;
    auto whileAlive = [alive](auto handle) {
        return [alive, handle](const std::string& text) {
            // Tested before handle runs, because handle uses the captured loader pointer.
            if (!alive.expired()) {
                handle(text);
            }
        };
    };
    engine::Platform::current().http.get(
        url,
        {whileAlive([this](const std::string& body) { onDownloaded(body); }),
         whileAlive([this](const std::string& text) { onDownloadFailed("ioErrorHandler: ", text); }),
         whileAlive([this](const std::string& text) { onDownloadFailed("securityErrorHandler: ", text); })});
}

// A body that is too long or not a JSON object is a failed download: it is neither merged nor stored.
void ManifestUtil_IOS::onDownloaded(const std::string& body) {
    if (std::string reason; !JsonText::downloadShortEnough(body, reason)) {
        onDownloadFailed("updateAdManifest ", reason);
        return;
    }
    if (!manifest_->mergeText(body)) {
        LibConsts::setLoadMinifestOk(false);
        initAdManager();
        return;
    }
    Log::traced("updateAdManifest when load from server");
    // The body is stored as received and only after it merged, so a bad download cannot replace a
    // good stored copy.
    StoreUtil::setProperty(LibConsts::SHARED_OBJECT_NAME, GAME_AD_MANIFEST, body);
    LibConsts::setLoadMinifestOk(true);
    initAdManager();
    // Reached only after a successful download; when it fails, the strip is not started, whatever
    // the start copy says.
    if (manifest_->promotion_enable) {
        startPromotionStrip();
    }
}

void ManifestUtil_IOS::onDownloadFailed(const std::string& heading, const std::string& message) {
    LibConsts::setLoadMinifestOk(false);
    Log::error(heading + message);
    // The ads still start after a failure, using the settings merged at start-up.
    initAdManager();
}

void ManifestUtil_IOS::initAdManager() {
    AdIosUtil& ads = AdIosUtil::getInstance();
    ads.enable(manifest_->ad_enable_all);
    if (!manifest_->ad_enable_all) {
        return;
    }
    ads.init(*manifest_);
    ads.setBannerAligh(AdPosition::BOTTOM_CENTER);
    // This return also skips the banner block below, so the banner flag counts only when the start
    // interstitial is on.
    if (!manifest_->is_show_interstitial_on_start) {
        return;
    }
    ads.showGameStartInterstitial();
    if (manifest_->is_show_banner_on_game_view) {
        showBannerWhenSplashIsGone();
        // The repeat captures nothing and so does not depend on this loader's lifetime. It asks
        // for the banner once a minute and skips a turn while the app is not active.
        engine::Platform::current().scheduler.setInterval(BANNER_REPEAT_MS, [] {
            if (LibConsts::isActvated) {
                AdIosUtil::getInstance().showBannerAd();
            }
        });
    }
}

// While the splash shows, its end brings the banner and the promotion prompt instead.
void ManifestUtil_IOS::showBannerWhenSplashIsGone() {
    if (!splashIsGone()) {
        return;
    }
    // The registry's scale and the root's own scale are set together so that they agree.
    LibConsts::SCALE_Y = LibConsts::SCALE_Y_DEFAULT;
    if (LibConsts::root != nullptr) {
        LibConsts::root->scaleY = LibConsts::SCALE_Y;
    }
    AdIosUtil::getInstance().showBannerAd();
    if (manifest_->is_show_promotion_on_start) {
        tryPromotion();
    }
}

void ManifestUtil_IOS::startPromotionStrip() {
    // A strip already registered is reused, and promotion_ then stays empty, so the destructor
    // does not clear the other owner's pointer.
    if (LibConsts::promotion == nullptr) {
        promotion_ = std::make_unique<PromotionUtil_IOS>();
        LibConsts::promotion = promotion_.get();
    }
    LibConsts::promotion->initialize();
    if (splashIsGone()) {
        LibConsts::promotion->show_topCenter();
    }
}

void ManifestUtil_IOS::tryPromotion(bool force) {
    if (!force && isAlreadyShowPromotion) {
        return;
    }
    Log::traced("tryPromotion");
    // Set before the dialog opens, so another unforced call returns at once, even while the player
    // has not answered.
    isAlreadyShowPromotion = true;
    const std::weak_ptr<bool> alive = alive_;
    const ShareUtil::DialogTexts texts = ShareUtil::sequelTexts();
    MyDialogForIosAndAndroid::getInstance().showAlert(texts.title, texts.message, {"No", "Yes"},
                                                      {[this, alive] {
                                                           if (!alive.expired()) {
                                                               onPromotionDeclined();
                                                           }
                                                       },
                                                       [this, alive] {
                                                           if (!alive.expired()) {
                                                               ShareUtil::gotoMarket(
                                                                   manifest_->promotion_app);
                                                           }
                                                       }});
}

// Forced, the prompt comes back after each "No" until the player says "Yes".
void ManifestUtil_IOS::onPromotionDeclined() {
    // Read when the player answers, so a manifest merged while the dialog was open already counts.
    if (!manifest_->is_show_promotion_on_start || !manifest_->is_force_user_promotion) {
        return;
    }
    const std::weak_ptr<bool> alive = alive_;
    Delay::doIt(PROMOTION_REPEAT_MS, [this, alive] {
        // Checked again, as the loader may have been destroyed during the half-second delay.
        if (!alive.expired()) {
            tryPromotion(true);
        }
    });
}
