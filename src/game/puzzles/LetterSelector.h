#pragma once

#include "game/puzzles/LetterRow.h"

// One letter picked at a time (0 none, 1 for E .. 6 for the second E) and a switch that flips the
// picked letter between "off" and "on". A room picks with a key of its own for each letter, or counts
// the pick on with presses of one key; after the switch the pick stays, or is dropped so that the
// next letter is counted from the start.
class LetterSelector {
public:
    static constexpr int NONE = 0;
    enum class AfterSwitch { KeepPick, DropPick };

    // One more press of the counting key: the next letter, and E again after the second E.
    static void countOn(int& picked);
    // The switch: the picked letter, if any, flips; true when all six letters are lit after it.
    static bool flip(LetterRow& row, int& picked, AfterSwitch after);
};
