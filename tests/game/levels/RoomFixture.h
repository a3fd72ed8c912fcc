#pragma once

#include "game/GameFixture.h"

#include "art/LetterArt.h"

#include <map>
#include <string>
#include <vector>

// The test name of a row of any table whose rows have a name.
inline const auto caseName = [](const auto& info) { return std::string(info.param.name); };

// A game in the room of one level, entered as a player enters it: level 1 through Play, every other
// room through the saved level and Continue.
class RoomFixture : public GameFixture {
protected:
    void enterLevel(int level);
    // A move is the path of a control under the level screen to press ("knop1", "blad1.bbutton"),
    // "down PATH" and "up PATH" to press a control and hold it until it is let go, "PATH at Y" to
    // press the control at stage height Y (a knock up the tall knocker), "tick N" to let N ticks pass,
    // "until FIELD" to tick until the controller's field is true, or "move X Y" to move the pointer
    // to a stage point without pressing.
    void play(const std::string& move);
    void play(const std::vector<std::string>& moves);
    // Whether a move presses a control, and the control it presses or holds.
    static bool isPress(const std::string& move);
    static std::string controlOf(const std::string& move);
    // The room was solved: the level change it starts may already be under way.
    bool solved() { return game().gameState >= qLOMVIL::STATE_LEVEL_UP; }
    static std::string letterPath(std::size_t i) { return std::string("spel.") + qLOMVIL::LETTERS[i]; }
    // Which letters rest lit once their transitions are over ('1' lit, '0' not, E first).
    std::string restingLetters() { return restingLetters(LetterArt::State::On); }
    // Which letters rest in one look ('1' in it, '0' not, E first).
    std::string restingLetters(LetterArt::State look);
    // Every field of the controller by its name.
    std::map<std::string, nlohmann::json> fields();
    // The fields that differ between two snapshots, one "name: before -> after" a line.
    static std::string changedFields(const std::map<std::string, nlohmann::json>& before,
                                     const std::map<std::string, nlohmann::json>& after);
};
