#pragma once

#include "engine/Symbol.h"

#include <vector>

namespace engine {
class Painter;
}

// The rooms behind the level screen's frame: each room's wall, floor, props and hint, the panels that
// carry its keys, and the end screen.
class RoomArt {
public:
    static constexpr int ROOMS = 40;
    static constexpr int END_SCREEN = 41;
    // Where level 1's big key stands.
    static constexpr double BIG_KEY_X = 252, BIG_KEY_Y = 262;
    // The end screen's more-games button.
    static constexpr double MORE_GAMES_X = 300, MORE_GAMES_Y = 392;

    // The room of a level, 1 to 40, or the end screen on 41.
    static void draw(engine::Painter& p, int level);
    // The scenery living in the rooms, each placed on its room's frame only.
    static std::vector<engine::Placement> scenery();
    // The keys the rooms' puzzles press by name, each placed on its room's frame only.
    static std::vector<engine::Placement> controls();
};
