#pragma once

namespace engine {
class SymbolLibrary;
}

// The room lamp "lamp": a wall lamp under the letter row with the pictures "off" and "on"; lit, it
// throws its light up onto the letters.
class LampArt {
public:
    static constexpr const char* INSTANCE = "lamp";

    static void define(engine::SymbolLibrary& library);
};
