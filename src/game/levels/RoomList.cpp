/*
 * Builds one index by level over the rooms of every group on the first lookup, and answers later
 * lookups from it. The same group list is expanded twice, once to declare each group's rooms() and
 * once to gather their addresses, so the two stay in step.
 */
#include "game/levels/RoomList.h"

#include "art/rooms/RoomGroups.h"

#include <map>
#include <stdexcept>
#include <string>

#define TESSAMOR_DECLARE_ROOMS(group)                                                                        \
    namespace group {                                                                                        \
    const std::vector<Room>& rooms();                                                                        \
    }
TESSAMOR_ROOM_GROUPS(TESSAMOR_DECLARE_ROOMS)
#undef TESSAMOR_DECLARE_ROOMS

namespace {
std::map<int, const Room*> collect() {
    using Rooms = const std::vector<Room>& (*)();
#define TESSAMOR_ROOMS(group) &group::rooms,
    const Rooms groups[] = {TESSAMOR_ROOM_GROUPS(TESSAMOR_ROOMS)};
#undef TESSAMOR_ROOMS
    // Holds pointers into the groups' vectors, so each rooms() must return a vector that outlives
    // this map and doesn't reallocate.
    std::map<int, const Room*> rooms;
    for (Rooms group : groups) {
        for (const Room& room : group()) {
            // emplace keeps the first entry for a level, so without this check a second room would
            // be dropped silently.
            if (!rooms.emplace(room.level, &room).second) {
                throw std::logic_error("room " + std::to_string(room.level) + " is set up twice");
            }
        }
    }
    return rooms;
}
} // namespace

const Room* RoomList::find(int level) {
    // Built once; if collect throws, the static stays unset and the next call tries again.
    static const std::map<int, const Room*> rooms = collect();
    auto it = rooms.find(level);
    return it != rooms.end() ? it->second : nullptr;
}
