#pragma once

#include "game/levels/Room.h"

#include <string>

// The controller's side of the spelled word rooms, with the word so far in codestring.
class SpelledWordControls {
public:
    // A press on letter i: the switch's sound, the letter taken or the word started again, and the
    // room's success on the word's last letter.
    static void press(qLOMVIL& c, std::size_t letter, const std::string& word, Room::Action succes);
};
