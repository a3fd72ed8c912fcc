#pragma once

#include "game/puzzles/LetterRow.h"

// Lighting a letter puts out every other letter that is not locked; a locked letter stays lit. Either
// a selector walks the letters and the lock key keeps the selected one lit for good, or the letters
// are pressed themselves and one key locks every lit letter at once.
class LockInLetters {
public:
    static constexpr int NONE = 0;

    // Moves the selection (0 none, 1 to 6) to the next letter and lights it.
    static void selectNext(LetterRow& row, int& selected);
    // Locks the selected letter, if any.
    static void lockSelected(LetterRow& row, int selected);

    // A press on letter i: a lit letter goes out and loses its lock; an unlit one lights and every
    // letter not locked is put out.
    static void pressLetter(LetterRow& row, std::size_t i);
    // Locks every lit letter.
    static void lockLit(LetterRow& row);
};
