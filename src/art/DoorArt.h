#pragma once

namespace engine {
class SymbolLibrary;
}

// The way out, "deur": closed on frame 1, swinging open over frames 2 to 65.
class DoorArt {
public:
    static constexpr int FRAMES = 65;
    static constexpr int CREAK_FRAME = 17;
    // Where the door stands on the level screen; the drawing is in its own 100 x 260 box.
    static constexpr double X = 470, Y = 170, WIDTH = 100, HEIGHT = 260;

    static void define(engine::SymbolLibrary& library);
    // How far open the leaf is on a frame, 0 closed .. 1 open.
    static double openness(int frame);
};
