#pragma once

#include "game/puzzles/LetterRow.h"

// A selector walks the letters; lighting one puts out every other lit letter that is not locked, and
// the lock key keeps the selected letter lit for good.
class LockInLetters {
public:
    static constexpr int NONE = 0;

    // Moves the selection (0 none, 1 to 6) to the next letter and lights it.
    static void selectNext(LetterRow& row, int& selected);
    // Locks the selected letter, if any.
    static void lockSelected(LetterRow& row, int selected);
};
