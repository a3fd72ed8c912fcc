#pragma once

namespace engine {
class SymbolLibrary;
}

// The level screen "spel": one frame per room (41 the end screen) and the frame every room shares:
// the letter row, the door, the success ball and the bar.
class LevelScreenArt {
public:
    static constexpr int FRAMES = 41;
    static constexpr double LETTER_Y = 57, LETTER_GAP = 70;

    static void define(engine::SymbolLibrary& library);
};
