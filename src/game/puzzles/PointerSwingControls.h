#pragma once

#include "game/levels/Room.h"

// The controller's side of the pointer swing rooms: the box in minx, miny, maxx and maxy, the swings
// counted in teller, the pointer read from the stage.
class PointerSwingControls {
public:
    // The room's start: no swing yet, a box around the pointer where it is.
    static void start(qLOMVIL& c);
    // One tick: the pointer followed; the letter of every tenth swing lights, and the last swing sets
    // the room's done flag and runs its success.
    static void follow(qLOMVIL& c, bool& done, Room::Action succes);
};
