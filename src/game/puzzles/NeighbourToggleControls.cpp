/*
 * Sounds the switch, hands the press and the room's wiring to NeighbourToggles, and runs the
 * success if the row is all lit.
 */
#include "game/puzzles/NeighbourToggleControls.h"

#include "game/qLOMVIL.h"

void NeighbourToggleControls::press(qLOMVIL& c, std::size_t letter, const NeighbourToggles::Wiring& wiring,
                                    Room::Action succes) {
    c.sound_klikklak.play();
    LetterRow row = c.letterRow();
    if (NeighbourToggles::press(row, letter, wiring)) {
        succes(c);
    }
}
