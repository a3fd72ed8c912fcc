/*
 * Draws frames on the page's canvas by running the caller's draw function between the painter's
 * begin() and end(), over black, either on the whole stage or clipped to a list of areas.
 */
#include "platform/web/PageCanvas.h"

#include "engine/Stage.h"

#include <emscripten.h>

#include <cmath>

// clang-format off
EM_JS(int, page_canvas_width, (), { return TessamorPage.canvasSize()[0]; });
EM_JS(int, page_canvas_height, (), { return TessamorPage.canvasSize()[1]; });
// clang-format on

namespace platform {

namespace {
const engine::Paint BLACK = engine::Paint::solid(engine::Color::rgb(0x000000));
} // namespace

void PageCanvas::paint(const Draw& draw) {
    painter_.begin(page_canvas_width(), page_canvas_height());
    painter_.fillRect(0, 0, engine::Stage::WIDTH, engine::Stage::HEIGHT, BLACK);
    draw(painter_);
    painter_.end();
}

// On whole pixels the clip's edges are not blended with the old frame.
void PageCanvas::paint(const Draw& draw, const std::vector<engine::Rect>& areas) {
    const int width = page_canvas_width(), height = page_canvas_height();
    const double sx = width / engine::Stage::WIDTH, sy = height / engine::Stage::HEIGHT;
    painter_.begin(width, height);
    painter_.save();
    painter_.beginPath();
    for (const engine::Rect& area : areas) {
        // Edges widen outward to whole pixels, then go back to the stage units the painter works
        // in. With sx = 1.5, an area with x 3 and w 5 spans pixels 4.5 to 12, widened to 4 to 12,
        // so stage 2.67 to 8.
        const double x0 = std::floor(area.x * sx) / sx, y0 = std::floor(area.y * sy) / sy;
        const double x1 = std::ceil((area.x + area.w) * sx) / sx, y1 = std::ceil((area.y + area.h) * sy) / sy;
        painter_.rect(x0, y0, x1 - x0, y1 - y0);
    }
    painter_.clip();
    painter_.fillRect(0, 0, engine::Stage::WIDTH, engine::Stage::HEIGHT, BLACK);
    // The path survives clip(), so the area rectangles are dropped here, before draw can add to
    // them.
    painter_.beginPath();
    draw(painter_);
    painter_.end();
}

} // namespace platform
