/*
 * Runs the whole game as a state machine: a tick listener calls gameLoop, which does the work of
 * the current gameState, and handlers move the game on by setting another state for a later tick.
 * The game screen is built in initGame, swapped to the next level in levelUpLoop and dropped when
 * the player quits. Its parts are looked up by name each time, and a part that is not there is
 * passed over. Settings and pointers that other code reads go into LibConsts, which the
 * constructor fills and the destructor partly clears.
 */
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
#include "utils/ShareUtil.h"
#include "utils/ShippedSettings.h"

#include <algorithm>

// Shared by all controllers, so the spacing of the ads carries on if a new one is made.
int qLOMVIL::winTimes = 0;

// The order matters: the registry settings are in place before the statistics are initialized, and
// the frame scripts and tick listener are installed before construct runs.
qLOMVIL::qLOMVIL(const engine::Symbol& symbol, engine::SymbolLibrary* library) : Root(symbol, library) {
    writeRegistrySettings();
    makeStatistics();
    writeAppIdentity();
    chooseRenderQuality();
    installFrameScripts();
    construct();
}

qLOMVIL::~qLOMVIL() {
    // Cleared only while it still points at this controller's object, so that a newer controller's
    // entry survives.
    if (LibConsts::statistics == statistics_.get()) {
        LibConsts::statistics = nullptr;
    }
    if (LibConsts::root == this) {
        LibConsts::root = nullptr;
    }
    if (engine::Platform::installed()) {
        // The listener captures this, so it must go before the object does; without an installed
        // platform there is no stage to ask.
        engine::Platform::current().stage->removeTickListener(tickListener_);
    }
}

engine::Sound qLOMVIL::librarySound(const char* file) {
    return engine::Sound(file, engine::Platform::current().sound);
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
    // The registry gets a plain pointer; statistics_ keeps the ownership.
    LibConsts::statistics = statistics_.get();
    statistics_->initialize();
}

void qLOMVIL::writeAppIdentity() {
    LibConsts::WIDTH_FLA = 600;
    LibConsts::HEIGHT_FLA = 480;
    LibConsts::SCALE_Y_DEFAULT = 1;
    GameURLs::PLAY_APP_ID = ShippedSettings::text("store_package_id");
    GameURLs::APPLE_APP_ID = ShippedSettings::text("apple_app_id");
    LibConsts::app_version = "1.0.0";
    LibConsts::APP_NAME_EN = "Tessamor";
    LibConsts::APP_NAME_RU = LibConsts::APP_NAME_EN;
    LibConsts::APP_NAME_IT = LibConsts::APP_NAME_EN;
    LibConsts::APP_NAME_CN = ShippedSettings::text("app_name_cn");
    LibConsts::APP_NAME_TW = ShippedSettings::text("app_name_tw");
    LibConsts::isLandscape = true;
    // Off for players; a maintainer's run (--debug) turns it on.
    LibConsts::isDebug = engine::Platform::current().debug;
    LibConsts::SPLASH_TIME = 5000;
    LibConsts::FLURRY_API_KEY_ANDROID = ShippedSettings::text("flurry_api_key_android");
}

void qLOMVIL::chooseRenderQuality() {
    const bool lowApple = Mobile::isIOS() && DeviceUtil::isLowAppleProduct();
    // Every Android device gets low quality, but on iOS only the low Apple products do.
    if (lowApple || Mobile::isAndroid()) {
        engine::Platform::current().stage->quality = "low";
    }
}

