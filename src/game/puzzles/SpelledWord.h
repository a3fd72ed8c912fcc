#pragma once

#include "game/puzzles/LetterRow.h"

#include <string>

// A word spelled by pressing the letters of the row in its order ("peace", "seepac"). Either E
// stands for an E of the word, but an E already used cannot be used again. A wrong press starts
// the word again with every letter dark.
class SpelledWord {
public:
    enum class Press { Wrong, Right, Solved };

    // A press on letter i (0 for E .. 5 for the second E) with the word spelled so far in progress.
    // A right press lights the letter (and marks it when it is the word's first letter or an E);
    // the press of the word's last letter solves it and leaves progress as it was.
    static Press press(LetterRow& row, std::string& progress, const std::string& word, std::size_t i);
};
