#pragma once

#include "app/Root.h"
#include "art/ControllerLink.h"
#include "art/LevelScreenArt.h"
#include "engine/Sound.h"
#include "game/ArmedControls.h"
#include "game/levels/Room.h"
#include "game/puzzles/LetterRow.h"
#include "game/qLOMVILFields.h"

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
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
    static constexpr int END_SCREEN = LevelScreenArt::END_SCREEN;
    static constexpr const char* SAVED_LEVEL_STORE = "escapeshared_rw_so";
    static constexpr const auto& LETTERS = LevelScreenArt::LETTERS;

    struct VolumeTransform {
        double volume = 1;
    };

    qLOMVIL(const engine::Symbol& symbol, engine::SymbolLibrary* library);
    ~qLOMVIL() override;

#define QLOMVIL_DECLARE_FIELD(type, name, start, writer) type name = start;
    QLOMVIL_FIELDS(QLOMVIL_DECLARE_FIELD)
#undef QLOMVIL_DECLARE_FIELD
    static int winTimes;
    // Segment p of display l is lit: lp[l - 1][p - 1] is the field "l<l>p<p>".
    std::array<std::array<bool, 7>, 6> lp{};

#define QLOMVIL_DECLARE_SOUND(field, file) engine::Sound field = librarySound(file);
    QLOMVIL_SOUNDS(QLOMVIL_DECLARE_SOUND)
#undef QLOMVIL_DECLARE_SOUND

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

    // What the rooms may do (src/game/levels): reach their parts, drive the letter row, end.
    // A part of the level screen by its name, or one inside a part by a path of names ("led1.p3").
    engine::Clip* spelPart(const std::string& path) const;
    engine::Clip* barPart(const std::string& name) const;
    // Plays a part of the level screen from a frame, when the current room carries it.
    void playSpelPart(const char* name, int frame);
    // Every letter of the level screen shows the label.
    void showLetters(const std::string& label);
    // A push key's press: the click, then the key plays its press from frame 2.
    void pressKey(const char* key);
    LetterRow letterRow();
    LetterRow::Marks lockMarks();
    void resetLitMarks();
    // The room's success: the controls it armed are disarmed and the state moves on (the level
    // change, or after level 40 the end sequence).
    void roomSolved(int nextState = STATE_LEVEL_UP);

    // What the clips may do.
    void playSound(const std::string& soundField) override;
    void setField(const std::string& name, double value) override;
    double getField(const std::string& name) const override;
    bool isArmed(const engine::DisplayObject& control) const {
        return armed_.isArmed(control);
    }

    // A field by its name, as JSON (a number that is not a number reads as null); nothing if unknown.
    std::optional<nlohmann::json> field(const std::string& fieldName) const;

private:
    void writeRegistrySettings();
    static engine::Sound librarySound(const char* file);
    // Named parts of the screens; null when the current frame does not carry them.
    engine::Clip* menuPart(const std::string& name) const;
    engine::DisplayObject* speakerIcon() const;
    void showLetters(engine::Container* screen, const std::string& label) const;
    using Handler = void (qLOMVIL::*)();
    void arm(engine::Clip* control, engine::PointerType type, Handler handler);
    void disarm(engine::Clip* control);
    void armRoom(const Room& room);
    void hideMenuSelector();
    engine::Clip* menuDigitbar() const;
    void leaveMenu();
    void startMusic();
    void stopMusic();
    void fadeMusic();
    void saveLevel();
    static int cleanSavedLevel(const nlohmann::json& stored);

    ArmedControls armed_;
    void makeStatistics();
    void writeAppIdentity();
    void chooseRenderQuality();
    void installFrameScripts();
    int tickListener_ = 0;
    std::unique_ptr<MyStatistics> statistics_;
};
