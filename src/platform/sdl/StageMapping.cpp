#include "platform/sdl/StageMapping.h"

#include "engine/Stage.h"

#include <algorithm>

namespace platform {

// A minimised window may report a size of zero; it then maps everything onto the stage's corner.
StageMapping::StageMapping(int windowWidth, int windowHeight)
    : unitsPerX_(engine::Stage::WIDTH / std::max(1, windowWidth)),
      unitsPerY_(engine::Stage::HEIGHT / std::max(1, windowHeight)) {}

engine::Point StageMapping::fromWindow(double x, double y) const {
    return {x * unitsPerX_, y * unitsPerY_};
}

engine::Point StageMapping::fromFraction(double x, double y) {
    return {x * engine::Stage::WIDTH, y * engine::Stage::HEIGHT};
}

} // namespace platform
