#pragma once

#include <array>
#include <cstddef>

namespace engine {
class SymbolLibrary;
}

// The level screen "spel": one frame per room (41 the end screen) and the frame every room shares:
// the letter row, the door, the success ball and the bar.
class LevelScreenArt {
public:
    static constexpr int ROOMS = 40;
    static constexpr int END_SCREEN = ROOMS + 1;
    static constexpr int FRAMES = END_SCREEN;
    // The letter row E S C A P E, left to right, on the menu and on every room.
    static constexpr std::array<const char*, 6> LETTERS = {"letter_e", "letter_s", "letter_c",
                                                           "letter_a", "letter_p", "letter_e2"};
    static constexpr double LETTER_Y = 57, LETTER_GAP = 70;
    // Where letter i (0 for E .. 5 for the second E) of the row stands.
    static constexpr double letterX(std::size_t i) {
        return 300 + (static_cast<double>(i) - 2.5) * LETTER_GAP;
    }

    static void define(engine::SymbolLibrary& library);
};
