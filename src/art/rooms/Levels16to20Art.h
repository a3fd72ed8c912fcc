#pragma once

#include "art/rooms/RoomLook.h"

#include <array>
#include <vector>

// Rooms 16 to 20: the letter wheels E-S-C-A-P-E, the colour cycle to yellow, the hold button, the
// letter selector with its switch and the letter wheels T-W-E-N-T-Y. Room 17 presses the letters
// themselves and room 18 holds the button of HoldButtonArt.
namespace Levels16to20Art {
// Rooms 16 and 20: six letter wheels in a row, left to right.
inline constexpr std::array<const char*, 6> LETTER_WHEELS = {"digit1", "digit2", "digit3",
                                                             "digit4", "digit5", "digit6"};
// Room 19: one key under each letter, E first, and the switch.
inline constexpr std::array<const char*, 6> LEVEL19_SELECTORS = {"knop1", "knop2", "knop3",
                                                                 "knop4", "knop5", "knop6"};
inline constexpr const char* LEVEL19_SWITCH = "knop7";

const std::vector<RoomLook>& rooms();
} // namespace Levels16to20Art
