/*
 * Connects the switches to the spelled word rules: sound first, then the rules with the
 * controller's own progress, then the success if the word is solved. The counted rooms need
 * resetCounts before their first press.
 */
#include "game/puzzles/SpelledWordControls.h"

#include "game/qLOMVIL.h"

namespace {
SpelledWord::Counts countsOf(qLOMVIL& c) {
    // In row order, since SpelledWord indexes them by letter; as pointers, so that its changes
    // reach the controller.
    return {&c.tele, &c.tels, &c.telc, &c.tela, &c.telp, &c.tele2};
}
} // namespace

void SpelledWordControls::press(qLOMVIL& c, std::size_t letter, const std::string& word,
                                Room::Action succes) {
    c.sound_klikklak.play();
    LetterRow row = c.letterRow();
    if (SpelledWord::press(row, c.codestring, word, letter) == SpelledWord::Press::Solved) {
        succes(c);
    }
}

void SpelledWordControls::pressCounted(qLOMVIL& c, std::size_t letter, const SpelledWord::Needed& needed,
                                       Room::Action succes) {
    c.sound_klikklak.play();
    LetterRow row = c.letterRow();
    if (SpelledWord::pressCounted(row, countsOf(c), needed, letter) == SpelledWord::Press::Solved) {
        succes(c);
    }
}

void SpelledWordControls::resetCounts(qLOMVIL& c) {
    for (int* count : countsOf(c)) {
        *count = 0;
    }
    // The marks go with the counts, because a counted press picks its transition by them.
    c.resetLitMarks();
}
