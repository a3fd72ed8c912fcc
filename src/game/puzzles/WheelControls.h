#pragma once

#include "game/levels/Room.h"
#include "game/puzzles/CombinationWheels.h"

#include <cstddef>

// The controller's side of the combination wheel rooms: the wheels digit1 to digit6 keep their values
// in dig1 to dig6, and each rolls its drum "digitbar" to the value it turns to.
class WheelControls {
public:
    // A press on wheel i (0 for the first): the click, the wheel a step on, the room's success when the
    // wheels read the combination, and then the wheel's drum rolling to its new value.
    static void turn(qLOMVIL& c, const char* wheel, std::size_t i, const CombinationWheels::Combination& lock,
                     Room::Action succes);
    // The room's start: every wheel of the combination at 0.
    static void reset(qLOMVIL& c, const CombinationWheels::Combination& lock);
};
