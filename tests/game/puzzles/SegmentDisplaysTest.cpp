/*
 * Checks the seven-segment figure of each character, and displays that open a lock once they show
 * the target's figures. Displays are written as text, seven '1' or '0' each, and turned into lit
 * marks and back by two helpers. A press flips one segment of one display in the caller's list and
 * answers whether the displays now match the target.
 */
#include "game/puzzles/SegmentDisplays.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A display written as seven '1' (lit) or '0', p1 first.
SegmentDisplays::Display display(const std::string& segments) {
    // The braces start all the segments dark. Using at below makes a text that is too short throw
    // instead of being read past its end.
    SegmentDisplays::Display d{};
    for (std::size_t s = 0; s < SegmentDisplays::SEGMENTS; ++s) {
        d[s] = segments.at(s) == '1';
    }
    return d;
}

std::string text(const SegmentDisplays::Display& d) {
    std::string segments;
    for (bool lit : d) {
        segments += lit ? '1' : '0';
    }
    return segments;
}

struct FigureCase {
    char shows;
    const char* segments;
};

// 2: the top, upper right, middle, lower left and bottom bars; the letters as a display writes them.
TEST(SegmentDisplays, EachCharacterHasItsFigure) {
    // The text runs from the top down: top, upper left, upper right, middle, lower left, lower
    // right, bottom. So '2' leaves the second and sixth dark, and 'S' the third and fifth.
    const FigureCase cases[] = {{'2', "1011101"}, {'E', "1101101"}, {'S', "1101011"},
                                {'C', "1100101"}, {'A', "1111110"}, {'P', "1111100"}};
    for (const FigureCase& c : cases) {
        const SegmentDisplays::Reading reading = SegmentDisplays::reading(std::string(1, c.shows));
        ASSERT_EQ(reading.size(), 1u);
        EXPECT_EQ(text(reading[0]), c.segments) << c.shows;
    }
}

TEST(SegmentDisplays, AReadingHasOneFigureForEachCharacterInOrder) {
    const SegmentDisplays::Reading escape = SegmentDisplays::reading("ESCAPE");
    ASSERT_EQ(escape.size(), 6u);
    EXPECT_EQ(text(escape[1]), "1101011");
    EXPECT_EQ(escape[0], escape[5]);
    const SegmentDisplays::Display two = SegmentDisplays::reading("2").at(0);
    EXPECT_EQ(SegmentDisplays::reading("22"), (SegmentDisplays::Reading{two, two}));
}

TEST(SegmentDisplays, ACharacterWithoutAFigureIsRefused) {
    // One character without a figure refuses the whole text, even after a good one. Capitals and
    // small letters are told apart here: 'E' has a figure and 'e' has none.
    EXPECT_THROW(SegmentDisplays::reading("2x"), std::invalid_argument);
    EXPECT_THROW(SegmentDisplays::reading("e"), std::invalid_argument);
}

struct FlipCase {
    const char* name;
    std::vector<const char*> before;
    // Both count from 0, so segment 6 is the seventh character of the text.
    std::size_t display, segment;
    std::vector<const char*> after;
    bool opens;
};

TEST(SegmentDisplays, APressFlipsOneSegmentAndOpensOnTheExactFigures) {
    const SegmentDisplays::Reading twoTwo = SegmentDisplays::reading("22");
    // Opening needs the exact figures, not just all their bars lit: "1111111" holds every bar of a
    // 2 and still doesn't open. Flipping segment 1 of "1111101" puts out the extra bar, leaves
    // "1011101" and opens. The target has two figures, so what a third display shows makes no
    // difference.
    const FlipCase cases[] = {
        {"an unlit segment lights", {"0000000", "0000000"}, 0, 2, {"0010000", "0000000"}, false},
        {"a lit segment goes out", {"0010000", "0000000"}, 0, 2, {"0000000", "0000000"}, false},
        {"the last bar of the second 2", {"1011101", "1011100"}, 1, 6, {"1011101", "1011101"}, true},
        {"the first bar of the first 2", {"0011101", "1011101"}, 0, 0, {"1011101", "1011101"}, true},
        {"one display right is not enough", {"1011100", "0000000"}, 0, 6, {"1011101", "0000000"}, false},
        {"every segment lit does not open", {"1111111", "1111110"}, 1, 6, {"1111111", "1111111"}, false},
        {"one segment too many does not open", {"1011101", "1011101"}, 1, 1, {"1011101", "1111101"}, false},
        {"putting out the segment too many opens",
         {"1011101", "1111101"},
         1,
         1,
         {"1011101", "1011101"},
         true},
        {"a display past the target's does not count",
         {"1011101", "1011100", "1110000"},
         1,
         6,
         {"1011101", "1011101", "1110000"},
         true},
    };
    for (const FlipCase& c : cases) {
        std::vector<SegmentDisplays::Display> displays;
        for (const char* d : c.before) {
            displays.push_back(display(d));
        }
        EXPECT_EQ(SegmentDisplays::flip(displays, c.display, c.segment, twoTwo), c.opens) << c.name;
        // All the displays are compared, so a flip that touched another one would show. Before and
        // after must list the same number of displays.
        for (std::size_t d = 0; d < displays.size(); ++d) {
            EXPECT_EQ(text(displays[d]), c.after[d]) << c.name << ", display " << d + 1;
        }
    }
}

} // namespace
