#pragma once

#include "game/levels/Room.h"

#include <string>

// The controller's side of the code window rooms: what a key press does to the room, and how the room
// ends.
class CodeWindowControls {
public:
    // The key's press, its character typed, and the room's success once the window reads the answer.
    static void key(qLOMVIL& c, const char* key, const char* character, const std::string& answer,
                    Room::Action succes);
    // The success of a code window room: every letter lit, the room's controls disarmed.
    static void solved(qLOMVIL& c);
};
