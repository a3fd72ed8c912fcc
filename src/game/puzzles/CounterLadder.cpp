/*
 * Moves a count up by one and reports the letter whose rung it lands on.
 */
#include "game/puzzles/CounterLadder.h"

#include <array>

std::optional<std::size_t> CounterLadder::climb(int& count) {
    static constexpr std::array<int, 6> RUNGS = {100, 180, 240, 280, 300, TOP};
    ++count;
    for (std::size_t letter = 0; letter < RUNGS.size(); ++letter) {
        // Equality reports a rung once per climb; between rungs, or past TOP, nothing matches.
        if (count == RUNGS[letter]) {
            return letter;
        }
    }
    return std::nullopt;
}
