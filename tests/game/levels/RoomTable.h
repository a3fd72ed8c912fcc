#pragma once

#include "game/levels/RoomFixture.h"

#include <ostream>
#include <string>
#include <vector>

// What every room shares, one row per room: its shortest way out, a start with some presses in it,
// the sound of a press and whether its controls are push keys. Each group's test adds its rows with
// INSTANTIATE_TEST_SUITE_P(Group, EveryRoom, ...).
struct RoomPlay {
    const char* name;
    int level;
    std::vector<std::string> shortest; // instance names on the level screen
    std::vector<std::string> someWay;
    const char* sound;
    bool pushKeys;
};

inline void PrintTo(const RoomPlay& c, std::ostream* os) {
    *os << c.name;
}

class EveryRoom : public RoomFixture, public ::testing::WithParamInterface<RoomPlay> {
protected:
    void pressAll(const std::vector<std::string>& controls);
    // Every control of the room, once each.
    std::vector<std::string> controls() const;
    void leaveForTheMenuAndComeBack();
};

// The test name of a row.
std::string roomName(const ::testing::TestParamInfo<RoomPlay>& info);
