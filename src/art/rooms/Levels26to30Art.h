#pragma once

#include "art/rooms/RoomLook.h"

#include <array>
#include <vector>

// Rooms 26 to 30: the word "seepac" on the letters, four in a row on the fourth key, the lamp charged
// by the hold button, the wheels 0-4-0, and the counting key with its switch. Rooms 26 and 28 press
// the letters themselves; room 28 holds the button of HoldButtonArt under the lamp of LampArt.
namespace Levels26to30Art {
inline constexpr std::array<const char*, 6> LEVEL27_KEYS = {"knop1", "knop2", "knop3",
                                                            "knop4", "knop5", "knop6"};
inline constexpr std::array<const char*, 3> LEVEL29_WHEELS = {"digit1", "digit2", "digit3"};
// Room 30: the key whose presses count on from E, and the switch.
inline constexpr const char* LEVEL30_SELECTOR = "knop1";
inline constexpr const char* LEVEL30_SWITCH = "knop2";

const std::vector<RoomLook>& rooms();
} // namespace Levels26to30Art
