#pragma once

#include <string>

namespace engine {
class SymbolLibrary;
}

// Push keys: "knop" (a small key) and "bigknop" (level 1's one big key), same timeline.
class KeyArt {
public:
    static constexpr int PRESS_FRAMES = 7;
    static constexpr double KEY_SIZE = 56;
    static constexpr double BIG_KEY_SIZE = 150;

    static void define(engine::SymbolLibrary& library);
    // The face text an instance name carries: knop1 -> "1", knope -> "E", knop -> "".
    static std::string faceOf(const std::string& instanceName);
};
