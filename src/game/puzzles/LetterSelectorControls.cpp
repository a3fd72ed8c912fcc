/*
 * Gives each key its press and then applies the selector's rule to whichever pick field the room
 * passes in by reference.
 */
#include "game/puzzles/LetterSelectorControls.h"

#include "game/qLOMVIL.h"

void LetterSelectorControls::pick(qLOMVIL& c, const char* key, int& picked, int letter) {
    c.pressKey(key);
    picked = letter;
}

void LetterSelectorControls::countOn(qLOMVIL& c, const char* key, int& picked) {
    c.pressKey(key);
    LetterSelector::countOn(picked);
}

void LetterSelectorControls::flip(qLOMVIL& c, const char* key, int& picked, LetterSelector::AfterSwitch after,
                                  Room::Action succes) {
    c.pressKey(key);
    // A local row is enough: it holds pointers to the marks, so the flip outlasts it.
    LetterRow row = c.letterRow();
    if (LetterSelector::flip(row, picked, after)) {
        succes(c);
    }
}

void LetterSelectorControls::reset(qLOMVIL& c, int& picked) {
    // Starting from NONE makes a counting key begin at the first letter and a switch flip nothing.
    picked = LetterSelector::NONE;
    c.resetLitMarks();
}
