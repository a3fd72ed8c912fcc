#pragma once

#include "game/levels/Room.h"
#include "game/puzzles/LetterSelector.h"

// The controller's side of the letter selector rooms: push keys that pick a letter and a switch key
// that flips it, over the room's field for the pick (laatste, or teller where one key counts).
class LetterSelectorControls {
public:
    // A key of its own for letter n (1 for E .. 6 for the second E): the key's press, the pick.
    static void pick(qLOMVIL& c, const char* key, int& picked, int letter);
    // The counting key: its press, the next letter picked.
    static void countOn(qLOMVIL& c, const char* key, int& picked);
    // The switch: its press, the picked letter flipped, and the room's success once all six are lit.
    static void flip(qLOMVIL& c, const char* key, int& picked, LetterSelector::AfterSwitch after,
                     Room::Action succes);
    // The room's start: nothing picked, nothing lit.
    static void reset(qLOMVIL& c, int& picked);
};
