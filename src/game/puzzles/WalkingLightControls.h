#pragma once

#include "game/levels/Room.h"
#include "game/puzzles/WalkingLight.h"

// The controller's side of the walking light rooms: the light's place is kept in teller, the lit
// letters in on_e .. on_e2, and every press is a push key's.
class WalkingLightControls {
public:
    // The home key's press, and the room's success once all six letters are lit.
    static void home(qLOMVIL& c, const char* key, const WalkingLight& light, Room::Action succes);
    // An arrow's press: it clicks and presses in even where the light cannot move.
    static void walk(qLOMVIL& c, const char* key, const WalkingLight& light, WalkingLight::Step step,
                     Room::Action succes);
    // The room's start: no light, no letter lit.
    static void reset(qLOMVIL& c);
};
