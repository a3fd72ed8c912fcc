#pragma once

#include <string>

namespace engine {
class SymbolLibrary;
}

// The combination wheels: "digit" turns through the numbers 0 to 9, "letterdigit" through the letters
// A to Z. Each is a housing with its drum "digitbar" inside; the drum rests on 0 (frame 1), and its
// label "d<n>" rolls it on from the value before n to n, where it stops.
class WheelArt {
public:
    static constexpr const char* NUMBER_WHEEL = "digit";
    static constexpr const char* LETTER_WHEEL = "letterdigit";
    static constexpr int DIGITS = 10, LETTERS = 26;
    static constexpr int ROLL_FRAMES = 5;
    static constexpr double WIDTH = 70, HEIGHT = 104;

    static void define(engine::SymbolLibrary& library);
    // Where the drum of a wheel of `values` stands on a frame: whole at rest, between two values (the
    // one before it taken as -1 for 0) while it rolls.
    static double valueShownAt(int frame, int values);
    // What a value reads on a wheel of `values`: "7" on a number wheel, "H" on a letter wheel.
    static std::string faceOf(int value, int values);
    // The drum's label that rolls it onto a value.
    static std::string rollLabel(int value);
};
