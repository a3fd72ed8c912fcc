/*
 * Flips the letters wired to the pressed one, while the wiring decides whether the pressed letter
 * flips too. Links are lists of row indexes, and rowNeighbours builds them for letters side by
 * side.
 */
#include "game/puzzles/NeighbourToggles.h"

namespace {
// Flips letter i's mark and plays the picture of the change: lit is first, unlit second.
void flip(LetterRow& row, std::size_t i, const char* lighting, const char* puttingOut) {
    const bool lit = !row.isLit(i);
    row.setLit(i, lit);
    row.play(i, lit ? lighting : puttingOut);
}
} // namespace

NeighbourToggles::Links NeighbourToggles::rowNeighbours() {
    Links links;
    for (std::size_t i = 0; i < LetterRow::SIZE; ++i) {
        // The ends have one neighbour: 0 links to 1 and 5 to 4, while 2 links to 1 and 3.
        if (i > 0) {
            links[i].push_back(i - 1);
        }
        if (i + 1 < LetterRow::SIZE) {
            links[i].push_back(i + 1);
        }
    }
    return links;
}

bool NeighbourToggles::press(LetterRow& row, std::size_t i, const Wiring& wiring) {
    if (wiring.pressedFlips) {
        flip(row, i, "offon", "onoff");
    } else {
        // The pressed letter plays a picture for the state it is in, and its mark stays.
        row.play(i, row.isLit(i) ? "onon" : "offoff");
    }
    // Each entry flips its letter once, so an index listed twice would leave the mark as it was.
    for (std::size_t linked : wiring.links[i]) {
        flip(row, linked, "on", "off");
    }
    return row.allLit();
}
