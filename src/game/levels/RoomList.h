#pragma once

#include "game/levels/Room.h"

// The rooms of every group of TESSAMOR_ROOM_GROUPS, by level.
class RoomList {
public:
    // Null for a level that has no room of its own yet.
    static const Room* find(int level);
};
