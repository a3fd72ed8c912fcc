#include "game/puzzles/SpelledWord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Letters of the row by their place: e s c a p E (the second E written as a capital).
std::size_t placeOf(char letter) {
    return std::string("escapE").find(letter);
}

struct WordCase {
    const char* name;
    const char* word;
    const char* presses;
    SpelledWord::Press last;
    const char* progress;
    const char* marks; // lit marks after the presses, E first
};

void PrintTo(const WordCase& c, std::ostream* os) {
    *os << c.name;
}

class SpelledWordTable : public ::testing::TestWithParam<WordCase> {};

TEST_P(SpelledWordTable, TakesTheWordInOrderAndStartsAgainOnAWrongLetter) {
    const WordCase& c = GetParam();
    bool lit[6] = {};
    LetterRow row(nullptr, {&lit[0], &lit[1], &lit[2], &lit[3], &lit[4], &lit[5]});
    std::string progress;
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

} // namespace
