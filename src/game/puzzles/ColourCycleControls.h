#pragma once

#include "game/levels/Room.h"
#include "game/puzzles/ColourCycle.h"

// The controller's side of the colour cycle rooms, over the colour steps kl_e .. kl_e2.
class ColourCycleControls {
public:
    // A press on letter i: the switch's sound, the letter's next colour, and the room's success once
    // every letter shows its target colour.
    static void press(qLOMVIL& c, std::size_t letter, const ColourCycle::Orders& orders, Room::Action succes);
    // Every letter back to step 0.
    static void reset(qLOMVIL& c);
};
