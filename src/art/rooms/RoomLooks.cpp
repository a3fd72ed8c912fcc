/*
 * Gathers the looks of the room groups into one map keyed by level. The group list is expanded
 * twice, first to declare the rooms() of each group and then to collect their addresses, so a new
 * name in the list needs a matching definition or the program will not link.
 */
#include "art/rooms/RoomLooks.h"

#include "art/rooms/RoomGroups.h"

#include <stdexcept>
#include <string>
#include <vector>

#define TESSAMOR_DECLARE_ROOM_ART(group)                                                                     \
    namespace group##Art {                                                                                   \
        const std::vector<RoomLook>& rooms();                                                                \
    }
TESSAMOR_ROOM_GROUPS(TESSAMOR_DECLARE_ROOM_ART)
#undef TESSAMOR_DECLARE_ROOM_ART

namespace {
using Rooms = const std::vector<RoomLook>& (*)();

std::map<int, const RoomLook*> collect() {
#define TESSAMOR_ROOM_ART(group) &group##Art::rooms,
    const Rooms lists[] = {TESSAMOR_ROOM_GROUPS(TESSAMOR_ROOM_ART)};
#undef TESSAMOR_ROOM_ART
    std::map<int, const RoomLook*> looks;
    for (Rooms rooms : lists) {
        for (const RoomLook& look : rooms()) {
            // A room drawn twice would show one look and leave the other to confuse the next reader.
            if (!looks.emplace(look.level, &look).second) {
                throw std::logic_error("room " + std::to_string(look.level) + " is drawn twice");
            }
        }
    }
    return looks;
}
} // namespace

const std::map<int, const RoomLook*>& RoomLooks::byLevel() {
    // Built on the first call and kept; if collect throws, the next call tries again.
    static const std::map<int, const RoomLook*> looks = collect();
    return looks;
}

const RoomLook* RoomLooks::find(int level) {
    auto it = byLevel().find(level);
    return it != byLevel().end() ? it->second : nullptr;
}
