/*
 * Gives painters their fallback behaviour, which draws straight through and keeps no pixels, and
 * builds the shape helpers from the virtual path calls.
 */
#include "engine/Painter.h"

#include <algorithm>
#include <numbers>

namespace engine {

void Painter::drawRetained(std::uint64_t, const Rect&, const std::function<void(Painter&)>& draw) {
    draw(*this);
}

void Painter::drawKeptShape(std::uint64_t, const Rect&, const std::function<void(Painter&)>& draw) {
    draw(*this);
}

bool Painter::keepBackdrop(std::uint64_t, const Rect&, const std::function<void(Painter&)>&) {
    return false;
}

// Only adds to the path; beginning and filling it are left to the caller, unlike the two fill
// helpers below, which replace the current path.
void Painter::roundedRect(double x, double y, double w, double h, double radius) {
    // A radius of 30 on a 100 x 40 box becomes 20, which turns its short sides into half circles.
    const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    const double pi = std::numbers::pi;
    moveTo(x + r, y);
    arc(x + w - r, y + r, r, -pi / 2, 0);
    arc(x + w - r, y + h - r, r, 0, pi / 2);
    arc(x + r, y + h - r, r, pi / 2, pi);
    arc(x + r, y + r, r, pi, 3 * pi / 2);
    closePath();
}

void Painter::fillRect(double x, double y, double w, double h, const Paint& paint) {
    beginPath();
    rect(x, y, w, h);
    fill(paint);
}

void Painter::fillCircle(double cx, double cy, double radius, const Paint& paint) {
    beginPath();
    arc(cx, cy, radius, 0, 2 * std::numbers::pi);
    fill(paint);
}

} // namespace engine
