#pragma once

#include "engine/Geometry.h"

namespace platform {

// Maps window positions onto the 600 x 480 stage, which is stretched to fill the window on each
// axis on its own.
class StageMapping {
public:
    // The window's size in the units its pointer events use.
    StageMapping(int windowWidth, int windowHeight);

    engine::Point fromWindow(double x, double y) const;
    // Touch positions arrive as fractions of the window.
    static engine::Point fromFraction(double x, double y);

private:
    double unitsPerX_;
    double unitsPerY_;
};

} // namespace platform
