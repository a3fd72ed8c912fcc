#pragma once

#include <cstddef>
#include <optional>

// The pointer swung wide, back and forth: a box grows around every place the pointer has been since
// the last swing, and once it spans more than SPAN units across or down that is a swing, and a new
// box starts where the pointer is. Every tenth swing lights a letter, E first; the sixtieth lights
// the second E and ends the count. How fast the pointer moves does not matter, only how far.
class PointerSwings {
public:
    static constexpr double SPAN = 200;
    static constexpr int PER_LETTER = 10;
    static constexpr int TOP = 60;

    // The box as the room keeps it: the least x and y as read, the greatest cut to whole units.
    struct Box {
        double& minx;
        double& miny;
        double& maxx;
        double& maxy;
    };

    // A new box around the pointer.
    static void restart(const Box& box, double x, double y);
    // The pointer as read on one tick: the box widened to it, and a swing counted once the box is
    // too wide; the letter (0 for E .. 5 for the second E) that lights on this swing, if any.
    static std::optional<std::size_t> follow(const Box& box, int& swings, double x, double y);
};
