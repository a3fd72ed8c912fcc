#pragma once

#include "game/puzzles/LetterRow.h"

#include <array>
#include <vector>

// Letters wired to others: a press flips the letters linked to the pressed one, and the pressed
// letter too unless the wiring leaves it be. The pressed letter changes with its transition ("offon",
// "onoff") or, when it stays, blinks ("offoff", "onon"); a linked letter jumps ("on", "off").
class NeighbourToggles {
public:
    using Links = std::array<std::vector<std::size_t>, LetterRow::SIZE>;
    struct Wiring {
        Links links;
        bool pressedFlips = true;
    };

    // Each letter linked to the letters beside it in the row E S C A P E.
    static Links rowNeighbours();
    // A press on letter i; true when all six letters are lit after it.
    static bool press(LetterRow& row, std::size_t i, const Wiring& wiring);
};
