#include "game/puzzles/SpelledWordControls.h"

#include "game/puzzles/SpelledWord.h"
#include "game/qLOMVIL.h"

void SpelledWordControls::press(qLOMVIL& c, std::size_t letter, const std::string& word,
                                Room::Action succes) {
    c.sound_klikklak.play();
    LetterRow row = c.letterRow();
    if (SpelledWord::press(row, c.codestring, word, letter) == SpelledWord::Press::Solved) {
        succes(c);
    }
}
