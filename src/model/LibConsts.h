#pragma once

#include "engine/Stage.h"

#include <memory>
#include <string>

class AdManifest;
class MyStatistics;
class PromotionUtil_IOS;
class Root;

// Every setting and shared reference of the support library, class-wide. The fields start at the
// library's defaults; the game writes its own values at start, a few services update theirs later.
class LibConsts {
public:
    static constexpr const char* TARGET_APP_STORE_AMAZON = "amazon";
    static constexpr const char* TARGET_APP_STORE_GOOGLE = "google";
    static constexpr const char* TARGET_APP_STORE_APPLE = "apple";
    static constexpr const char* TARGET_APP_STORE_SAMSUNG = "samsung";
    static constexpr const char* TARGET_APP_STORE_CHINA = "china";
    static constexpr double IOS_IPAD_RATE = 768.0 / 1024.0;
    static constexpr int INTERVAL_FULLSCREEN_BETWEEN_ACTIVATTE_DEACTIVATE = 120000;

    // Shared references.
    static std::shared_ptr<engine::Stage> stage;
    static Root* root;
    static MyStatistics* statistics;
    static std::shared_ptr<AdManifest> manifest;
    static PromotionUtil_IOS* promotion;

    // App identity.
    static std::string APP_NAME_EN;
    static std::string APP_NAME_CN;
    static std::string APP_NAME_TW;
    static std::string APP_NAME_RU;
    static std::string APP_NAME_IT;
    static std::string app_version;
    static std::string targetAppStore;

    // Display.
    static double WIDTH_FLA;
    static double HEIGHT_FLA;
    static double SCALE_Y_DEFAULT;
    static double SCALE_Y;
    static bool isLandscape;
    static bool isTablet;

    // Platform.
    static bool isIOS;
    static std::string os_version;
    static bool isIOS7;
    static bool isDebug;

    // Timing, in milliseconds and frames a second.
    static int SPLASH_TIME;
    static int frameRate;
    static bool isActvated;

    // Keys and storage.
    static std::string FLURRY_API_KEY_ANDROID;
    static std::string FLURRY_API_KEY_IOS;
    static std::string SHARED_OBJECT_NAME;

    static bool isLoadMinifestOk() { return loadMinifestOk_; }
    // Raises LOAD_MANIFEST_AD_OK with the value on the app-wide bus, also when the value is unchanged.
    static void setLoadMinifestOk(bool loaded);

    // Puts every field back to the library's default, without raising any event.
    static void restoreDefaults();

private:
    static bool loadMinifestOk_;
};
