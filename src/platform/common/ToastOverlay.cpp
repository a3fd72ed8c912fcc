#include "platform/common/ToastOverlay.h"

#include "engine/Stage.h"

#include <algorithm>

namespace platform {

namespace {

// Just above the level screen's bar and below the menu's buttons.
constexpr double PADDING_X = 18, HEIGHT = 34, BOTTOM_GAP = 42, MAX_W = 520;
const engine::Font FONT{14, false};
const engine::Color BACKGROUND = engine::Color::rgb(0x202328, 0.9);
const engine::Color TEXT = engine::Color::rgb(0xFFFFFF);

} // namespace

engine::Rect ToastOverlay::box(engine::Painter& painter) const {
    const double w = std::min(painter.measureText(text_, FONT) + 2 * PADDING_X, MAX_W);
    return {(engine::Stage::WIDTH - w) / 2, engine::Stage::HEIGHT - BOTTOM_GAP - HEIGHT, w, HEIGHT};
}

// A text wider than the strip is cut at the strip's edge rather than run off it.
void ToastOverlay::draw(engine::Painter& painter) const {
    const engine::Rect strip = box(painter);
    painter.save();
    painter.beginPath();
    painter.roundedRect(strip.x, strip.y, strip.w, strip.h, HEIGHT / 2);
    painter.fill(engine::Paint::solid(BACKGROUND));
    painter.clip();
    painter.fillText(text_, strip.x + strip.w / 2, strip.y + strip.h / 2, FONT, engine::Paint::solid(TEXT),
                     engine::TextAlign::Center, engine::TextBaseline::Middle);
    painter.restore();
}

} // namespace platform
