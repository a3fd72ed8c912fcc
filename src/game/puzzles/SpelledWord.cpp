/*
 * Judges presses on the letter row in two ways: against a word, with the text so far as its
 * memory, or against a number of presses per letter. Both check the press before changing
 * anything, and a wrong one wipes the progress and the lit marks.
 */
#include "game/puzzles/SpelledWord.h"

namespace {
// The letter row E S C A P E, as the word's letters.
constexpr const char* ROW = "escape";

// Every mark goes, the pressed letter's too, but its picture is left alone so that the transition
// just started on it is not cut off.
void darkenAllBut(LetterRow& row, std::size_t pressed) {
    for (std::size_t i = 0; i < LetterRow::SIZE; ++i) {
        row.setLit(i, false);
        if (i != pressed) {
            row.show(i, "off");
        }
    }
}

void startAgain(LetterRow& row, std::string& progress, const std::string& word, std::size_t pressed) {
    // Read before darkenAllBut clears the marks; word must not be empty.
    const bool firstLetterLit = ROW[pressed] == word.front() && row.isLit(pressed);
    progress.clear();
    row.play(pressed, firstLetterLit ? "onoff" : "offoff");
    darkenAllBut(row, pressed);
}

bool countsRight(const SpelledWord::Counts& counts, const SpelledWord::Needed& needed, std::size_t pressed) {
    for (std::size_t i = 0; i < LetterRow::SIZE; ++i) {
        const int count = *counts[i];
        // With needs 1, 2, 3 and so on, a press on C (i = 2) counts only at E = 1, S = 2, C below
        // 3 and the rest 0.
        const bool right = i < pressed ? count == needed[i] : i == pressed ? count < needed[i] : count == 0;
        if (!right) {
            return false;
        }
    }
    return true;
}
} // namespace

SpelledWord::Press SpelledWord::pressCounted(LetterRow& row, const Counts& counts, const Needed& needed,
                                             std::size_t i) {
    if (!countsRight(counts, needed, i)) {
        row.play(i, row.isLit(i) ? "onoff" : "offoff");
        for (int* count : counts) {
            *count = 0;
        }
        darkenAllBut(row, i);
        return Press::Wrong;
    }
    row.play(i, row.isLit(i) ? "onon" : "offon");
    row.setLit(i, true);
    ++*counts[i];
    // Only the last letter is tested here, since countsRight has already found the earlier ones
    // full.
    return i + 1 == LetterRow::SIZE && *counts[i] == needed[i] ? Press::Solved : Press::Right;
}

SpelledWord::Press SpelledWord::press(LetterRow& row, std::string& progress, const std::string& word,
                                      std::size_t i) {
    const char letter = ROW[i];
    const bool isE = letter == 'e';
    // In "peace" the first E pressed is marked, so the closing E must be the other one.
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
