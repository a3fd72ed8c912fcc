/*
 * Stands in for a painter to fingerprint a drawing: it hashes the stream of calls instead of
 * making pixels. Each override mixes in a tag for the call and then its arguments, and passes the
 * call on to BoundsPainter. The hash follows the calls and not the look, so two drawings that look
 * alike but are made by different calls normally differ. Boxes of shapes reported as not
 * axis-aligned are collected beside it.
 */
#include "engine/PictureProbe.h"

#include "engine/Picture.h"

#include <cstring>
#include <functional>

namespace engine {

namespace {
constexpr std::uint64_t FNV_PRIME = 0x100000001b3ULL;
}

// The start matrix goes to the base alone and is not mixed in, so the same calls hash alike under
// any start.
PictureProbe::PictureProbe(Matrix start) : BoundsPainter(start) {}

// The step of FNV-1a, taken on whole 64-bit words instead of bytes. Multiplying after the
// exclusive or makes the order of values count.
void PictureProbe::mix(std::uint64_t value) {
    hash_ = (hash_ ^ value) * FNV_PRIME;
}

// -0 and 0 draw alike; every other difference of bits counts.
void PictureProbe::mix(double value) {
    std::uint64_t bits = 0;
    if (value != 0) {
        std::memcpy(&bits, &value, sizeof bits);
    }
    mix(bits);
}

void PictureProbe::mix(const Color& color) {
    for (double channel : {color.r, color.g, color.b, color.a}) {
        mix(channel);
    }
}

void PictureProbe::mix(const Paint& paint) {
    // The cast is needed to pick the integer overload, as a scoped enum does not convert by
    // itself.
    mix(static_cast<std::uint64_t>(paint.kind));
    mix(paint.color);
    // Coordinates are mixed for a solid paint too; Paint::solid leaves them at zero, so solid
    // paints of the same colour still match.
    for (double v : {paint.x0, paint.y0, paint.r0, paint.x1, paint.y1, paint.r1}) {
        mix(v);
    }
    // The count goes in ahead of the stops, so the hash tells where a list ends and the values of
    // the next call begin.
    mix(static_cast<std::uint64_t>(paint.stops.size()));
    for (const ColorStop& stop : paint.stops) {
        mix(stop.offset);
        mix(stop.color);
    }
}

void PictureProbe::shapeDrawn(const Rect& box, bool axisAligned) {
    if (!axisAligned) {
        slanted_.push_back(box);
    }
}

// The tag comes first so that moveTo(1, 2) and lineTo(1, 2) differ. No argument count is mixed in,
// because each kind of call passes a fixed number.
void PictureProbe::note(Call call, std::initializer_list<double> arguments) {
    mix(static_cast<std::uint64_t>(call));
    for (double v : arguments) {
        mix(v);
    }
}

void PictureProbe::save() {
    note(Call::Save);
    // The base must be named here and in the overrides below: a plain call would enter this same
    // override again without end.
    BoundsPainter::save();
}

void PictureProbe::restore() {
    note(Call::Restore);
    BoundsPainter::restore();
}

void PictureProbe::translate(double x, double y) {
    note(Call::Translate, {x, y});
    BoundsPainter::translate(x, y);
}

void PictureProbe::scale(double sx, double sy) {
    note(Call::Scale, {sx, sy});
    BoundsPainter::scale(sx, sy);
}

void PictureProbe::rotate(double radians) {
    note(Call::Rotate, {radians});
    BoundsPainter::rotate(radians);
}

void PictureProbe::multiplyAlpha(double alpha) {
    note(Call::Alpha, {alpha});
    BoundsPainter::multiplyAlpha(alpha);
}

void PictureProbe::beginPath() {
    note(Call::BeginPath);
    BoundsPainter::beginPath();
}

void PictureProbe::moveTo(double x, double y) {
    note(Call::MoveTo, {x, y});
    BoundsPainter::moveTo(x, y);
}

void PictureProbe::lineTo(double x, double y) {
    note(Call::LineTo, {x, y});
    BoundsPainter::lineTo(x, y);
}

void PictureProbe::quadraticCurveTo(double cx, double cy, double x, double y) {
    note(Call::Quadratic, {cx, cy, x, y});
    BoundsPainter::quadraticCurveTo(cx, cy, x, y);
}

void PictureProbe::bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    note(Call::Bezier, {c1x, c1y, c2x, c2y, x, y});
    BoundsPainter::bezierCurveTo(c1x, c1y, c2x, c2y, x, y);
}

void PictureProbe::arc(double cx, double cy, double radius, double startAngle, double endAngle,
                       bool counterClockwise) {
    // The direction is turned into a double by hand, since a braced list of doubles refuses a bool
    // variable as a narrowing conversion.
    note(Call::Arc, {cx, cy, radius, startAngle, endAngle, counterClockwise ? 1.0 : 0.0});
    BoundsPainter::arc(cx, cy, radius, startAngle, endAngle, counterClockwise);
}

void PictureProbe::ellipse(double cx, double cy, double rx, double ry) {
    note(Call::Ellipse, {cx, cy, rx, ry});
    BoundsPainter::ellipse(cx, cy, rx, ry);
}

void PictureProbe::rect(double x, double y, double w, double h) {
    note(Call::Rect, {x, y, w, h});
    BoundsPainter::rect(x, y, w, h);
}

void PictureProbe::closePath() {
    note(Call::ClosePath);
    BoundsPainter::closePath();
}

void PictureProbe::fill(const Paint& paint) {
    // The path needs no mixing here, as the calls that built it are already in the hash.
    note(Call::Fill);
    mix(paint);
    BoundsPainter::fill(paint);
}

void PictureProbe::stroke(const Paint& paint, double lineWidth) {
    note(Call::Stroke, {lineWidth});
    mix(paint);
    BoundsPainter::stroke(paint, lineWidth);
}

void PictureProbe::clip() {
    note(Call::Clip);
    BoundsPainter::clip();
}

void PictureProbe::fillText(const std::string& text, double x, double y, const Font& font, const Paint& paint,
                            TextAlign align, TextBaseline baseline) {
    note(Call::Text,
         {x, y, font.size, font.bold ? 1.0 : 0.0, static_cast<double>(align), static_cast<double>(baseline)});
    // std::hash promises equal results only within one run of the program, so a fingerprint with
    // text in it must not be saved and compared in a later run.
    mix(static_cast<std::uint64_t>(std::hash<std::string>{}(text)));
    mix(static_cast<std::uint64_t>(std::hash<std::string>{}(font.family)));
    mix(paint);
    BoundsPainter::fillText(text, x, y, font, paint, align, baseline);
}

// A picture is known by the object it is; its pixels do not change once decoded.
void PictureProbe::drawPicture(const Picture& picture, double x, double y, double w, double h) {
    note(Call::Picture, {x, y, w, h});
    // Two objects with equal pixels therefore count as different pictures, and the address means
    // nothing in another run.
    mix(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&picture)));
    BoundsPainter::drawPicture(picture, x, y, w, h);
}

} // namespace engine
