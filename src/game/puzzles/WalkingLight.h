#pragma once

#include "game/puzzles/LetterRow.h"

#include <cstddef>
#include <optional>

// A light that walks along the letters. The arrows move it one letter left or right: the letter it
// leaves goes dark, the letter it reaches lights. The home key puts it on the home letter and lights
// that, leaving the letter it stood on as it was, so lit letters can be left behind; one left behind
// stays lit until the light walks onto it and off again. Nothing moves before the first home press.
//
// The room keeps the light's place in a counter that counts from the home letter: the home letter is
// 1, the letters to its right 2, 3 ..., those to its left -1, -2 ...; 0 is no light yet.
class WalkingLight {
public:
    static constexpr int NO_LIGHT = 0;
    enum class Step { Left = -1, Right = 1 };

    explicit constexpr WalkingLight(std::size_t homeLetter) : home_(homeLetter) {}

    // The home key; true when all six letters are lit after it.
    bool home(LetterRow& row, int& place) const;
    // An arrow; at the end of the row, or with no light, nothing changes. True when all six are lit.
    bool walk(LetterRow& row, int& place, Step step) const;

    // The counter's value for letter i (0 for E .. 5 for the second E), and the letter of a value.
    int placeOf(std::size_t letter) const;
    std::optional<std::size_t> letterAt(int place) const;

private:
    static void light(LetterRow& row, std::size_t letter);
    static void darken(LetterRow& row, std::size_t letter);

    std::size_t home_;
};
