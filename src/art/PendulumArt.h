#pragma once

namespace engine {
class SymbolLibrary;
}

// The pendulum clock "pendulum": a wall clock whose long pendulum swings wide from side to side and
// never stops. Its bob carries a pointer arrow: the pointer is what the room asks to be swung, as
// wide as the bob goes. Its face is a clip of its own, hung over the pendulum at the pivot: it never
// changes, so it is put back as it was while the pendulum swings under it.
class PendulumArt {
public:
    static constexpr const char* PENDULUM = "pendulum";
    static constexpr const char* FACE = "pendulumface";
    // One swing there and back, two seconds.
    static constexpr int FRAMES = 48;
    static constexpr double ROD = 200, AMPLITUDE = 40, BOB_RADIUS = 24;

    static void define(engine::SymbolLibrary& library);
    // The pendulum's angle on a frame, in degrees from hanging straight down, positive to the right.
    static double angleAt(int frame);
    // How far the bob's centre lies right of the pivot on a frame.
    static double bobXAt(int frame);
};
