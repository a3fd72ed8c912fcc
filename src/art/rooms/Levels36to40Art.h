#pragma once

#include "art/SegmentDisplayArt.h"
#include "art/rooms/RoomLook.h"

#include <array>
#include <vector>

// Rooms 36 to 40: the tall knocker, the letters counted one to six, the six displays, the light that
// walks from home A and the title poster with its keys. Room 37 presses the letters themselves.
namespace Levels36to40Art {
inline constexpr const char* LEVEL36_KNOCKER = "deurknop";
inline constexpr const auto& LEVEL38_DISPLAYS = SegmentDisplayArt::DISPLAYS;
inline constexpr const char* LEVEL39_LEFT_KEY = "knop1";
inline constexpr const char* LEVEL39_HOME_KEY = "knop2";
inline constexpr const char* LEVEL39_RIGHT_KEY = "knop3";
// The title keys by the characters of "58qlomvil" in the order they first come.
inline constexpr std::array<const char*, 8> LEVEL40_KEYS = {"knop5", "knop8", "knopq", "knopl",
                                                            "knopo", "knopm", "knopv", "knopi"};
// The bird on the title poster, which flies off when the title is typed.
inline constexpr const char* LEVEL40_BIRD = "vogel";

const std::vector<RoomLook>& rooms();
} // namespace Levels36to40Art
