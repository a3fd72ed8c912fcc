#pragma once

#include "game/levels/Room.h"

#include <cstddef>

// The controller's side of the lock-in letter rooms: a key that walks the selection and a key that
// locks the selected letter, or the letters pressed themselves and a key that locks every lit one; the
// room is solved once every letter is lit.
class LockInControls {
public:
    static void select(qLOMVIL& c, const char* key, Room::Action succes);
    static void lock(qLOMVIL& c, const char* key, Room::Action succes);
    // The room's start: nothing selected, nothing lit, nothing locked.
    static void reset(qLOMVIL& c);

    // A press on letter i (0 for E to 5 for the second E), with the switch's sound.
    static void letter(qLOMVIL& c, std::size_t i, Room::Action succes);
    // The lock-all key: every lit letter locked; it never lights one, so it never solves.
    static void lockAll(qLOMVIL& c, const char* key);
    // The start of a room without a selector: nothing lit, nothing locked.
    static void resetMarks(qLOMVIL& c);
};
