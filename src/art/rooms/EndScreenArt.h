#pragma once

#include "art/LevelScreenArt.h"
#include "art/rooms/RoomLook.h"

#include <vector>

// The end screen: a bright open room, the way out wide open, a cup, stars and confetti.
namespace EndScreenArt {
inline constexpr int LEVEL = LevelScreenArt::END_SCREEN;
inline constexpr const char* MORE_GAMES = "buttonkorvagames";
inline constexpr double MORE_GAMES_X = 300, MORE_GAMES_Y = 392;

const std::vector<RoomLook>& rooms();
} // namespace EndScreenArt
