/*
 * Flips one letter's mark and plays the matching transition.
 */
#include "game/puzzles/LetterToggles.h"

bool LetterToggles::toggle(LetterRow& row, std::size_t i) {
    if (row.isLit(i)) {
        row.setLit(i, false);
        row.play(i, "onoff");
        // A letter has just gone out, so the row can't be all lit.
        return false;
    }
    row.setLit(i, true);
    row.play(i, "offon");
    return row.allLit();
}
