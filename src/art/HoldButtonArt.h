#pragma once

namespace engine {
class SymbolLibrary;
}

// The hold button "knophold": a big round push button in a metal plate, frame 1 released with its cap
// standing up, frame 2 held with the cap pushed in and the ring around it lit. The rooms that hold it
// place it as INSTANCE.
class HoldButtonArt {
public:
    static constexpr const char* INSTANCE = "knophold";
    static constexpr const char* SYMBOL = "knophold";
    static constexpr int RELEASED = 1, HELD = 2;
    static constexpr double SIZE = 124;

    static void define(engine::SymbolLibrary& library);
};
