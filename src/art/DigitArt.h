#pragma once

#include "art/LevelScreenArt.h"

#include <string>

namespace engine {
class SymbolLibrary;
}

// The menu's level selector: the number strip "digitbar" inside the pressable "digitlevel", over its
// backing "digitlevelbar".
class DigitArt {
public:
    static constexpr int HIGHEST = LevelScreenArt::ROOMS;
    static constexpr int ROLL_FRAMES = 4;
    static constexpr double WINDOW_W = 64, WINDOW_H = 46;

    static void define(engine::SymbolLibrary& library);
    // The drum's position on a frame: a whole number at rest, between two while it rolls.
    static double valueShownAt(int frame);
    // The strip's labels: "ddN" rests on N, "dN" rolls down onto N from the number above.
    static std::string restLabel(int number);
    static std::string rollLabel(int number);
};
