#pragma once

#include <string>

namespace engine {
class Painter;
class SymbolLibrary;
} // namespace engine

// Push keys, all on the same timeline: "knop" (a small key whose face text follows its instance name),
// "bigknop" (level 1's one big key), the pictogram keys "knoparrow" (next, or right), "knopleft",
// "knophome", "knoplock" (lock), "knopselect" (picks what is above it) and "knopswitch" (switches on
// and off), and the lettered keys "knop_a" .. "knop_z", whose face carries their own letter whatever
// the instance is called (a numbered key that types a letter).
class KeyArt {
public:
    static constexpr const char* ARROW_KEY = "knoparrow";
    static constexpr const char* LEFT_ARROW_KEY = "knopleft";
    static constexpr const char* HOME_KEY = "knophome";
    static constexpr const char* LOCK_KEY = "knoplock";
    static constexpr const char* SELECT_KEY = "knopselect";
    static constexpr const char* SWITCH_KEY = "knopswitch";
    static constexpr int PRESS_FRAMES = 7;
    static constexpr double KEY_SIZE = 56;
    static constexpr double BIG_KEY_SIZE = 150;

    static void define(engine::SymbolLibrary& library);
    // The face text an instance name carries: knop1 -> "1", knope -> "E", knop -> "".
    static std::string faceOf(const std::string& instanceName);
    // The lettered key that shows a letter from a to z: 'n' -> "knop_n".
    static const char* letteredKey(char letter);
    // The house of the home key, centred on the origin, for a key face of that size.
    static void drawHouse(engine::Painter& p, double size);
};
