#pragma once

#include "art/rooms/RoomLook.h"

#include <vector>

// Room 1: one big key on a low plinth, nothing else to do.
namespace Level01Art {
inline constexpr const char* BIG_KEY = "knop1";
// Left of the place where the success ball comes to rest.
inline constexpr double BIG_KEY_X = 180, BIG_KEY_Y = 262;

const std::vector<RoomLook>& rooms();
} // namespace Level01Art
