#pragma once

#include "art/rooms/RoomLook.h"

#include <array>
#include <vector>

// Rooms 31 to 35: the compass code "wesee", the wheels 4-2-7, the letters tied by strings, the light
// that walks from home E and the code of the numbers one to ten. Room 33 presses the letters
// themselves.
namespace Levels31to35Art {
// The compass keys by the letter they type: n, w, e, s.
inline constexpr std::array<const char*, 4> LEVEL31_KEYS = {"knop1", "knop2", "knop3", "knop4"};
inline constexpr std::array<const char*, 3> LEVEL32_WHEELS = {"digit1", "digit2", "digit3"};
inline constexpr const char* LEVEL34_HOME_KEY = "knop1";
inline constexpr const char* LEVEL34_LEFT_KEY = "knop2";
inline constexpr const char* LEVEL34_RIGHT_KEY = "knop3";
// The lettered keys, by the letters of "ottffssent" in the order they first come.
inline constexpr std::array<const char*, 6> LEVEL35_KEYS = {"knopo", "knopt", "knopf",
                                                            "knops", "knope", "knopn"};

const std::vector<RoomLook>& rooms();
} // namespace Levels31to35Art
