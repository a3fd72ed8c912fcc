#pragma once

#include <array>

namespace engine {
class SymbolLibrary;
}

// The birds that belong to a room's puzzle: "vogelopstok", a bird on a perch with four short
// animations "b1" to "b4", and "birdbal", a picture of a bird on a ball in the lit letters' orange
// that plays a little bounce from frame 2, and "posterbird", a bird perched on a poster that flies
// up and away from frame 2 and is gone on its last frame.
class PerchBirdArt {
public:
    static constexpr const char* PERCH_BIRD = "vogelopstok";
    static constexpr const char* BIRD_AND_BALL = "birdbal";
    static constexpr const char* POSTER_BIRD = "posterbird";
    static constexpr int FLIGHT_FRAMES = 30;
    static constexpr std::array<const char*, 4> PERCH_MOVES = {"b1", "b2", "b3", "b4"};
    static constexpr int MOVE_FRAMES = 12;
    static constexpr int BOUNCE_FRAMES = 24;

    static void define(engine::SymbolLibrary& library);
};
