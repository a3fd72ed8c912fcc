#pragma once

#include "game/GameFixture.h"

#include "art/LetterArt.h"

#include <map>
#include <string>

// A game in the room of one level, entered as a player enters it: level 1 through Play, every other
// room through the saved level and Continue.
class RoomFixture : public GameFixture {
protected:
    void enterLevel(int level);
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
