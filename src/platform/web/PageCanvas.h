#pragma once

#include "engine/Geometry.h"
#include "engine/Painter.h"
#include "platform/web/CanvasPainter.h"

#include <functional>
#include <vector>

namespace platform {

// The page's canvas, which the page keeps at the window's real pixel size. Frames are drawn whole or
// only inside the stage areas that changed, over what the canvas still shows.
class PageCanvas {
public:
    using Draw = std::function<void(engine::Painter&)>;

    // Draws a frame over black.
    void paint(const Draw& draw);
    // Draws only inside the given stage areas, over the last frame.
    void paint(const Draw& draw, const std::vector<engine::Rect>& areas);

private:
    CanvasPainter painter_;
};

} // namespace platform
