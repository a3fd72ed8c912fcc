#include "game/puzzles/LockInLetters.h"

void LockInLetters::selectNext(LetterRow& row, int& selected) {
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
