#pragma once

#include "art/rooms/RoomLook.h"

#include <vector>

// The rooms that no group has taken yet: their shells, props and scenery, without controls.
namespace UnfinishedRoomsArt {
const std::vector<RoomLook>& rooms();
}
