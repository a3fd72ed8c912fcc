#pragma once

#include "app/Root.h"
#include "art/ControllerLink.h"
#include "engine/Sound.h"
#include "game/ArmedControls.h"
#include "game/puzzles/LetterRow.h"

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace engine {
class LocalStore;
class SoundChannel;
} // namespace engine
class MyStatistics;

// The game controller: the app's root clip and the single owner of game state, stepped once per
// tick by gameLoop.
class qLOMVIL : public Root, public ControllerLink {
public:
    static constexpr int STATE_INIT_INTRO = 40;
    static constexpr int STATE_INTRO = 50;
    static constexpr int STATE_INIT_MENU = 60;
    static constexpr int STATE_MENU = 70;
    static constexpr int STATE_INIT_GAME = 110;
    static constexpr int STATE_INIT_LEVEL = 120;
    static constexpr int STATE_LEVEL_LOOP = 130;
    static constexpr int STATE_LEVEL_UP = 140;
    static constexpr int STATE_LEVEL_UP_WAIT = 145;
    static constexpr int STATE_LEVEL_UP_LOOP = 150;
    static constexpr int STATE_EINDLEVEL_UP_LOOP = 160;
    static constexpr int END_SCREEN = 41;
    static constexpr const char* SAVED_LEVEL_STORE = "escapeshared_rw_so";
    // The letter row E S C A P E, left to right, on the menu and on every room.
    static constexpr std::array<const char*, 6> LETTERS = {"letter_e", "letter_s", "letter_c",
                                                           "letter_a", "letter_p", "letter_e2"};

    struct VolumeTransform {
        double volume = 1;
    };

    qLOMVIL(const engine::Symbol& symbol, engine::SymbolLibrary* library);
    ~qLOMVIL() override;

    // Shell fields.
    int gameState = 0;
    int lvl = 1;
    static int winTimes;
    bool flipon = false;
    int flipteller = 0;
    std::shared_ptr<engine::Clip> mymenuscherm;
    std::shared_ptr<engine::Clip> spelscherm;
    int tellevelup = 0;
    engine::LocalStore* escapeshared = nullptr;
    int savedlevel = 1;
    bool contbut = false;
    int startlevel = 1;
    int digitlevelnbr = 1;
    std::optional<engine::Sound> introSong;
    std::shared_ptr<engine::SoundChannel> myChannel;
    VolumeTransform myTransform;
    bool introSongPlaying = false;
    double fademuziek = 1;

    // Level scratch fields; each level resets the ones it uses in its set-up.
    int telklik = 0;
    bool on_e = false, on_s = false, on_c = false, on_a = false, on_p = false, on_e2 = false;
    bool conf_e = false, conf_s = false, conf_c = false, conf_a = false, conf_p = false, conf_e2 = false;
    std::string codestring;
    int kl_e = 0, kl_s = 0, kl_c = 0, kl_a = 0, kl_p = 0, kl_e2 = 0;
    int randomint = 0;
    bool lampon = false;
    int tellamp = 0;
    int teller = 0;
    int blad1pos = 0, blad2pos = 0, blad3pos = 0, blad4pos = 0;
    int btel = 0;
    bool level8done = false, level9done = false, level18done = false, level21done = false,
         level28done = false;
    // Not a number until level 9 has seen the pointer, so its first tick counts as a move.
    double oldx = std::numeric_limits<double>::quiet_NaN();
    double oldy = 1000;
    double currentx = std::numeric_limits<double>::quiet_NaN();
    double currenty = 0;
    int dig1 = 0, dig2 = 0, dig3 = 0, dig4 = 0, dig5 = 0, dig6 = 0;
    int laatste = 0;
    bool mousedown = false;
    double minx = std::numeric_limits<double>::quiet_NaN(), miny = std::numeric_limits<double>::quiet_NaN();
    double maxx = 0, maxy = 0;
    // Segment p of display l is lit: lp[l - 1][p - 1] is the field "l<l>p<p>".
    std::array<std::array<bool, 7>, 6> lp{};
    int tele = 0, tels = 0, telc = 0, tela = 0, telp = 0, tele2 = 0;

    // Sounds, made once.
    engine::Sound sound_klik, sound_klikklak, sound_bird, sound_deur, sound_ok, sound_paper, sound_knock;
    engine::Sound sound_can1, sound_can2, sound_can3, sound_can4;
    // The sound fields by their names, for the clips' scripts and the automation interface.
    static const std::array<std::pair<const char*, engine::Sound qLOMVIL::*>, 11> SOUND_FIELDS;

