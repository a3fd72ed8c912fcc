/*
 * Counts wide pointer movements with a box owned by the caller: follow widens it, and restart
 * collapses it onto the pointer after each swing.
 */
#include "game/puzzles/PointerSwings.h"

#include <cmath>

void PointerSwings::restart(const Box& box, double x, double y) {
    box.minx = x;
    box.miny = y;
    // The least side keeps its fraction: x = 10.7 gives 10.7 to 10, and the width starts at -0.7.
    box.maxx = std::trunc(x);
    box.maxy = std::trunc(y);
}

std::optional<std::size_t> PointerSwings::follow(const Box& box, int& swings, double x, double y) {
    if (x < box.minx) {
        box.minx = x;
    }
    if (x > box.maxx) {
        box.maxx = std::trunc(x);
    }
    if (y < box.miny) {
        box.miny = y;
    }
    if (y > box.maxy) {
        box.maxy = std::trunc(y);
    }
    if (box.maxx - box.minx <= SPAN && box.maxy - box.miny <= SPAN) {
        return std::nullopt;
    }
    restart(box, x, y);
    ++swings;
    if (swings % PER_LETTER != 0 || swings > TOP) {
        return std::nullopt;
    }
    // Swing 10 gives letter 0, swing 60 letter 5.
    return static_cast<std::size_t>(swings / PER_LETTER - 1);
}
