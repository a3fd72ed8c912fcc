#pragma once

#include "game/levels/RoomFixture.h"

#include "art/LetterArt.h"

#include <ostream>
#include <string>
#include <vector>

// What every room shares, one row per room: its shortest way out, a start with some moves in it,
// the sound of a press and whether its controls are push keys. Each group's test adds its rows with
// INSTANTIATE_TEST_SUITE_P(Group, EveryRoom, ...). Moves are those RoomFixture::play takes.
struct RoomPlay {
    const char* name;
    int level;
    std::vector<std::string> shortest;
    std::vector<std::string> someWay;
    const char* sound;
    bool pushKeys;
    // Moves that make a single press count (level 6: wait for the lamp).
    std::vector<std::string> ready = {};
    // Fields the room keeps from one visit to the next, as the game means it to (level 9's pointer).
    std::vector<std::string> carried = {};
    // Letters pressed as switches beside the room's keys (room 12's letters and its lock key): they
    // click as switches ("soundklikklak") and play no key press.
    std::vector<std::string> letterSwitches = {};
    // The look every letter rests in once the room is solved (room 17: yellow).
    LetterArt::State solvedLook = LetterArt::State::On;
};

inline void PrintTo(const RoomPlay& c, std::ostream* os) {
    *os << c.name;
}

class EveryRoom : public RoomFixture, public ::testing::WithParamInterface<RoomPlay> {
protected:
    // Every control the shortest way presses, once each.
    std::vector<std::string> controls() const;
    bool isLetterSwitch(const std::string& control) const;
    void leaveForTheMenuAndComeBack();
    // The controller's fields, without those the room carries from visit to visit.
    std::map<std::string, nlohmann::json> roomFields();
    // The press sounds among the events: those of one control, or those of any of the room's controls.
    long pressSounds(const std::vector<std::string>& events, const std::string& control);
    long pressSounds(const std::vector<std::string>& events);
};

// The test name of a row.
std::string roomName(const ::testing::TestParamInfo<RoomPlay>& info);
