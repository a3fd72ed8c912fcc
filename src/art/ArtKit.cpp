#include "art/ArtKit.h"

namespace ArtKit {

void softShadow(engine::Painter& p, double cx, double cy, double rx, double ry, double strength) {
    p.save();
    p.translate(cx, cy);
    p.scale(1, ry / rx);
    glow(p, 0, 0, rx, engine::Color{0, 0, 0, strength});
    p.restore();
}

void verticalGradient(engine::Painter& p, double x, double y, double w, double h, engine::Color top,
                      engine::Color bottom) {
    p.fillRect(x, y, w, h, engine::Paint::linear(x, y, x, y + h, {{0, top}, {1, bottom}}));
}

void glow(engine::Painter& p, double cx, double cy, double radius, engine::Color colour) {
    // A square fill is much cheaper to rasterise than a circle; past the radius the gradient is clear.
    p.fillRect(cx - radius, cy - radius, 2 * radius, 2 * radius,
               engine::Paint::radial(
                   cx, cy, 0, cx, cy, radius,
                   {{0, colour}, {0.55, colour.withAlpha(colour.a * 0.45)}, {1, colour.withAlpha(0)}}));
}

} // namespace ArtKit
