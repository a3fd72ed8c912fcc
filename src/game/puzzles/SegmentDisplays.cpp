/*
 * Turns a text into the segment patterns a room asks for and compares the displays with them after
 * each flip. A room builds its target once with reading and hands it to every flip.
 */
#include "game/puzzles/SegmentDisplays.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {
// Each figure by the numbers of its lit segments.
struct Figure {
    char shows;
    std::string_view litSegments;
};
// '2' is top, upper right, middle, lower left and bottom: 1, 3, 4, 5, 7.
constexpr Figure FIGURES[] = {{'2', "13457"}, {'E', "12457"},  {'S', "12467"},
                              {'C', "1257"},  {'A', "123456"}, {'P', "12345"}};

SegmentDisplays::Display figureOf(char character) {
    const auto* figure = std::find_if(std::begin(FIGURES), std::end(FIGURES),
                                      [character](const Figure& f) { return f.shows == character; });
    if (figure == std::end(FIGURES)) {
        throw std::invalid_argument(std::string("no seven-segment figure for '") + character + "'");
    }
    SegmentDisplays::Display display{};
    for (char segment : figure->litSegments) {
        // The digits count from 1, the array from 0: '7' sets element 6.
        display.at(static_cast<std::size_t>(segment - '1')) = true;
    }
    return display;
}
} // namespace

SegmentDisplays::Reading SegmentDisplays::reading(std::string_view figures) {
    Reading target;
    for (char character : figures) {
        target.push_back(figureOf(character));
    }
    return target;
}

bool SegmentDisplays::flip(std::span<Display> displays, std::size_t d, std::size_t s, const Reading& target) {
    // The caller must keep d below displays.size(), as a span's index is unchecked; at throws for
    // a bad s.
    bool& segment = displays[d].at(s);
    segment = !segment;
    // The size test comes first, so that the comparison cannot run past the last display.
    return target.size() <= displays.size() && std::equal(target.begin(), target.end(), displays.begin());
}
