/*
 * Feeds tables of key presses to SpelledWord and checks what stands after the last one. A press
 * goes in as a place in the row of six, and the row is given pointers into a local array of marks,
 * so the test reads the outcome straight from that array. The first table drives press, where a
 * progress text carries the spelling from call to call; the second drives pressCounted, where six
 * counters do. In both, a wrong press must empty that state and darken the six marks.
 */
#include "game/puzzles/SpelledWord.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Letters of the row by their place: e s c a p E (the second E written as a capital).
std::size_t placeOf(char letter) {
    // A letter outside these six would give npos, so the press strings in the tables keep to them.
    // The case matters: e is place 0 and E is place 5.
    return std::string("escapE").find(letter);
}

struct WordCase {
    const char* name;
    const char* word;
    const char* presses;
    SpelledWord::Press last;
    // The press that solves the word is not added, so peacE ends with the progress at peac.
    const char* progress;
    const char* marks; // lit marks after the presses, E first
};

// Googletest finds this by the type's namespace and prints the case by its name; without it a
// failure would show the struct's raw bytes.
void PrintTo(const WordCase& c, std::ostream* os) {
    *os << c.name;
}

class SpelledWordTable : public ::testing::TestWithParam<WordCase> {};

TEST_P(SpelledWordTable, TakesTheWordInOrderAndStartsAgainOnAWrongLetter) {
    const WordCase& c = GetParam();
    bool lit[6] = {};
    LetterRow row(nullptr, {&lit[0], &lit[1], &lit[2], &lit[3], &lit[4], &lit[5]});
    std::string progress;
    // Holds until the first press replaces it, so a case with an empty press string would report
    // Wrong.
    SpelledWord::Press result = SpelledWord::Press::Wrong;
    for (const char* press = c.presses; *press != '\0'; ++press) {
        result = SpelledWord::press(row, progress, c.word, placeOf(*press));
    }
    EXPECT_EQ(result, c.last);
    EXPECT_EQ(progress, c.progress);
    std::string marks;
    for (bool mark : lit) {
        marks += mark ? '1' : '0';
    }
    EXPECT_EQ(marks, c.marks);
}

using Press = SpelledWord::Press;
// The last argument turns each case's name into a test name, so names must differ and hold no
// spaces. In peppeacE the third press is wrong and clears pe without counting as a new p, so the
// whole word has to follow it. The marks do not show every letter taken: after pea, e and p are
// lit but a is dark.
INSTANTIATE_TEST_SUITE_P(
    PeaceAndSeepac, SpelledWordTable,
    ::testing::Values(WordCase{"PeaceFirstEThenSecond", "peace", "peacE", Press::Solved, "peac", "100011"},
                      WordCase{"PeaceSecondEThenFirst", "peace", "pEace", Press::Solved, "peac", "100011"},
                      WordCase{"PeaceWithTheSameETwice", "peace", "peace", Press::Wrong, "", "000000"},
                      WordCase{"PeaceHalfway", "peace", "pea", Press::Right, "pea", "100010"},
                      WordCase{"SResetsAtAnyTime", "peace", "peas", Press::Wrong, "", "000000"},
                      WordCase{"PTwiceStartsAgain", "peace", "pp", Press::Wrong, "", "000000"},
                      WordCase{"ACannotStartPeace", "peace", "a", Press::Wrong, "", "000000"},
                      WordCase{"StartAgainAfterAWrongLetter", "peace", "peppeacE", Press::Solved, "peac",
                               "100011"},
                      WordCase{"SeepacEitherEFirst", "seepac", "sEepac", Press::Solved, "seepa", "110001"},
                      WordCase{"SeepacSameETwice", "seepac", "see", Press::Wrong, "", "000000"},
                      WordCase{"SeepacSAgain", "seepac", "sEes", Press::Wrong, "", "000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// The counted word: each letter of the row pressed its needed number of times, left to right.
struct CountedCase {
    const char* name;
    SpelledWord::Needed needed;
    const char* presses;
    SpelledWord::Press last;
    // Presses taken for each place, in the same order as needed; after a wrong press they are back
    // at zero.
    std::array<int, 6> counts;
    const char* marks;
};

void PrintTo(const CountedCase& c, std::ostream* os) {
    *os << c.name;
}

class CountedWordTable : public ::testing::TestWithParam<CountedCase> {};

TEST_P(CountedWordTable, CountsEachLetterInTurnAndClearsOnAWrongPress) {
    const CountedCase& c = GetParam();
    bool lit[6] = {};
    std::array<int, 6> counts = {};
    LetterRow row(nullptr, {&lit[0], &lit[1], &lit[2], &lit[3], &lit[4], &lit[5]});
    // Hands over the address of each counter in row order, so the counts last between presses and
    // can be compared at the end.
    const SpelledWord::Counts countMarks = {&counts[0], &counts[1], &counts[2],
                                            &counts[3], &counts[4], &counts[5]};
    SpelledWord::Press result = SpelledWord::Press::Wrong;
    for (const char* press = c.presses; *press != '\0'; ++press) {
        result = SpelledWord::pressCounted(row, countMarks, c.needed, placeOf(*press));
    }
    EXPECT_EQ(result, c.last);
    EXPECT_EQ(counts, c.counts);
    std::string marks;
    for (bool mark : lit) {
        marks += mark ? '1' : '0';
    }
    EXPECT_EQ(marks, c.marks);
}

// The e is due once, s twice, c three times, a four, p five and E six times: 21 presses to solve
// it.
constexpr SpelledWord::Needed ONE_TO_SIX = {1, 2, 3, 4, 5, 6};
constexpr std::array<int, 6> NONE = {};
// A mark lights at a letter's first press, not when its count is full: essc gives the counts 1, 2,
// 1 and already lights c. In essse the third s is one too many and clears the row, and the e after
// it counts as a fresh start.
INSTANTIATE_TEST_SUITE_P(
    OneToSix, CountedWordTable,
    ::testing::Values(
        CountedCase{"All",
                    ONE_TO_SIX,
                    "essccca"
                    "aaappppp"
                    "EEEEEE",
                    Press::Solved,
                    {1, 2, 3, 4, 5, 6},
                    "111111"},
        CountedCase{"OneShort",
                    ONE_TO_SIX,
                    "esscccaaaappppp"
                    "EEEEE",
                    Press::Right,
                    {1, 2, 3, 4, 5, 5},
                    "111111"},
        CountedCase{"Halfway", ONE_TO_SIX, "essc", Press::Right, {1, 2, 1, 0, 0, 0}, "111000"},
        CountedCase{"AFifthA", ONE_TO_SIX, "esscccaaaaa", Press::Wrong, NONE, "000000"},
        CountedCase{"EAgain", ONE_TO_SIX, "ee", Press::Wrong, NONE, "000000"},
        CountedCase{"SecondEFirst", ONE_TO_SIX, "E", Press::Wrong, NONE, "000000"},
        CountedCase{"BackToAnEarlierLetter", ONE_TO_SIX, "esse", Press::Wrong, NONE, "000000"},
        CountedCase{"SkippingALetter", ONE_TO_SIX, "essa", Press::Wrong, NONE, "000000"},
        CountedCase{"StartAgainWithE", ONE_TO_SIX, "essse", Press::Right, {1, 0, 0, 0, 0, 0}, "100000"},
        CountedCase{
            "OtherCounts", {2, 1, 1, 1, 1, 1}, "eescapE", Press::Solved, {2, 1, 1, 1, 1, 1}, "111111"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
