#pragma once

#include <array>
#include <cstddef>

namespace engine {
class SymbolLibrary;
}

// The seven-segment displays "led": a dark glass panel carrying seven bars "ledsegment" named p1 to
// p7, laid out as a figure eight: p1 the top bar, p2 upper left, p3 upper right, p4 the middle bar,
// p5 lower left, p6 lower right, p7 the bottom bar. A bar shows frame 1 unlit and frame 2 lit. Each
// bar takes presses over a strip BAR_THICKNESS thick at scale 1, wider than the bar is drawn, and
// no two strips overlap, so a fingertip on a bar never presses its neighbour.
//
// The wide display "ledwide" carries the same bars ("ledsegmentwide") on strips WIDE_BAR_THICKNESS
// thick, a fingertip each at scale 1, for a room that has to fit many displays.
class SegmentDisplayArt {
public:
    static constexpr const char* DISPLAY = "led";
    static constexpr const char* SEGMENT = "ledsegment";
    static constexpr const char* WIDE_DISPLAY = "ledwide";
    static constexpr const char* WIDE_SEGMENT = "ledsegmentwide";
    // The displays as the rooms name them, left to right, and the bars of each.
    static constexpr std::array<const char*, 6> DISPLAYS = {"led1", "led2", "led3", "led4", "led5", "led6"};
    static constexpr std::array<const char*, 7> SEGMENTS = {"p1", "p2", "p3", "p4", "p5", "p6", "p7"};
    static constexpr int UNLIT = 1, LIT = 2;
    // A strip's length and thickness, and the gap between two strips that meet.
    static constexpr double BAR_LENGTH = 40, BAR_THICKNESS = 24, BAR_GAP = 1;
    // What the bars take presses over, around the display's centre.
    static constexpr double WIDTH = BAR_LENGTH + 2 * BAR_THICKNESS + 2 * BAR_GAP;
    static constexpr double HEIGHT = 2 * BAR_LENGTH + BAR_THICKNESS + 4 * BAR_GAP;
    static constexpr double WIDE_BAR_THICKNESS = 40;
    static constexpr double WIDE_WIDTH = BAR_LENGTH + 2 * WIDE_BAR_THICKNESS + 2 * BAR_GAP;
    static constexpr double WIDE_HEIGHT = 2 * BAR_LENGTH + WIDE_BAR_THICKNESS + 4 * BAR_GAP;

    static void define(engine::SymbolLibrary& library);
    // The path from the level screen to segment s (1 for p1 .. 7) of display d (1 for led1): "led1.p3".
    static const char* segmentPath(std::size_t display, std::size_t segment);
};
