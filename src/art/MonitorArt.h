#pragma once

namespace engine {
class SymbolLibrary;
}

// The debug monitor's text box, "MovieMonitor": the clip's text, one line a row in a small fixed-width
// face, on black at 80 % opacity sized to the text. A line without ": " is a section heading, written
// in bold amber; the other lines are white.
class MonitorArt {
public:
    static constexpr double FONT_SIZE = 10;
    static constexpr double LINE_HEIGHT = 12;
    static constexpr double PADDING = 4;
    static constexpr double OPACITY = 0.8;

    static void define(engine::SymbolLibrary& library);
};
