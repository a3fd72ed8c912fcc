/*
 * Starts the app and follows it in and out of the foreground. construct records the platform facts
 * in LibConsts, starts the manifest, puts up the splash, sets up the services and opens the
 * analytics session. After the splash time a delayed call removes the splash and may show the
 * promotion. The lifecycle handlers share m_lastDeactiveTime, by which a long enough absence
 * brings an interstitial on return.
 */
#include "app/Root.h"

#include "ads/AdIosUtil.h"
#include "ads/model/AdManifest.h"
#include "controller/manager/KeyboardManager.h"
#include "debug/MovieMonitor.h"
#include "engine/Platform.h"
#include "model/LibConsts.h"
#include "model/flurry/GameFlurry.h"
#include "utils/Delay.h"
#include "utils/DeviceUtil.h"
#include "utils/Log.h"
#include "utils/ManifestUtil_IOS.h"
#include "utils/Mobile.h"
#include "utils/RateUtil.h"
#include "utils/ShareUtil.h"

#include <vector>

Root::Root(const engine::Symbol& symbol, engine::SymbolLibrary* library) : engine::Clip(symbol, library) {}

Root::~Root() = default;

// These services keep their state in statics and singletons, so it would outlast this clip if it
// were not put back here.
void Root::restoreServiceDefaults() {
    AdIosUtil::restoreDefaults();
    GameFlurry::restoreDefaults();
    KeyboardManager::getInstance().restoreDefaults();
    RateUtil::restoreDefaults();
    ShareUtil::restoreDefaults();
    ManifestUtil_IOS::isAlreadyShowPromotion = false;
}

void Root::construct() {
    auto& platform = engine::Platform::current();
    platform.stage->align = "TL";
    platform.stage->scaleMode = "exactFit";
    LibConsts::isIOS = Mobile::isIOS();
    // isIOS must be set by now; removeSplash reads it again later. The manifest object must also
    // exist before removeSplash runs, as that calls tryPromotion on it.
    if (LibConsts::isIOS) {
        readTabletFact();
    }
    readOsVersion();
    manifest = std::make_unique<ManifestUtil_IOS>();
    manifest->initialize("");
    showSplash();
    initialize();
    GameFlurry::startSession();
}

void Root::readTabletFact() {
    const auto& device = engine::Platform::current().device;
    const double w = device.fullScreenWidth, h = device.fullScreenHeight;
    // Short side over long side when the screen is turned as isLandscape says: 768 by 1024 in
    // portrait gives 0.75.
    const double ratio = LibConsts::isLandscape ? h / w : w / h;
    LibConsts::isTablet = ratio == LibConsts::IOS_IPAD_RATE;
}

// Read on every platform; only an Apple text names a version.
void Root::readOsVersion() {
    const std::vector<std::string> parts = DeviceUtil::osWords();
    if (parts.size() >= 3 && parts[0] == "iPhone" && parts[1] == "OS") {
        LibConsts::os_version = parts[2];
        const char first = LibConsts::os_version.empty() ? '0' : LibConsts::os_version[0];
        // With the words iPhone, OS and 8.1 the version is "8.1", and its first character, 8, sets
        // the flag.
        LibConsts::isIOS7 = first >= '7' && first <= '9';
    }
    Log::traced("os_version", LibConsts::os_version);
}

void Root::showSplash() {
    auto& platform = engine::Platform::current();
    // The splash is optional: without the symbol the pointer stays null and removeSplash skips its
    // first step.
    if (!platform.symbols.has("Splash")) {
        return;
    }
    splash = platform.symbols.create("Splash");
    addChild(splash);
}

void Root::initialize() {
    auto& platform = engine::Platform::current();
    ShareUtil::init();
    KeyboardManager::getInstance().initialize();
    RateUtil::init();
    platform.lifecycle.onActivate([this] { onActivate(); });
    platform.lifecycle.onDeactivate([this] { onDeactivate(); });
    platform.sound.setAmbientMode();
    Delay::doIt(LibConsts::SPLASH_TIME, [this] { removeSplash(); });
}

void Root::onDeactivate() {
    auto& platform = engine::Platform::current();
    Log::traced("onDeactivate");
    LibConsts::isActvated = false;
    m_lastDeactiveTime = static_cast<double>(platform.scheduler.timer());
    platform.sound.setGlobalVolume(0);
}

void Root::onActivate() {
    auto& platform = engine::Platform::current();
    Log::traced("onActivate");
    RateUtil::onAppActivate();
    LibConsts::isActvated = true;
    const double away = static_cast<double>(platform.scheduler.timer()) - m_lastDeactiveTime;
    // Both times come from the same scheduler timer. A shorter absence shows no ad and leaves the
    // stored time alone; the next onDeactivate overwrites it.
    if (away >= LibConsts::INTERVAL_FULLSCREEN_BETWEEN_ACTIVATTE_DEACTIVATE) {
        m_lastDeactiveTime = NEVER_DEACTIVATED;
        AdIosUtil::getInstance().showInterstitialAd();
    }
    platform.system.setKeepAwake(true);
    platform.sound.setGlobalVolume(1);
}

void Root::removeSplash() {
    if (splash) {
        // The clip may already have been taken off its parent, so only the reference is dropped
        // then.
        if (splash->parent() != nullptr) {
            splash->parent()->removeChild(splash.get());
        }
        splash.reset();
    }
    // On the stage rather than in this clip, where the screens made later would cover it.
    if (LibConsts::isIOS && LibConsts::isDebug && LibConsts::stage) {
        m = std::make_shared<MovieMonitor>();
        LibConsts::stage->addChild(m);
    }
    // The delay does not wait for a manifest: if LibConsts::manifest is still null, the promotion
    // is skipped and not tried again from here.
    if (LibConsts::manifest && LibConsts::manifest->is_show_promotion_on_start) {
        manifest->tryPromotion();
    }
}
