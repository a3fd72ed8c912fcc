#pragma once

#include "game/levels/Room.h"

// The controller's side of the lock-in letter rooms: a key that walks the selection and a key that
// locks the selected letter; the room is solved once every letter is lit.
class LockInControls {
public:
    static void select(qLOMVIL& c, const char* key, Room::Action succes);
    static void lock(qLOMVIL& c, const char* key, Room::Action succes);
    // The room's start: nothing selected, nothing lit, nothing locked.
    static void reset(qLOMVIL& c);
};
