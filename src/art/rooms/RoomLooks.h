#pragma once

#include "art/rooms/RoomLook.h"

#include <map>

// Every room's look by its level, 1 to 40 and the end screen, from the groups of rooms.
class RoomLooks {
public:
    static const std::map<int, const RoomLook*>& byLevel();
    // Null for a level no room has.
    static const RoomLook* find(int level);
};
