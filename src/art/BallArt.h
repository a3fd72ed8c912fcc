#pragma once

namespace engine {
class Clip;
class SymbolLibrary;
} // namespace engine

// The success ball: "okbalmovie" rolls "okbal" in through the open door; pressing it ends the level.
class BallArt {
public:
    static constexpr int FRAMES = 60;
    static constexpr int ARRIVAL_FRAME = 46;
    static constexpr int CHIME_FRAME = 47;
    static constexpr double RADIUS = 38;

    static void define(engine::SymbolLibrary& library);
    // Hand cursor off and the press listener gone; safe to call when not armed.
    static void disarm(engine::Clip& movie);
};
