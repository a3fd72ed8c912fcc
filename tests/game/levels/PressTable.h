#pragma once

#include "game/levels/RoomFixture.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A room played by a sequence of moves (those RoomFixture::play takes): whether its last move solves
// it, the letters it leaves at rest ('1' lit, E first) and, for a code window, what the window then
// holds. Each group adds its rows with
// INSTANTIATE_TEST_SUITE_P(Name, PressTable, ...).
struct PlayCase {
    const char* name;
    int level;
    std::vector<std::string> presses;
    bool solvedOnLast;
    std::string lit;
    std::optional<std::string> window = std::nullopt;
};

inline void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

class PressTable : public RoomFixture, public ::testing::WithParamInterface<PlayCase> {};
