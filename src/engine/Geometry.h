#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;

    bool contains(Point p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Point centre() const { return {x + w / 2, y + h / 2}; }
};

// The smallest box around every box of a list that is not empty.
template <class Rects> Rect around(const Rects& boxes) {
    double x0 = boxes.front().x, y0 = boxes.front().y, x1 = x0 + boxes.front().w, y1 = y0 + boxes.front().h;
    for (const Rect& r : boxes) {
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w);
        y1 = std::max(y1, r.y + r.h);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Affine transform [a c tx; b d ty], applied as p' = M p.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix of(double x, double y, double scaleX, double scaleY, double rotationDegrees) {
        // Most objects are not turned, and their cosine and sine are exact without working them out.
        const bool turned = rotationDegrees != 0;
        const double r = rotationDegrees * std::numbers::pi / 180.0;
        const double cs = turned ? std::cos(r) : 1, sn = turned ? std::sin(r) : 0;
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
    Matrix then(const Matrix& outer) const {
        return {outer.a * a + outer.c * b,
                outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,
                outer.b * c + outer.d * d,
                outer.a * tx + outer.c * ty + outer.tx,
                outer.b * tx + outer.d * ty + outer.ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Inverse mapping; a degenerate matrix (scale 0) maps nothing back, so it answers no point.
    bool invert(Point p, Point& out) const {
        const double det = a * d - b * c;
        if (std::abs(det) < 1e-12) {
            return false;
        }
        const double px = p.x - tx, py = p.y - ty;
        out = {(d * px - c * py) / det, (a * py - b * px) / det};
        return true;
    }
};

// The area of an object that takes the pointer, in its own coordinates.
struct HitShape {
    enum class Kind { Rectangle, Ellipse };
    Kind kind = Kind::Rectangle;
    Rect box;

    static HitShape rect(double x, double y, double w, double h) { return {Kind::Rectangle, {x, y, w, h}}; }
    static HitShape circle(double cx, double cy, double r) {
        return {Kind::Ellipse, {cx - r, cy - r, 2 * r, 2 * r}};
    }

    bool contains(Point p) const {
        if (kind == Kind::Rectangle) {
            return box.contains(p);
        }
        const double rx = box.w / 2, ry = box.h / 2;
        if (rx <= 0 || ry <= 0) {
            return false;
        }
        const double dx = (p.x - box.x - rx) / rx, dy = (p.y - box.y - ry) / ry;
        return dx * dx + dy * dy <= 1.0;
    }
};

} // namespace engine
