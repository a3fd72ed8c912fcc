#pragma once

#include "art/LevelScreenArt.h"

namespace engine {
class SymbolLibrary;
}

// The bar along the bottom: "barondermovie" dips "baronder" (level number, walkthrough, music, quit
// and the bar's bird) when the room changes.
class BarArt {
public:
    static constexpr int DIP_FRAMES = 12;
    static constexpr int LEVEL_MARKS = LevelScreenArt::END_SCREEN;
    static constexpr double TOP = 440, HEIGHT = 40;

    static void define(engine::SymbolLibrary& library);
    // How far below its rest the bar sits on a frame of the dip.
    static double dipOn(int frame);
};
