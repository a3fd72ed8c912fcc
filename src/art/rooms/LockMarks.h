#pragma once

#include "art/rooms/RoomLook.h"

#include <vector>

// The padlocks of a lock-in room (LetterArt's lock marks), each on the lower right corner of its
// letter; the puzzle shows the ones its letters have locked.
class LockMarks {
public:
    static std::vector<RoomLook::Control> parts();
};
