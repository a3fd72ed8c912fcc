/*
 * Checks a light that walks along a row of six letters, one press at a time. A test state is
 * written as text, unpacked into a Walk, changed by a single home or arrow press, and packed into
 * text again for comparison. The marks and the place live in the Walk and are passed to
 * WalkingLight, which is const here and is built with nothing but its home letter. A second test
 * checks that numbering the letters and finding a letter by its number undo each other.
 */
#include "game/puzzles/WalkingLight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Indexes into the row, used as the two home letters in the tables.
constexpr std::size_t E = 0, A = 3;

// A row and the light's place written as "100000@1": the lit marks, E first, then the counter. No
// letter is shown, so no screen is needed.
struct Walk {
    bool lit[LetterRow::SIZE] = {};
    int place = WalkingLight::NO_LIGHT;

    // Expects six marks, one separator and a whole number, which may be negative: 001000@-1 gives
    // the third mark lit and the place -1. The separator itself is skipped unread.
    explicit Walk(const std::string& state) {
        for (std::size_t i = 0; i < LetterRow::SIZE; ++i) {
            lit[i] = state[i] == '1';
        }
        place = std::stoi(state.substr(LetterRow::SIZE + 1));
    }
    // The row is given the addresses of this object's marks, so the Walk has to stay alive while
    // the row is used.
    LetterRow row() { return LetterRow(nullptr, {&lit[0], &lit[1], &lit[2], &lit[3], &lit[4], &lit[5]}); }
    // Writes the same form the constructor reads, so an expected state can be compared as one
    // string.
    std::string text() const {
        std::string state;
        for (bool mark : lit) {
            state += mark ? '1' : '0';
        }
        return state + "@" + std::to_string(place);
    }
};

struct PressCase {
    const char* name;
    std::size_t home;
    const char* before;
    char key; // H home, L left, R right
    const char* after;
    // The expected return value of the press: true in the cases where it completes the row.
    bool allLit;
};

// Makes a new row for the press; its changes last because they go through pointers into walk. Any
// key other than H and L counts as a step to the right.
bool press(const WalkingLight& light, Walk& walk, char key) {
    LetterRow row = walk.row();
    switch (key) {
    case 'H':
        return light.home(row, walk.place);
    case 'L':
        return light.walk(row, walk.place, WalkingLight::Step::Left);
    default:
        return light.walk(row, walk.place, WalkingLight::Step::Right);
    }
}

// An arrow darkens the letter it leaves, while home leaves it lit, so letters are gained by home
// presses. From 011111@2, home lights the first letter and keeps the second, which fills the row;
// from 111110@5, a step right lights the sixth but darkens the fifth, so five stay lit.
TEST(WalkingLight, APressMovesTheLightAndLeavesLettersBehind) {
    const PressCase cases[] = {
        {"home lights the home letter", E, "000000@0", 'H', "100000@1", false},
        {"left does nothing before the first home press", E, "000000@0", 'L', "000000@0", false},
        {"right does nothing before the first home press", E, "000000@0", 'R', "000000@0", false},
        {"right lights the next letter and darkens the one left", E, "100000@1", 'R', "010000@2", false},
        {"left walks back", E, "001000@3", 'L', "010000@2", false},
        {"left at E does nothing", E, "100000@1", 'L', "100000@1", false},
        {"right at the second E does nothing", E, "000001@6", 'R', "000001@6", false},
        {"home leaves the letter that carried the light lit", E, "000001@6", 'H', "100001@1", false},
        {"home on the home letter changes nothing", E, "100000@1", 'H', "100000@1", false},
        {"walking onto a letter left lit keeps it lit", E, "110000@1", 'R', "010000@2", false},
        {"walking off a letter left lit darkens it", E, "011000@2", 'R', "001000@3", false},
        {"the last home press lights the row", E, "011111@2", 'H', "111111@1", true},
        {"an arrow never lights more letters than before", E, "111110@5", 'R', "111101@6", false},
        {"a place off the row is no light", E, "000000@7", 'R', "000000@7", false},
        {"home A lights A", A, "000000@0", 'H', "000100@1", false},
        {"from A left goes to C, skipping 0", A, "000100@1", 'L', "001000@-1", false},
        {"from C right comes back to A", A, "001000@-1", 'R', "000100@1", false},
        {"from A right goes to P", A, "000100@1", 'R', "000010@2", false},
        {"from S left goes to E", A, "010000@-2", 'L', "100000@-3", false},
        {"left at E does nothing from home A", A, "100000@-3", 'L', "100000@-3", false},
        {"right at the second E does nothing from home A", A, "000001@3", 'R', "000001@3", false},
        {"arrows wait for the home press from home A", A, "000000@0", 'L', "000000@0", false},
        {"the last home press from C lights the row", A, "111011@-1", 'H', "111111@1", true},
    };
    for (const PressCase& c : cases) {
        const WalkingLight light(c.home);
        Walk walk(c.before);
        // The press has to come before the text is read, since it is what changes walk. The name
        // is added because the cases share one test and would otherwise look alike on failure.
        EXPECT_EQ(press(light, walk, c.key), c.allLit) << c.name;
        EXPECT_EQ(walk.text(), c.after) << c.name;
    }
}

struct PlaceCase {
    std::size_t home;
    std::vector<int> places; // E to the second E
    std::vector<int> offTheRow;
};

// The home letter is 1 and the numbers go down to its left with 0 left out. With home at index 3,
// index 2 is -1 and index 0 is -3. Place 0 and the first places past the ends must give no letter.
TEST(WalkingLight, PlacesCountFromTheHomeLetterWithoutZero) {
    const PlaceCase cases[] = {
        {E, {1, 2, 3, 4, 5, 6}, {0, 7, -1}},
        {A, {-3, -2, -1, 1, 2, 3}, {0, -4, 4}},
    };
    for (const PlaceCase& c : cases) {
        const WalkingLight light(c.home);
        for (std::size_t letter = 0; letter < LetterRow::SIZE; ++letter) {
            EXPECT_EQ(light.placeOf(letter), c.places[letter]) << "home " << c.home << ", letter " << letter;
            EXPECT_EQ(light.letterAt(c.places[letter]), letter) << "home " << c.home << ", letter " << letter;
        }
        for (int place : c.offTheRow) {
            EXPECT_EQ(light.letterAt(place), std::nullopt) << "home " << c.home << ", place " << place;
        }
    }
}

} // namespace
