#pragma once

#include <string>

namespace engine {
class SymbolLibrary;
}

// Push keys, all on the same timeline: "knop" (a small key whose face text follows its instance name),
// "bigknop" (level 1's one big key) and the pictogram keys "knoparrow" (next) and "knoplock" (lock).
class KeyArt {
public:
    static constexpr const char* ARROW_KEY = "knoparrow";
    static constexpr const char* LOCK_KEY = "knoplock";
    static constexpr int PRESS_FRAMES = 7;
    static constexpr double KEY_SIZE = 56;
    static constexpr double BIG_KEY_SIZE = 150;

    static void define(engine::SymbolLibrary& library);
    // The face text an instance name carries: knop1 -> "1", knope -> "E", knop -> "".
    static std::string faceOf(const std::string& instanceName);
};
