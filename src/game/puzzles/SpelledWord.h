#pragma once

#include "game/puzzles/LetterRow.h"

#include <array>
#include <string>

// A word spelled by pressing the letters of the row in its order ("peace", "seepac"). Either E
// stands for an E of the word, but an E already used cannot be used again. A wrong press starts
// the word again with every letter dark.
//
// The counted word presses each letter of the row a number of times, left to right (E once, S
// twice ...): a letter's presses count once every letter before it has all of its own and none
// after it has any.
class SpelledWord {
public:
    enum class Press { Wrong, Right, Solved };
    // Presses of each letter so far, E first, and how many each needs.
    using Counts = std::array<int*, LetterRow::SIZE>;
    using Needed = std::array<int, LetterRow::SIZE>;

    // A press on letter i (0 for E .. 5 for the second E) with the word spelled so far in progress.
    // A right press lights the letter (and marks it when it is the word's first letter or an E);
    // the press of the word's last letter solves it and leaves progress as it was.
    static Press press(LetterRow& row, std::string& progress, const std::string& word, std::size_t i);
    // A press on letter i of the counted word. A letter's first right press lights it, the others
    // pulse it; the last press of the last letter solves. A wrong one clears every count and mark.
    static Press pressCounted(LetterRow& row, const Counts& counts, const Needed& needed, std::size_t i);
};
