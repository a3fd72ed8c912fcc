#pragma once

namespace engine {
class SymbolLibrary;
}

// The door knocker "deurknop": a brass plate with a ring that, from frame 2, lifts, strikes the plate
// and settles back to rest on frame 1. The tall knocker "deurknoplang" is the same ring on a plate
// TALL_HEIGHT high with rungs across it, so that knocks can climb it.
class KnockerArt {
public:
    static constexpr const char* KNOCKER = "deurknop";
    static constexpr const char* TALL_KNOCKER = "deurknoplang";
    static constexpr double TALL_HEIGHT = 240;
    static constexpr int KNOCK_FRAMES = 8;
    static constexpr int STRIKE_FRAME = 4;
    static constexpr double WIDTH = 76, HEIGHT = 112;

    static void define(engine::SymbolLibrary& library);
    // How far the ring is lifted off the plate on a frame, 0 resting .. 1 fully lifted.
    static double liftAt(int frame);
};
