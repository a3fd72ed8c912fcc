#pragma once

#include "art/rooms/RoomLook.h"

#include <vector>

// Rooms 6 to 10: the letters under a blinking lamp, the colour letters, the turning leaves, the
// still room and the word on the letters. Rooms 6, 7 and 10 use the letters as their controls, room
// 8 its leaves (LeafArt::LEAVES), room 9 none.
namespace Levels06to10Art {
const std::vector<RoomLook>& rooms();
}
