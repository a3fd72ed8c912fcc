#pragma once

#include "game/levels/Room.h"
#include "game/puzzles/SpelledWord.h"

#include <string>

// The controller's side of the spelled word rooms, with the word so far in codestring, or for the
// counted word the presses of each letter in tele .. tele2.
class SpelledWordControls {
public:
    // A press on letter i: the switch's sound, the letter taken or the word started again, and the
    // room's success on the word's last letter.
    static void press(qLOMVIL& c, std::size_t letter, const std::string& word, Room::Action succes);
    // A press on letter i of the counted word, as press does for a spelled one.
    static void pressCounted(qLOMVIL& c, std::size_t letter, const SpelledWord::Needed& needed,
                             Room::Action succes);
    // The counted word's start: no presses counted.
    static void resetCounts(qLOMVIL& c);
};
