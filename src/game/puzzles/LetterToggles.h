#pragma once

#include "game/puzzles/LetterRow.h"

// Letters that switch on and off when pressed, each on its own.
class LetterToggles {
public:
    // Toggles letter i; true when this press lit the last unlit letter.
    static bool toggle(LetterRow& row, std::size_t i);
};
