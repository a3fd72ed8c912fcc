#include "game/puzzles/LockInControls.h"

#include "game/puzzles/LockInLetters.h"
#include "game/qLOMVIL.h"

namespace {
void solveWhenAllLit(qLOMVIL& c, const LetterRow& row, Room::Action succes) {
    if (row.allLit()) {
        succes(c);
    }
}
} // namespace

void LockInControls::select(qLOMVIL& c, const char* key, Room::Action succes) {
    c.pressKey(key);
    LetterRow row = c.letterRow();
    LockInLetters::selectNext(row, c.laatste);
    solveWhenAllLit(c, row, succes);
}

void LockInControls::lock(qLOMVIL& c, const char* key, Room::Action succes) {
    c.pressKey(key);
    LetterRow row = c.letterRow();
    LockInLetters::lockSelected(row, c.laatste);
    solveWhenAllLit(c, row, succes);
}

void LockInControls::reset(qLOMVIL& c) {
    c.laatste = LockInLetters::NONE;
    c.resetLitMarks();
    for (bool* mark : c.lockMarks()) {
        *mark = false;
    }
}
