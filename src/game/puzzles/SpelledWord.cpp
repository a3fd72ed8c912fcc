#include "game/puzzles/SpelledWord.h"

namespace {
// The letter row E S C A P E, as the word's letters.
constexpr const char* ROW = "escape";

void startAgain(LetterRow& row, std::string& progress, const std::string& word, std::size_t pressed) {
    const bool firstLetterLit = ROW[pressed] == word.front() && row.isLit(pressed);
    progress.clear();
    row.play(pressed, firstLetterLit ? "onoff" : "offoff");
    for (std::size_t i = 0; i < LetterRow::SIZE; ++i) {
        row.setLit(i, false);
        if (i != pressed) {
            row.show(i, "off");
        }
    }
}
} // namespace

SpelledWord::Press SpelledWord::press(LetterRow& row, std::string& progress, const std::string& word,
                                      std::size_t i) {
    const char letter = ROW[i];
    const bool isE = letter == 'e';
    const bool right =
        progress.size() < word.size() && word[progress.size()] == letter && !(isE && row.isLit(i));
    if (!right) {
        startAgain(row, progress, word, i);
        return Press::Wrong;
    }
    if (isE || letter == word.front()) {
        row.setLit(i, true);
    }
    row.play(i, "offon");
    if (progress.size() + 1 == word.size()) {
        return Press::Solved;
    }
    progress += letter;
    return Press::Right;
}
