#pragma once

#include "art/rooms/RoomLook.h"

#include <array>
#include <vector>

// Rooms 11 to 15: the code window "eleven", the lock-in letters with a lock-all key, the combination
// wheels 4-5-3, the knocker and the neighbour toggles. Rooms 12 and 15 press the letters themselves.
namespace Levels11to15Art {
// As they hang on the wall, left to right: not in the order of the answer.
inline constexpr std::array<const char*, 4> LEVEL11_KEYS = {"knopv", "knope", "knopn", "knopl"};
// The padlock key that locks every lit letter.
inline constexpr const char* LEVEL12_LOCK_KEY = "knop1";
inline constexpr std::array<const char*, 3> LEVEL13_WHEELS = {"digit1", "digit2", "digit3"};
inline constexpr const char* LEVEL14_KNOCKER = "deurknop";

const std::vector<RoomLook>& rooms();
} // namespace Levels11to15Art
