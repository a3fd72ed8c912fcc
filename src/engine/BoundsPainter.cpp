/*
 * Follows the drawing calls of a picture and keeps only boxes. Points go through the current
 * matrix into the path's box; fill() and stroke() merge that box into the total bounds, while text
 * and pictures take a box of their own. Each shape is also passed to shapeDrawn(), where a
 * subclass can look at it singly.
 */
#include "engine/BoundsPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Nothing yet is a missing box, not an empty one, since a zero-sized box counts as a point.
// {0,0,10,10} with the point {20,5,0,0} gives {0,0,20,10}.
std::optional<Rect> unite(const std::optional<Rect>& a, const Rect& b) {
    if (!a) {
        return b;
    }
    const double x0 = std::min(a->x, b.x), y0 = std::min(a->y, b.y);
    const double x1 = std::max(a->x + a->w, b.x + b.w), y1 = std::max(a->y + a->h, b.y + b.h);
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// Counts the bytes that do not continue a UTF-8 sequence (those not of the form 10xxxxxx), so the
// two bytes C3 A9 count as one.
std::size_t codePoints(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
} // namespace

BoundsPainter::BoundsPainter(Matrix start) : matrix_(start) {}

// Only the matrix is saved; the path and the bounds gathered so far outlive a restore().
void BoundsPainter::save() {
    stack_.push_back(matrix_);
}

void BoundsPainter::restore() {
    if (!stack_.empty()) {
        matrix_ = stack_.back();
        stack_.pop_back();
    }
}

// The new step applies before the existing matrix, in local units: after scale(2, 2),
// translate(10, 0) moves by 20 on the stage.
void BoundsPainter::translate(double x, double y) {
    matrix_ = Matrix::of(x, y, 1, 1, 0).then(matrix_);
}

void BoundsPainter::scale(double sx, double sy) {
    matrix_ = Matrix::of(0, 0, sx, sy, 0).then(matrix_);
}

void BoundsPainter::rotate(double radians) {
    matrix_ = Matrix::of(0, 0, 1, 1, radians * 180.0 / std::numbers::pi).then(matrix_);
}

void BoundsPainter::beginPath() {
    path_.reset();
    pathAxisAligned_ = true;
}

// Lines and curves count as slanted even when they happen to run straight.
void BoundsPainter::moveTo(double x, double y) {
    pathAxisAligned_ = false;
    addPoint(x, y);
}

void BoundsPainter::lineTo(double x, double y) {
    pathAxisAligned_ = false;
    addPoint(x, y);
}

// Points are transformed as they arrive, so a later change of matrix does not move the path. A NaN
// or infinite coordinate would spoil the box for good, so such a point is dropped.
void BoundsPainter::addPoint(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    const Point p = matrix_.apply({x, y});
    path_ = unite(path_, Rect{p.x, p.y, 0, 0});
}

// All four corners are needed, since under a rotation any of them may be the outermost.
void BoundsPainter::addBox(double x, double y, double w, double h) {
    addPoint(x, y);
    addPoint(x + w, y);
    addPoint(x, y + h);
    addPoint(x + w, y + h);
}

// A Bézier curve stays within the hull of its end and control points, so their box holds it.
void BoundsPainter::quadraticCurveTo(double cx, double cy, double x, double y) {
    pathAxisAligned_ = false;
    addPoint(cx, cy);
    addPoint(x, y);
}

void BoundsPainter::bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    pathAxisAligned_ = false;
    addPoint(c1x, c1y);
    addPoint(c2x, c2y);
    addPoint(x, y);
}

// The angles are ignored and the full circle is taken: centre 50,50 with radius 10 covers 40 to 60
// both ways.
void BoundsPainter::arc(double cx, double cy, double radius, double, double, bool) {
    pathAxisAligned_ = false;
    addBox(cx - radius, cy - radius, 2 * radius, 2 * radius);
}

void BoundsPainter::ellipse(double cx, double cy, double rx, double ry) {
    pathAxisAligned_ = false;
    addBox(cx - rx, cy - ry, 2 * rx, 2 * ry);
}

// One slanted piece marks the whole path until beginPath(). A quarter turn counts as slanted too,
// since b and c are then not zero.
void BoundsPainter::rect(double x, double y, double w, double h) {
    pathAxisAligned_ = pathAxisAligned_ && matrix_.b == 0 && matrix_.c == 0;
    addBox(x, y, w, h);
}

double BoundsPainter::scaleFactor() const {
    return std::max(std::hypot(matrix_.a, matrix_.b), std::hypot(matrix_.c, matrix_.d));
}

void BoundsPainter::fill(const Paint&) {
    include(path_, 0, pathAxisAligned_);
}

// Half the line lies on each side of the path, widened by the larger axis scale: width 4 under
// scale(2, 3) gives a margin of 6.
void BoundsPainter::stroke(const Paint&, double lineWidth) {
    include(path_, lineWidth * scaleFactor() / 2, pathAxisAligned_);
}

// A clip draws nothing, but its edges cut what is drawn under it.
void BoundsPainter::clip() {
    if (path_) {
        // Reported without joining bounds_, and later drawing is not cut down to the clip, so the
        // bounds may reach beyond it.
        shapeDrawn(*path_, pathAxisAligned_);
    }
}

void BoundsPainter::include(const std::optional<Rect>& box, double margin, bool axisAligned) {
    if (box) {
        const Rect drawn{box->x - margin, box->y - margin, box->w + 2 * margin, box->h + 2 * margin};
        bounds_ = unite(bounds_, drawn);
        shapeDrawn(drawn, axisAligned);
    }
}

double BoundsPainter::measureText(const std::string& text, const Font& font) {
    return font.size * static_cast<double>(codePoints(text));
}

// At size 20 on y 100 with the default baseline, the box runs from 76 to 108.
void BoundsPainter::fillText(const std::string& text, double x, double y, const Font& font, const Paint&,
                             TextAlign align, TextBaseline baseline) {
    const double w = measureText(text, font), size = font.size;
    const double left = align == TextAlign::Left ? x : align == TextAlign::Center ? x - w / 2 : x - w;
    const double top = baseline == TextBaseline::Top      ? y
                       : baseline == TextBaseline::Middle ? y - 0.8 * size
                       : baseline == TextBaseline::Bottom ? y - 1.4 * size
                                                          : y - 1.2 * size;
    includeBox(left, top, w, 1.6 * size);
}

void BoundsPainter::drawPicture(const Picture&, double x, double y, double w, double h) {
    includeBox(x, y, w, h);
}

// A box drawn whole, outside the current path, which stays as it was. Text and pictures are
// smoothed inside it, so they never count as axis-aligned.
void BoundsPainter::includeBox(double x, double y, double w, double h) {
    const auto keep = path_;
    // Borrows path_ for the box; addBox() leaves pathAxisAligned_ alone, so only the path needs
    // putting back.
    path_.reset();
    addBox(x, y, w, h);
    include(path_, 0, false);
    path_ = keep;
}

} // namespace engine