    void initialize() override;
    void onDeactivate() override;
    void onActivate() override;
    void removeSplash() override;

    void gameLoop();

    // The menu.
    void initMenu();
    void flipEscape();
    void onPlaybuttonClickEvent();
    void onContinuebuttonClickEvent();
    void onDigitlevelbuttonClickEvent();
    void onButtonkorvagamesClickEvent();

    // A game: the level screen, the bar, the level change and the end sequence.
    void initGame();
    void initLevel();
    void levelLoop();
    void levelUp();
    void showInterstitialAd();
    void levelUpLoop();
    void eindlevelUpLoop();
    void onKnopmusicClickEvent();
    void onKnopquitClickEvent();
    void onKnopaboutClickEvent();

    // Level 1.
    void onL1Knop1ClickEvent();

    // Levels 2 to 5.
    void onL2KnopeClickEvent();
    void onL2KnopsClickEvent();
    void onL2KnopcClickEvent();
    void onL2KnopaClickEvent();
    void onL2KnoppClickEvent();
    void onL2Knope2ClickEvent();
    void level2succes();
    void onL3Knop1ClickEvent();
    void onL3Knop2ClickEvent();
    void onL3Knop3ClickEvent();
    void onL3Knop4ClickEvent();
    void onL3Knop5ClickEvent();
    void onL3Knop6ClickEvent();
    void level3succes();
    void onL4Knop1ClickEvent();
    void onL4Knop2ClickEvent();
    void level4succes();
    void onL5KnopvClickEvent();
    void onL5KnopeClickEvent();
    void onL5KnopfClickEvent();
    void onL5KnopiClickEvent();
    void level5succes();

    // What the clips may do.
    void playSound(const std::string& soundField) override;
    void setField(const std::string& name, double value) override;
    double getField(const std::string& name) const override;
    bool isArmed(const engine::DisplayObject& control) const { return armed_.isArmed(control); }

    // A field by its name, as JSON (a number that is not a number reads as null); nothing if unknown.
    std::optional<nlohmann::json> field(const std::string& fieldName) const;

private:
    void writeRegistrySettings();
    // Named parts of the screens; null when the current frame does not carry them.
    engine::Clip* menuPart(const std::string& name) const;
    engine::Clip* spelPart(const std::string& name) const;
    engine::Clip* barPart(const std::string& name) const;
    engine::DisplayObject* speakerIcon() const;
    // Plays a part of the level screen from a frame, when the current room carries it.
    void playSpelPart(const char* name, int frame);
    void showLetters(engine::Container* screen, const std::string& label) const;
    using Handler = void (qLOMVIL::*)();
    void arm(engine::Clip* control, engine::PointerType type, Handler handler);
    void disarm(engine::Clip* control);
    // Arms each named part of the level screen for pointer-down with the handler at its position.
    void armEach(std::span<const char* const> parts, std::span<const Handler> handlers);
    void disarmEach(std::span<const char* const> parts);
    void hideMenuSelector();
    engine::Clip* menuDigitbar() const;
    void leaveMenu();
    void setUpLevel1();
    void setUpLevel2();
    void setUpLevel3();
    void setUpLevel4();
    void setUpLevel5();
    void level2Toggle(std::size_t letter);
    // A key of a code window: types its character and runs the success once the answer shows.
    void codeWindowKey(const char* key, const char* character, const std::string& answer, Handler succes);
    // The success of a code window level: its keys disarmed, every letter lit.
    void codeWindowSolved(std::span<const char* const> keys);
    // A push key's press: the click, then the key plays its press from frame 2.
    void pressKey(const char* key);
    LetterRow letterRow();
    LetterRow::Marks lockMarks();
    void resetLitMarks();
    void setUpEndScreen();
    void startMusic();
    void stopMusic();
    void fadeMusic();
    void saveLevel();
    static int cleanSavedLevel(const nlohmann::json& stored);
    const engine::Sound* soundByField(const std::string& field) const;

    ArmedControls armed_;
    void makeStatistics();
    void writeAppIdentity();
    void chooseRenderQuality();
    void installFrameScripts();
    int tickListener_ = 0;
    std::unique_ptr<MyStatistics> statistics_;
};
