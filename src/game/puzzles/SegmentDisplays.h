#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// Seven-segment displays lit one segment at a time: p1 the top bar, p2 upper left, p3 upper right,
// p4 the middle bar, p5 lower left, p6 lower right, p7 the bottom bar. A press flips one segment;
// the displays open when each shows its figure of the target exactly, every segment lit or unlit as
// the figure has it, so lighting them all never opens them.
class SegmentDisplays {
public:
    static constexpr std::size_t SEGMENTS = 7;
    // Which segments of one display are lit, p1 first.
    using Display = std::array<bool, SEGMENTS>;
    // What the displays must show, one figure per display, left to right.
    using Reading = std::vector<Display>;

    // The figures of a text: reading("22") for two displays, reading("ESCAPE") for six. A character
    // without a figure (only 2, E, S, C, A and P have one) is a room's mistake and throws.
    static Reading reading(std::string_view figures);
    // Flips segment s (0 for p1) of display d (0 for the first); true when the displays now show the
    // target. Displays beyond the target's do not count.
    static bool flip(std::span<Display> displays, std::size_t d, std::size_t s, const Reading& target);
};
