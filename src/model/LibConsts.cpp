/*
 * Defines the library's shared settings and gives them their starting values. The definitions
 * carry no values themselves; a constant at the end of the file calls restoreDefaults while the
 * program loads, and the same function can reset everything later. Only the manifest flag has a
 * setter that announces its change.
 */
#include "model/LibConsts.h"

#include "events/RwEvent.h"
#include "utils/Dispatcher.h"

std::shared_ptr<engine::Stage> LibConsts::stage;
Root* LibConsts::root;
MyStatistics* LibConsts::statistics;
std::shared_ptr<AdManifest> LibConsts::manifest;
PromotionUtil_IOS* LibConsts::promotion;
std::string LibConsts::APP_NAME_EN;
std::string LibConsts::APP_NAME_CN;
std::string LibConsts::APP_NAME_TW;
std::string LibConsts::APP_NAME_RU;
std::string LibConsts::APP_NAME_IT;
std::string LibConsts::app_version;
std::string LibConsts::targetAppStore;
double LibConsts::WIDTH_FLA;
double LibConsts::HEIGHT_FLA;
double LibConsts::SCALE_Y_DEFAULT;
double LibConsts::SCALE_Y;
bool LibConsts::isLandscape;
bool LibConsts::isTablet;
bool LibConsts::isIOS;
std::string LibConsts::os_version;
bool LibConsts::isIOS7;
bool LibConsts::isDebug;
int LibConsts::SPLASH_TIME;
int LibConsts::frameRate;
bool LibConsts::isActvated;
std::string LibConsts::FLURRY_API_KEY_ANDROID;
std::string LibConsts::FLURRY_API_KEY_IOS;
std::string LibConsts::SHARED_OBJECT_NAME;
bool LibConsts::loadMinifestOk_;

// The flag is stored before the event goes out, so a listener that asks isLoadMinifestOk already
// gets the new value.
void LibConsts::setLoadMinifestOk(bool loaded) {
    loadMinifestOk_ = loaded;
    Dispatcher::eventDispatcher.dispatchEvent(RwEvent(RwEvent::LOAD_MANIFEST_AD_OK, loaded));
}

// The library's defaults are stated here only; the fields above get them when the app loads.
void LibConsts::restoreDefaults() {
    stage.reset();
    // The raw pointers are only cleared and nothing is deleted, whereas the shared ones give up
    // their reference.
    root = nullptr;
    statistics = nullptr;
    manifest.reset();
    promotion = nullptr;
    APP_NAME_EN.clear();
    APP_NAME_CN.clear();
    APP_NAME_TW.clear();
    APP_NAME_RU.clear();
    APP_NAME_IT.clear();
    app_version = "1.0.0";
    targetAppStore = TARGET_APP_STORE_GOOGLE;
    WIDTH_FLA = 640;
    HEIGHT_FLA = 480;
    // Gives 1 - 0.1667, about 0.833; the decimals keep the division from being done in integers.
    SCALE_Y_DEFAULT = 1 - 80.0 / 480.0;
    SCALE_Y = 1;
    isLandscape = true;
    isTablet = false;
    isIOS = false;
    os_version.clear();
    isIOS7 = false;
    isDebug = false;
    SPLASH_TIME = 3500;
    frameRate = 30;
    isActvated = true;
    FLURRY_API_KEY_ANDROID.clear();
    FLURRY_API_KEY_IOS.clear();
    SHARED_OBJECT_NAME.clear();
    // Written directly because the setter would use the dispatcher, which may not be constructed
    // yet while the program loads.
    loadMinifestOk_ = false;
}

namespace {
// Runs after every field above is constructed, since definitions in one file start in order.
[[maybe_unused]] const bool defaultsInPlace = (LibConsts::restoreDefaults(), true);
} // namespace
