/*
 * Checks letters that put each other out unless they are locked, and the key that locks the lit
 * ones. Each case sets up the lit and locked marks, makes one press and compares both rows of
 * marks, since a press can change either. The row works on the test's own arrays through pointers.
 */
#include "game/puzzles/LockInLetters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The marks of a row written as "110000" (lit) and "100000" (locked), E first; no letter is shown.
struct Marks {
    bool lit[LetterRow::SIZE] = {};
    bool locked[LetterRow::SIZE] = {};

    // Both texts must have six characters, E first, because each is read by the letter's index.
    Marks(const std::string& litRow, const std::string& lockedRow) {
        for (std::size_t i = 0; i < LetterRow::SIZE; ++i) {
            lit[i] = litRow[i] == '1';
            locked[i] = lockedRow[i] == '1';
        }
    }
    LetterRow row() {
        return LetterRow(nullptr, {&lit[0], &lit[1], &lit[2], &lit[3], &lit[4], &lit[5]},
                         {&locked[0], &locked[1], &locked[2], &locked[3], &locked[4], &locked[5]});
    }
    // Takes an array of exactly six marks, so the same function writes out the lit and the locked
    // row.
    static std::string text(const bool (&marks)[LetterRow::SIZE]) {
        std::string row;
        for (bool mark : marks) {
            row += mark ? '1' : '0';
        }
        return row;
    }
};

// One past the last index, so it can't be mistaken for a letter.
constexpr std::size_t LOCK_ALL = LetterRow::SIZE;

struct LetterCase {
    const char* name;
    const char* litBefore;
    const char* lockedBefore;
    std::size_t pressed; // a letter, or LOCK_ALL for the lock-all key
    const char* litAfter;
    const char* lockedAfter;
};

TEST(LockInLetters, PressedLettersAndTheLockAllKey) {
    // A press that lights a letter keeps the locked ones: with the first lit and locked, pressing
    // the second gives "110000", but with the first unlocked it gives "010000". The new letter is
    // not locked by being lit. Pressing a locked letter clears its light and its lock together.
    const LetterCase cases[] = {
        {"a letter lights", "000000", "000000", 0, "100000", "000000"},
        {"lighting one puts out the unlocked", "100000", "000000", 1, "010000", "000000"},
        {"a locked letter stays lit", "100000", "100000", 1, "110000", "100000"},
        {"a lit unlocked letter goes out alone", "110000", "100000", 1, "100000", "100000"},
        {"a locked letter pressed goes out and unlocks", "110000", "110000", 0, "010000", "010000"},
        {"the sixth lit beside five locked", "111110", "111110", 5, "111111", "111110"},
        {"the lock-all key locks every lit letter", "101100", "100000", LOCK_ALL, "101100", "101100"},
        {"with nothing lit it locks nothing", "000000", "000000", LOCK_ALL, "000000", "000000"},
    };
    for (const LetterCase& c : cases) {
        Marks marks(c.litBefore, c.lockedBefore);
        LetterRow row = marks.row();
        // LOCK_ALL must be caught here, as it is no index of the row and pressLetter takes one.
        if (c.pressed == LOCK_ALL) {
            LockInLetters::lockLit(row);
        } else {
            LockInLetters::pressLetter(row, c.pressed);
        }
        EXPECT_EQ(Marks::text(marks.lit), c.litAfter) << c.name;
        EXPECT_EQ(Marks::text(marks.locked), c.lockedAfter) << c.name;
    }
}

} // namespace
