#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Clip;
class DisplayObject;
class Painter;

// A child instance that a symbol places on a span of its frames.
struct Placement {
    Placement(std::string instance, std::string symbolName, int first, int last, double px = 0, double py = 0)
        : instanceName(std::move(instance)), symbol(std::move(symbolName)), firstFrame(first),
          lastFrame(last), x(px), y(py) {}

    std::string instanceName;
    std::string symbol;
    int firstFrame = 1;
    int lastFrame = 1;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    // Moves the child on every frame of the span it enters, like a tween between keyframes; the
    // child stays the same object.
    std::function<void(DisplayObject&, int frame)> animate;

    bool holds(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

// The recipe of a clip: its timeline, child placements, hit shape and drawing.
struct Symbol {
    using Script = std::function<void(Clip&)>;
    using Draw = std::function<void(Painter&, const Clip&)>;

    std::string name;
    int totalFrames = 1;
    std::map<std::string, int> labels;
    std::map<int, Script> scripts;
    std::vector<Placement> placements;
    std::optional<HitShape> hitShape;
    Draw draw;
};

} // namespace engine
