/*
 * Connects keys and letter presses to LockInLetters. Each call takes a row over the controller's
 * marks, applies one rule to it, and then redraws the padlocks if that rule can change a lock. The
 * selection lives in laatste between presses.
 */
#include "game/puzzles/LockInControls.h"

#include "art/LetterArt.h"
#include "game/puzzles/LockInLetters.h"
#include "game/qLOMVIL.h"

namespace {
void solveWhenAllLit(qLOMVIL& c, const LetterRow& row, Room::Action succes) {
    if (row.allLit()) {
        succes(c);
    }
}

// Each locked letter shows its padlock, where the room has them.
void showLocks(qLOMVIL& c, const LetterRow& row) {
    for (std::size_t i = 0; i < LetterRow::SIZE; ++i) {
        if (auto* mark = c.spelPart(LetterArt::LOCK_MARKS[i])) {
            // Frame 2 is the locked picture and frame 1 the unlocked one.
            mark->gotoAndStop(row.isLocked(i) ? 2 : 1);
        }
    }
}
} // namespace

void LockInControls::select(qLOMVIL& c, const char* key, Room::Action succes) {
    c.pressKey(key);
    LetterRow row = c.letterRow();
    // Moving the selection never changes a lock, so the padlocks need no redraw here.
    LockInLetters::selectNext(row, c.laatste);
    solveWhenAllLit(c, row, succes);
}

void LockInControls::lock(qLOMVIL& c, const char* key, Room::Action succes) {
    c.pressKey(key);
    LetterRow row = c.letterRow();
    LockInLetters::lockSelected(row, c.laatste);
    showLocks(c, row);
    solveWhenAllLit(c, row, succes);
}

void LockInControls::reset(qLOMVIL& c) {
    // From NONE the next select goes to the first letter, and a lock pressed before it locks
    // nothing.
    c.laatste = LockInLetters::NONE;
    resetMarks(c);
}

void LockInControls::letter(qLOMVIL& c, std::size_t i, Room::Action succes) {
    c.sound_klikklak.play();
    LetterRow row = c.letterRow();
    LockInLetters::pressLetter(row, i);
    // A press on a lit letter drops its lock, so the padlocks are redrawn here too.
    showLocks(c, row);
    solveWhenAllLit(c, row, succes);
}

void LockInControls::lockAll(qLOMVIL& c, const char* key) {
    c.pressKey(key);
    LetterRow row = c.letterRow();
    LockInLetters::lockLit(row);
    showLocks(c, row);
}

void LockInControls::resetMarks(qLOMVIL& c) {
    c.resetLitMarks();
    // The loop writes through the pointers, so the flags themselves are cleared.
    for (bool* mark : c.lockMarks()) {
        *mark = false;
    }
}
