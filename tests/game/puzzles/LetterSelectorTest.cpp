/*
 * Checks a selector that steps through the six letters and a switch that flips the one it has
 * picked. The pick is a number held by the caller: flip uses it and may drop it, and countOn moves
 * it on. The lit marks are held here too and reached by the row through pointers, so the test
 * reads the result from its own array.
 */
#include "game/puzzles/LetterSelector.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using After = LetterSelector::AfterSwitch;

// The lit marks of a row written as "110000", E first; no letter is shown.
struct LitMarks {
    bool lit[LetterRow::SIZE] = {};

    // Reads six characters, so the text must have one for each letter.
    explicit LitMarks(const std::string& row) {
        for (std::size_t i = 0; i < LetterRow::SIZE; ++i) {
            lit[i] = row[i] == '1';
        }
    }
    // The row points at this object's marks, so the object must stay alive and in place while the
    // row is used.
    LetterRow row() { return LetterRow(nullptr, {&lit[0], &lit[1], &lit[2], &lit[3], &lit[4], &lit[5]}); }
    std::string text() const {
        std::string row;
        for (bool mark : lit) {
            row += mark ? '1' : '0';
        }
        return row;
    }
};

struct FlipCase {
    const char* name;
    const char* litBefore;
    int picked;
    After after;
    const char* litAfter;
    int pickedAfter;
    bool allLit;
};

TEST(LetterSelector, TheSwitchFlipsThePickedLetter) {
    // Picks count from 1 and marks from 0, so pick 6 on "000000" gives "000001". The flip comes
    // before the drop: pick 5 lights the fifth letter and only then becomes 0. A pick of 7 flips
    // nothing and isn't dropped either, even with DropPick.
    const FlipCase cases[] = {
        {"nothing picked flips nothing", "101000", LetterSelector::NONE, After::KeepPick, "101000", 0, false},
        {"nothing picked, and nothing to drop", "000000", LetterSelector::NONE, After::DropPick, "000000", 0,
         false},
        {"an unlit pick lights", "000000", 1, After::KeepPick, "100000", 1, false},
        {"a lit pick goes out", "110000", 2, After::KeepPick, "100000", 2, false},
        {"only the pick changes", "010101", 3, After::KeepPick, "011101", 3, false},
        {"the last E is letter 6", "000000", 6, After::KeepPick, "000001", 6, false},
        {"the sixth lit letter", "111011", 4, After::KeepPick, "111111", 4, true},
        {"a dropped pick after the flip", "000000", 5, After::DropPick, "000010", 0, false},
        {"dropped after putting a letter out", "111111", 2, After::DropPick, "101111", 0, false},
        {"the sixth lit letter with the pick dropped", "011111", 1, After::DropPick, "111111", 0, true},
        {"a pick out of the row flips nothing", "000000", 7, After::DropPick, "000000", 7, false},
    };
    for (const FlipCase& c : cases) {
        LitMarks marks(c.litBefore);
        LetterRow row = marks.row();
        int picked = c.picked;
        // The answer tells whether the whole row is lit after the flip, and dropping the pick
        // doesn't change it.
        EXPECT_EQ(LetterSelector::flip(row, picked, c.after), c.allLit) << c.name;
        EXPECT_EQ(marks.text(), c.litAfter) << c.name;
        EXPECT_EQ(picked, c.pickedAfter) << c.name;
    }
}

TEST(LetterSelector, CountingPicksTheNextLetterAndStartsAgainAfterTheLastE) {
    const struct {
        int before;
        // After 6 the count starts again at 1, not at NONE. A number outside the row, such as -3
        // or 9, leads to 1 as well.
        int after;
    } cases[] = {{LetterSelector::NONE, 1}, {1, 2}, {5, 6}, {6, 1}, {-3, 1}, {9, 1}};
    for (const auto& c : cases) {
        int picked = c.before;
        LetterSelector::countOn(picked);
        EXPECT_EQ(picked, c.after) << "from " << c.before;
    }
}

} // namespace
