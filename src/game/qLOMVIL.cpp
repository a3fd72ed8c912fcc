#include "game/qLOMVIL.h"

#include "ads/AdIosUtil.h"
#include "ads/model/AdManifest.h"
#include "engine/Platform.h"
#include "game/ControllerFields.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "model/MyStatistics.h"
#include "utils/Delay.h"
#include "utils/DeviceUtil.h"
#include "utils/Mobile.h"

int qLOMVIL::winTimes = 0;

namespace {
engine::Sound librarySound(const char* name) {
    return engine::Sound(name, engine::Platform::current().sound);
}

std::string setting(const char* key) {
    const auto& settings = engine::Platform::current().settings;
    auto it = settings.find(key);
    return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string();
}
} // namespace

qLOMVIL::qLOMVIL(const engine::Symbol& symbol, engine::SymbolLibrary* library)
    : Root(symbol, library), sound_klik(librarySound("soundklik")),
      sound_klikklak(librarySound("soundklikklak")), sound_bird(librarySound("soundbird")),
      sound_deur(librarySound("sounddeur")), sound_ok(librarySound("soundok")),
      sound_paper(librarySound("soundpaper")), sound_knock(librarySound("soundknock")),
      sound_can1(librarySound("soundcan1")), sound_can2(librarySound("soundcan2")),
      sound_can3(librarySound("soundcan3")), sound_can4(librarySound("soundcan4")) {
    writeRegistrySettings();
    makeStatistics();
    writeAppIdentity();
    chooseRenderQuality();
    installFrameScripts();
    construct();
}

qLOMVIL::~qLOMVIL() {
    if (LibConsts::statistics == statistics_.get()) {
        LibConsts::statistics = nullptr;
    }
    if (LibConsts::root == this) {
        LibConsts::root = nullptr;
    }
    if (engine::Platform::installed()) {
        engine::Platform::current().stage->removeTickListener(tickListener_);
    }
}

void qLOMVIL::writeRegistrySettings() {
    LibConsts::SHARED_OBJECT_NAME = "tessamor_nlp_so";
    LibConsts::frameRate = 24;
    LibConsts::targetAppStore = LibConsts::TARGET_APP_STORE_GOOGLE;
    LibConsts::stage = engine::Platform::current().stage;
    LibConsts::root = this;
    LibConsts::isIOS = Mobile::isIOS();
}

void qLOMVIL::makeStatistics() {
    statistics_ = std::make_unique<MyStatistics>();
    LibConsts::statistics = statistics_.get();
    statistics_->initialize();
}

void qLOMVIL::writeAppIdentity() {
    LibConsts::WIDTH_FLA = 600;
    LibConsts::HEIGHT_FLA = 480;
    LibConsts::SCALE_Y_DEFAULT = 1;
    GameURLs::PLAY_APP_ID = setting("store_package_id");
    LibConsts::app_version = "1.0.0";
    LibConsts::APP_NAME_EN = "Tessamor";
    LibConsts::APP_NAME_RU = LibConsts::APP_NAME_EN;
    LibConsts::APP_NAME_IT = LibConsts::APP_NAME_EN;
    LibConsts::APP_NAME_CN = setting("app_name_cn");
    LibConsts::APP_NAME_TW = setting("app_name_tw");
    LibConsts::isLandscape = true;
    LibConsts::isDebug = false;
    LibConsts::SPLASH_TIME = 5000;
    LibConsts::FLURRY_API_KEY_ANDROID = setting("flurry_api_key_android");
}

void qLOMVIL::chooseRenderQuality() {
    const bool lowApple = Mobile::isIOS() && DeviceUtil::isLowAppleProduct();
    if (lowApple || Mobile::isAndroid()) {
        engine::Platform::current().stage->quality = "low";
    }
}

void qLOMVIL::installFrameScripts() {
    addFrameScript(1, [this](engine::Clip&) {
        stop();
        Delay::doIt(LibConsts::SPLASH_TIME, [this] { gotoAndPlay(4); });
    });
    addFrameScript(4, [this](engine::Clip&) {
        gameState = STATE_INIT_MENU;
        stop();
    });
    tickListener_ = engine::Platform::current().stage->addTickListener([this] { gameLoop(); });
}

void qLOMVIL::initialize() {
    Root::initialize();
}

void qLOMVIL::onDeactivate() {
    Root::onDeactivate();
}

void qLOMVIL::onActivate() {
    Root::onActivate();
}

void qLOMVIL::removeSplash() {
    Root::removeSplash();
    if (LibConsts::manifest && LibConsts::manifest->is_show_banner_on_game_view) {
        LibConsts::SCALE_Y = LibConsts::SCALE_Y_DEFAULT;
        AdIosUtil::getInstance().showBannerAd(true);
    }
    scaleY = LibConsts::SCALE_Y;
}

void qLOMVIL::gameLoop() {
    switch (gameState) {
    case STATE_INIT_MENU:
        initMenu();
        break;
    case STATE_MENU:
        flipEscape();
        break;
    default:
        break;
    }
}

void qLOMVIL::initMenu() {
    gameState = STATE_MENU;
}

void qLOMVIL::flipEscape() {
    if (flipteller < 10) {
        ++flipteller;
        return;
    }
    flipteller = 0;
    flipon = !flipon;
}

std::optional<nlohmann::json> qLOMVIL::field(const std::string& fieldName) const {
    return ControllerFields::read(*this, fieldName);
}
