/*
 * Changes lit and lock marks so that at most one letter is lit without a lock, provided the row
 * starts that way. Locks let lit letters add up towards all six.
 */
#include "game/puzzles/LockInLetters.h"

void LockInLetters::selectNext(LetterRow& row, int& selected) {
    // Locked letters are not skipped. With letter 1 locked and 6 lit unlocked, the selection goes
    // from 6 to 1: letter 1 stays lit and 6 goes out.
    selected = selected == NONE || selected == static_cast<int>(LetterRow::SIZE) ? 1 : selected + 1;
    const std::size_t chosen = static_cast<std::size_t>(selected - 1);
    if (!row.isLit(chosen)) {
        row.setLit(chosen, true);
        row.show(chosen, "on");
    }
    for (std::size_t i = 0; i < LetterRow::SIZE; ++i) {
        if (i != chosen && row.isLit(i) && !row.isLocked(i)) {
            row.setLit(i, false);
            row.show(i, "off");
        }
    }
}

void LockInLetters::lockSelected(LetterRow& row, int selected) {
    if (selected >= 1 && selected <= static_cast<int>(LetterRow::SIZE)) {
        row.setLocked(static_cast<std::size_t>(selected - 1));
    }
}

void LockInLetters::pressLetter(LetterRow& row, std::size_t i) {
    if (row.isLit(i)) {
        row.setLit(i, false);
        // The lock goes with the light; if it stayed, the letter would be locked as soon as it was
        // lit again.
        row.setLocked(i, false);
        row.play(i, "onoff");
        return;
    }
    row.setLit(i, true);
    row.play(i, "offon");
    // Runs after letter i is lit and must pass over it, as i has no lock yet and would be put out
    // again.
    for (std::size_t other = 0; other < LetterRow::SIZE; ++other) {
        if (other != i && !row.isLocked(other)) {
            row.setLit(other, false);
            row.show(other, "off");
        }
    }
}

void LockInLetters::lockLit(LetterRow& row) {
    for (std::size_t i = 0; i < LetterRow::SIZE; ++i) {
        if (row.isLit(i)) {
            row.setLocked(i);
        }
    }
}
