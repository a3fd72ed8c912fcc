#pragma once

#include "art/rooms/RoomLook.h"

#include <array>
#include <vector>

// Rooms 2 to 5: the letters as switches, the code windows "123456" and "five", the lock-in letters.
// Room 2's controls are the letters themselves.
namespace Levels02to05Art {
inline constexpr std::array<const char*, 6> LEVEL3_KEYS = {"knop1", "knop2", "knop3",
                                                           "knop4", "knop5", "knop6"};
// The arrow key that walks the letters, then the padlock key.
inline constexpr std::array<const char*, 2> LEVEL4_KEYS = {"knop1", "knop2"};
// As they hang on the wall, left to right: not in the order of the answer.
inline constexpr std::array<const char*, 4> LEVEL5_KEYS = {"knopv", "knope", "knopf", "knopi"};

const std::vector<RoomLook>& rooms();
} // namespace Levels02to05Art
