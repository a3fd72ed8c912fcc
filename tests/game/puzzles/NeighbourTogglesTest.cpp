/*
 * Checks presses that flip the letters wired to the one pressed, and whether the press lights the
 * whole row. A wiring lists the linked letters for each letter and says whether the pressed one
 * flips too. Each case makes one press on marks held by the test, which the row changes through
 * pointers.
 */
#include "game/puzzles/NeighbourToggles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The lit marks of a row written as "101000", E first; no letter is shown, so no screen is needed.
struct Marks {
    bool lit[LetterRow::SIZE] = {};

    explicit Marks(const std::string& row) {
        for (std::size_t i = 0; i < LetterRow::SIZE; ++i) {
            lit[i] = row[i] == '1';
        }
    }
    // The row keeps pointers into this object, so the object has to outlive it.
    LetterRow row() { return LetterRow(nullptr, {&lit[0], &lit[1], &lit[2], &lit[3], &lit[4], &lit[5]}); }
    std::string text() const {
        std::string row;
        for (bool mark : lit) {
            row += mark ? '1' : '0';
        }
        return row;
    }
};

// With the second value left out, the pressed letter flips along with its neighbours.
const NeighbourToggles::Wiring BESIDE = {NeighbourToggles::rowNeighbours()};
// The false keeps the pressed letter as it is, lit or unlit.
const NeighbourToggles::Wiring ONLY_BESIDE = {NeighbourToggles::rowNeighbours(), false};
// Each letter tied to letters of its own: E-C, S-A, C-E and P, A-S and the second E, P-C, second E-A.
const NeighbourToggles::Wiring TIED = {{{{2}, {3}, {0, 4}, {1, 5}, {2}, {3}}}};

struct PressCase {
    const char* name;
    // Refers to one of the wirings above and doesn't copy it.
    const NeighbourToggles::Wiring& wiring;
    const char* before;
    std::size_t pressed;
    const char* after;
    bool allLit;
};

TEST(NeighbourToggles, APressFlipsTheLettersWiredToIt) {
    // A flip turns lit letters off as well as unlit ones on: pressing index 2 on "111111" flips 1,
    // 2 and 3 and leaves "100011". Pressing index 4 on "111000" flips 3, 4 and 5 and lights the
    // row. With ONLY_BESIDE, index 5 on "111101" flips just index 4. With TIED, index 3 on
    // "101010" flips 1, 3 and 5, the three that were dark.
    const PressCase cases[] = {
        {"E flips itself and S", BESIDE, "000000", 0, "110000", false},
        {"S flips E, itself and C", BESIDE, "000000", 1, "111000", false},
        {"the second E flips P and itself", BESIDE, "000000", 5, "000011", false},
        {"lit letters go out", BESIDE, "111000", 1, "000000", false},
        {"P after S lights the row", BESIDE, "111000", 4, "111111", true},
        {"a press that puts letters out never solves", BESIDE, "111111", 2, "100011", false},
        {"the pressed letter stays unlit", ONLY_BESIDE, "000000", 1, "101000", false},
        {"the pressed letter stays lit", ONLY_BESIDE, "010000", 1, "111000", false},
        {"an end letter flips its one neighbour", ONLY_BESIDE, "000000", 0, "010000", false},
        {"the last of E S P and the second E", ONLY_BESIDE, "111101", 5, "111111", true},
        {"E flips itself and C", TIED, "000000", 0, "101000", false},
        {"A after C lights the row", TIED, "101010", 3, "111111", true},
    };
    for (const PressCase& c : cases) {
        Marks marks(c.before);
        LetterRow row = marks.row();
        EXPECT_EQ(NeighbourToggles::press(row, c.pressed, c.wiring), c.allLit) << c.name;
        EXPECT_EQ(marks.text(), c.after) << c.name;
    }
}

TEST(NeighbourToggles, InTheRowEachLetterIsWiredToTheLettersBesideIt) {
    const NeighbourToggles::Links links = NeighbourToggles::rowNeighbours();
    // The row doesn't close into a ring: the first and last letters have one neighbour each.
    const NeighbourToggles::Links expected = {{{1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {4}}};
    EXPECT_EQ(links, expected);
}

} // namespace
