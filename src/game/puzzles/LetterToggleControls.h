#pragma once

#include "game/levels/Room.h"

#include <cstddef>

// The controller's side of the letter toggle rooms.
class LetterToggleControls {
public:
    // A press on letter i (0 for E to 5 for the second E): the switch's sound, the letter toggled, and
    // the room's success when this press lit the last unlit letter.
    static void press(qLOMVIL& c, std::size_t letter, Room::Action succes);
    // The same press, gated by the room's lamp: while the lamp is dark a press does nothing at all.
    static void pressWhileLit(qLOMVIL& c, std::size_t letter, Room::Action succes);
    // The lamp shows whether it is lit (lampon).
    static void showLamp(qLOMVIL& c);
};