void qLOMVIL::installFrameScripts() {
    addFrameScript(1, [this](engine::Clip&) {
        stop();
        // Frame 1 is held for the splash time; frame 4 then hands over to the tick loop by asking
        // for the menu.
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
        // Must come before scaleY is read from the registry below, or the banner's reset would not
        // reach the screen.
        LibConsts::SCALE_Y = LibConsts::SCALE_Y_DEFAULT;
        AdIosUtil::getInstance().showBannerAd(true);
    }
    scaleY = LibConsts::SCALE_Y;
}

// One state is served per tick, so a state set by a handler gets its turn on a later tick. States
// without a case, such as STATE_LEVEL_UP_WAIT, do nothing until something else changes gameState.
void qLOMVIL::gameLoop() {
    switch (gameState) {
    case STATE_INIT_MENU:
        initMenu();
        break;
    case STATE_MENU:
        flipEscape();
        break;
    case STATE_INIT_GAME:
        initGame();
        break;
    case STATE_INIT_LEVEL:
        initLevel();
        break;
    case STATE_LEVEL_LOOP:
        levelLoop();
        break;
    case STATE_LEVEL_UP:
        levelUp();
        break;
    case STATE_LEVEL_UP_LOOP:
        levelUpLoop();
        break;
    case STATE_EINDLEVEL_UP_LOOP:
        eindlevelUpLoop();
        break;
    default:
        break;
    }
}

void qLOMVIL::initGame() {
    auto& platform = engine::Platform::current();
    spelscherm = platform.symbols.instantiate("spel");
    spelscherm->x = spelscherm->y = 0;
    // Attached before its first frame, so that the scripts of its clips reach the controller.
    addChild(spelscherm);
    spelscherm->enterFirstFrame();
    lvl = startlevel;
    spelscherm->gotoAndStop(lvl);
    if (auto* escape = barPart("escape")) {
        escape->gotoAndStop(lvl);
    }
    arm(barPart("knopabout"), engine::PointerType::Click, &qLOMVIL::onKnopaboutClickEvent);
    arm(barPart("knopquit"), engine::PointerType::Click, &qLOMVIL::onKnopquitClickEvent);
    arm(barPart("knopmusic"), engine::PointerType::Click, &qLOMVIL::onKnopmusicClickEvent);
    if (auto* icon = speakerIcon()) {
        // The music may still be on from an earlier game, since quitting does not stop it.
        icon->visible = introSongPlaying;
    }
    gameState = STATE_INIT_LEVEL;
}

void qLOMVIL::levelUp() {
    // Raised before saving, so the store names the level to play next; the screen keeps showing
    // the finished one until levelUpLoop swaps it.
    ++lvl;
    saveLevel();
    // levelUpLoop tests for exact tick counts, so it has to start from 0.
    tellevelup = 0;
    playSpelPart("deur", 2);
    sound_bird.play();
    playSpelPart("okbalmovie", 2);
    gameState = STATE_LEVEL_UP_WAIT;
    ++winTimes;
    // From level 30 on, a sequel offer that reports true takes the place of the ad.
    if (lvl >= 30 && ShareUtil::trySequel()) {
        return;
    }
    const int frequency = LibConsts::manifest ? LibConsts::manifest->interstitial_frequency : 1;
    // A frequency of 3 shows an ad after wins 3, 6 and 9; 0 shows none, and testing it first
    // avoids a division by zero. With no manifest the frequency is 1, an ad after every win.
    if (frequency != 0 && winTimes % frequency == 0) {
        Delay::doIt(1000, [this] { showInterstitialAd(); });
    }
}

// The store keeps the level reached last, not the highest ever reached.
void qLOMVIL::saveLevel() {
    auto& store = engine::Platform::current().stores.open(SAVED_LEVEL_STORE);
    // Writes and flushes only when the value is new, so finishing a level already recorded costs
    // no write.
    if (!store.has("savedlevel") || store.get("savedlevel") != nlohmann::json(lvl)) {
        store.set("savedlevel", lvl);
        store.flush();
    }
}

void qLOMVIL::showInterstitialAd() {
    AdIosUtil::getInstance().showInterstitialAd();
}

void qLOMVIL::levelUpLoop() {
    ++tellevelup;
    if (tellevelup == 5) {
        playSpelPart("barondermovie", 2);
    }
    // Ticks 1 to 24 leave here; tick 25 swaps the screen to the new level and changes the state,
    // which ends the counting.
    if (tellevelup != 25) {
        return;
    }
    spelscherm->gotoAndStop(lvl);
    playSpelPart("okbalmovie", 1);
    playSpelPart("deur", 1);
    if (auto* escape = barPart("escape")) {
        escape->gotoAndStop(lvl);
    }
    gameState = STATE_INIT_LEVEL;
}

// The same 25 ticks as levelUpLoop, but the music fades along the way and the end screen follows
// instead of a level. tellevelup has to be 0 on entry for the tests on 5 and 25 to be met.
void qLOMVIL::eindlevelUpLoop() {
    ++tellevelup;
    fadeMusic();
    if (tellevelup == 5) {
        playSpelPart("barondermovie", 2);
    }
    if (tellevelup != 25) {
        return;
    }
    if (introSongPlaying) {
        stopMusic();
    }
    spelscherm->gotoAndStop(END_SCREEN);
    if (auto* escape = barPart("escape")) {
        escape->gotoAndStop(END_SCREEN);
    }
    for (const char* button : {"knopabout", "knopquit", "knopmusic"}) {
        if (auto* clip = barPart(button)) {
            // The bar stays in place on the end screen, so its buttons are hidden one by one.
            clip->visible = false;
        }
    }
    gameState = STATE_INIT_LEVEL;
}

void qLOMVIL::fadeMusic() {
    if (!introSongPlaying || fademuziek <= 0) {
        return;
    }
    // A fade from full volume, 1, takes about twenty ticks, which fits into the 25 of the end
    // sequence.
    fademuziek -= 0.05;
    myTransform.volume = fademuziek;
    if (myChannel) {
        myChannel->setVolume(myTransform.volume);
    }
}

void qLOMVIL::onKnopmusicClickEvent() {
    if (introSongPlaying) {
        stopMusic();
    } else {
        startMusic();
    }
    if (auto* icon = speakerIcon()) {
        icon->visible = introSongPlaying;
    }
}

void qLOMVIL::startMusic() {
    introSongPlaying = true;
    introSong.emplace("introsong", engine::Platform::current().sound);
    myChannel = introSong->play(0, 9999);
}

void qLOMVIL::stopMusic() {
    introSongPlaying = false;
    if (myChannel) {
        // The channel is stopped before it is let go, as afterwards nothing here could reach it;
        // the sound it plays is released last.
        myChannel->stop();
    }
    myChannel.reset();
    introSong.reset();
}

void qLOMVIL::onKnopquitClickEvent() {
    // Done while the screen still exists: barPart searches spelscherm, so after the reset below it
    // would find no button to disarm.
    for (const char* button : {"knopabout", "knopquit", "knopmusic"}) {
        disarm(barPart(button));
    }
    removeChild(spelscherm.get());
    spelscherm.reset();
    gameState = STATE_INIT_MENU;
    AdIosUtil::getInstance().showInterstitialAd();
}

void qLOMVIL::onKnopaboutClickEvent() {
    ShareUtil::walkthrough();
}

void qLOMVIL::onButtonkorvagamesClickEvent() {
    ShareUtil::MOREGAMES();
}

engine::Clip* qLOMVIL::menuPart(const std::string& name) const {
    return mymenuscherm ? dynamic_cast<engine::Clip*>(mymenuscherm->getChildByName(name)) : nullptr;
}

// Follows a dotted path one name at a time. "led1.p3" first finds led1, then p3 inside it; a
// missing name, a step that cannot hold children or no game screen gives null, as does a last part
// that is not a clip.
engine::Clip* qLOMVIL::spelPart(const std::string& path) const {
    engine::DisplayObject* part = spelscherm.get();
    for (std::size_t from = 0; part != nullptr && from <= path.size();) {
        // Without a further dot, find returns npos; min turns it into the path's end, so that from
        // passes the size and the loop stops. Left as npos, adding 1 would wrap to 0 and start the
        // path again.
        const std::size_t dot = std::min(path.find('.', from), path.size());
        auto* container = dynamic_cast<engine::Container*>(part);
        part = container != nullptr ? container->getChildByName(path.substr(from, dot - from)) : nullptr;
        from = dot + 1;
    }
    return dynamic_cast<engine::Clip*>(part);
}

// The bar's parts sit two levels down, in baronder inside barondermovie; null if either is
// missing, so callers test the result or pass it to arm and disarm, which accept null.
engine::Clip* qLOMVIL::barPart(const std::string& name) const {
    auto* movie = spelPart("barondermovie");
    auto* bar =
        movie != nullptr ? dynamic_cast<engine::Container*>(movie->getChildByName("baronder")) : nullptr;
    return bar != nullptr ? dynamic_cast<engine::Clip*>(bar->getChildByName(name)) : nullptr;
}

void qLOMVIL::playSpelPart(const char* name, int frame) {
    if (auto* clip = spelPart(name)) {
        clip->gotoAndPlay(frame);
    }
}

engine::DisplayObject* qLOMVIL::speakerIcon() const {
    auto* button = barPart("knopmusic");
    return button != nullptr ? button->getChildByName("speakersound") : nullptr;
}

void qLOMVIL::showLetters(engine::Container* screen, const std::string& label) const {
    if (screen == nullptr) {
        return;
    }
    for (const char* name : LETTERS) {
        // A screen need not have every letter; those absent are skipped.
        if (auto* letter = dynamic_cast<engine::Clip*>(screen->getChildByName(name))) {
            letter->gotoAndStop(label);
        }
    }
}

void qLOMVIL::arm(engine::Clip* control, engine::PointerType type, Handler handler) {
    if (control != nullptr) {
        // Binds the member function to this controller, so handlers need no arguments; armed_
        // keeps the registration that disarm later removes.
        armed_.arm(*control, type, [this, handler] { (this->*handler)(); });
    }
}

void qLOMVIL::disarm(engine::Clip* control) {
    if (control != nullptr) {
        armed_.disarm(*control);
    }
}

void qLOMVIL::playSound(const std::string& soundField) {
    // A name that matches no sound field plays nothing.
    if (const engine::Sound* sound = ControllerFields::sound(*this, soundField)) {
        sound->play();
    }
}

void qLOMVIL::setField(const std::string& name, double value) {
    ControllerFields::write(*this, name, value);
}

double qLOMVIL::getField(const std::string& name) const {
    const auto value = ControllerFields::read(*this, name);
    // A missing field and a null one both read as NaN, which equals nothing, not even itself, so
    // comparisons with it fail quietly.
    if (!value || value->is_null()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // true reads as 1 and false as 0; a value that is neither boolean nor number, such as a text,
    // reads as 0.
    return value->is_boolean() ? (value->get<bool>() ? 1 : 0) : value->is_number() ? value->get<double>() : 0;
}

// Unlike getField this keeps the value's own type, so a caller can tell a text from a number.
std::optional<nlohmann::json> qLOMVIL::field(const std::string& fieldName) const {
    return ControllerFields::read(*this, fieldName);
}
