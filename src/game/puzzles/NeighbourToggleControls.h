#pragma once

#include "game/levels/Room.h"
#include "game/puzzles/NeighbourToggles.h"

#include <cstddef>

// The controller's side of the neighbour toggle rooms.
class NeighbourToggleControls {
public:
    // A press on letter i (0 for E to 5 for the second E): the switch's sound, the wired letters
    // flipped, and the room's success once all six are lit.
    static void press(qLOMVIL& c, std::size_t letter, const NeighbourToggles::Wiring& wiring,
                      Room::Action succes);
};
