#include "game/puzzles/LetterToggleControls.h"

#include "game/puzzles/LetterToggles.h"
#include "game/qLOMVIL.h"

void LetterToggleControls::press(qLOMVIL& c, std::size_t letter, Room::Action succes) {
    c.sound_klikklak.play();
    LetterRow row = c.letterRow();
    if (LetterToggles::toggle(row, letter)) {
        succes(c);
    }
}
