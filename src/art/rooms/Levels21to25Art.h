#pragma once

#include "art/SegmentDisplayArt.h"
#include "art/rooms/RoomLook.h"

#include <array>
#include <vector>

// Rooms 21 to 25: the pendulum clock, the segment displays "2 2", the letters that flip their
// neighbours only, the compass keys of "newnews" and the wheels 1-9-5. Room 21 has no control: it
// follows the pointer; room 23 presses the letters themselves.
namespace Levels21to25Art {
inline constexpr std::array<const char*, 2> LEVEL22_DISPLAYS = {SegmentDisplayArt::DISPLAYS[0],
                                                                SegmentDisplayArt::DISPLAYS[1]};
// The keys type n, w, e and s, and stand as the points of a compass.
inline constexpr std::array<const char*, 4> LEVEL24_KEYS = {"knop1", "knop2", "knop3", "knop4"};
inline constexpr std::array<const char*, 3> LEVEL25_WHEELS = {"digit1", "digit2", "digit3"};

const std::vector<RoomLook>& rooms();
} // namespace Levels21to25Art
