#pragma once

#include "game/levels/Room.h"

// The controller's side of the counter ladder rooms, over the count teller.
class CounterLadderControls {
public:
    // One step up: the letter of the rung lights; at the top the room's done flag is set and its
    // success runs.
    static void climb(qLOMVIL& c, bool& done, Room::Action succes);
    // The count broken: back to 0, every letter out.
    static void fall(qLOMVIL& c);
};
