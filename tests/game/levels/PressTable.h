#pragma once

#include "game/levels/RoomFixture.h"

#include <ostream>
#include <string>
#include <vector>

// A room played by a sequence of presses: whether its last press solves it, and the letters it
// leaves at rest ('1' lit, E first). Each group adds its rows with
// INSTANTIATE_TEST_SUITE_P(Name, PressTable, ...).
struct PlayCase {
    const char* name;
    int level;
    std::vector<std::string> presses;
    bool solvedOnLast;
    std::string lit;
};

inline void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

class PressTable : public RoomFixture, public ::testing::WithParamInterface<PlayCase> {};
