/*
 * Moves a pick through the letters and flips the mark and picture of the picked one together.
 */
#include "game/puzzles/LetterSelector.h"

namespace {
constexpr int LAST = static_cast<int>(LetterRow::SIZE);

bool isLetter(int picked) {
    return picked >= 1 && picked <= LAST;
}
} // namespace

void LetterSelector::countOn(int& picked) {
    // From 6 the pick wraps to 1; 0 or a pick out of range also starts at 1.
    picked = isLetter(picked) && picked < LAST ? picked + 1 : 1;
}

bool LetterSelector::flip(LetterRow& row, int& picked, AfterSwitch after) {
    if (isLetter(picked)) {
        // Picks count from 1 but the row from 0, so pick 6 is index 5.
        const std::size_t letter = static_cast<std::size_t>(picked - 1);
        const bool lit = !row.isLit(letter);
        row.setLit(letter, lit);
        row.show(letter, lit ? "on" : "off");
        if (after == AfterSwitch::DropPick) {
            picked = NONE;
        }
    }
    // Tested even when nothing was picked, so the answer reflects the row as it stands.
    return row.allLit();
}
