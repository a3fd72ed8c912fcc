/*
 * Draws the engine's paths, text and pictures on the page's 2D canvas, with one small JavaScript
 * function per canvas operation. A frame runs from begin(), which sets the base scale, to end(),
 * which undoes any saves still open. Fills, strokes and text first go through use(), which sets
 * the canvas style from the paint and says whether to draw at all. Values the canvas would reject
 * or silently ignore are mostly stopped on the C++ side, so a bad number skips one operation and
 * does not upset the frame.
 */
#include "platform/web/CanvasPainter.h"

#include "engine/Picture.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// clang-format off
EM_JS(void, canvas_begin, (int width, int height), {
    var ctx = TessamorPage.ctx;
    ctx.setTransform(width / 600, 0, 0, height / 480, 0, 0);
    ctx.globalAlpha = 1;
});
EM_JS(void, canvas_save, (), { TessamorPage.ctx.save(); });
EM_JS(void, canvas_restore, (), { TessamorPage.ctx.restore(); });
EM_JS(void, canvas_translate, (double x, double y), { TessamorPage.ctx.translate(x, y); });
EM_JS(void, canvas_scale, (double x, double y), { TessamorPage.ctx.scale(x, y); });
EM_JS(void, canvas_rotate, (double radians), { TessamorPage.ctx.rotate(radians); });
// Multiplies into the current state, so nested groups combine: 0.5 inside 0.5 draws at 0.25 until
// the matching restore.
EM_JS(void, canvas_multiply_alpha, (double alpha), { TessamorPage.ctx.globalAlpha *= alpha; });
EM_JS(void, canvas_begin_path, (), { TessamorPage.ctx.beginPath(); });
EM_JS(void, canvas_move_to, (double x, double y), { TessamorPage.ctx.moveTo(x, y); });
EM_JS(void, canvas_line_to, (double x, double y), { TessamorPage.ctx.lineTo(x, y); });
EM_JS(void, canvas_quadratic_to, (double cx, double cy, double x, double y), {
    TessamorPage.ctx.quadraticCurveTo(cx, cy, x, y);
});
EM_JS(void, canvas_bezier_to, (double c1x, double c1y, double c2x, double c2y, double x, double y), {
    TessamorPage.ctx.bezierCurveTo(c1x, c1y, c2x, c2y, x, y);
});
EM_JS(void, canvas_arc, (double cx, double cy, double r, double from, double to, int counterClockwise), {
    TessamorPage.ctx.arc(cx, cy, r, from, to, counterClockwise !== 0);
});
EM_JS(void, canvas_ellipse, (double cx, double cy, double rx, double ry), {
    TessamorPage.ctx.ellipse(cx, cy, rx, ry, 0, 0, 2 * Math.PI);
});
EM_JS(void, canvas_rect, (double x, double y, double w, double h), { TessamorPage.ctx.rect(x, y, w, h); });
EM_JS(void, canvas_close_path, (), { TessamorPage.ctx.closePath(); });
EM_JS(void, canvas_fill, (), { TessamorPage.ctx.fill(); });
EM_JS(void, canvas_stroke, (double width), {
    var ctx = TessamorPage.ctx;
    ctx.lineWidth = width;
    ctx.stroke();
});
// Narrows the clip already in force; it widens again only through a restore, so a caller should
// save first.
EM_JS(void, canvas_clip, (), { TessamorPage.ctx.clip(); });
EM_JS(void, canvas_solid, (int stroke, double r, double g, double b, double a), {
    var style = TessamorPage.rgba(r, g, b, a);
    if (stroke) {
        TessamorPage.ctx.strokeStyle = style;
    } else {
        TessamorPage.ctx.fillStyle = style;
    }
});
// Returns 0 when the page gives no gradient, and leaves the canvas style as it was.
EM_JS(int, canvas_gradient, (int stroke, int radial, double x0, double y0, double r0, double x1, double y1,
                             double r1, const double* stops, int count), {
    var style = TessamorPage.gradient(radial, x0, y0, r0, x1, y1, r1, stops, count);
    if (style === null) {
        return 0;
    }
    if (stroke) {
        TessamorPage.ctx.strokeStyle = style;
    } else {
        TessamorPage.ctx.fillStyle = style;
    }
    return 1;
});
// The two numbers index these arrays, so the engine's TextAlign and TextBaseline must keep the
// same order: align 1 is center, baseline 2 is alphabetic.
EM_JS(void, canvas_fill_text, (const char* text, double x, double y, const char* font, int align, int baseline), {
    var ctx = TessamorPage.ctx;
    ctx.font = UTF8ToString(font);
    ctx.textAlign = ['left', 'center', 'right'][align];
    ctx.textBaseline = ['top', 'middle', 'alphabetic', 'bottom'][baseline];
    ctx.fillText(UTF8ToString(text), x, y);
});
// Changes the canvas font and leaves it so; that is harmless to drawing because canvas_fill_text
// sets its own each time.
EM_JS(double, canvas_measure_text, (const char* text, const char* font), {
    var ctx = TessamorPage.ctx;
    ctx.font = UTF8ToString(font);
    return ctx.measureText(UTF8ToString(text)).width;
});
// The pixels are passed as an address in the module's memory, not as a JavaScript array.
EM_JS(void, canvas_draw_picture, (const std::uint32_t* pixels, int width, int height, double x, double y,
                                  double w, double h), {
    TessamorPage.drawPicture(pixels, width, height, x, y, w, h);
});
// clang-format on

namespace platform {

namespace {

// One NaN or infinite channel is enough to fail the whole color.
bool finite(const engine::Color& c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

// The canvas ignores a font it cannot parse and keeps the last one, so a bad size is caught before
// it gets there.
bool usable(const engine::Font& font) {
    return std::isfinite(font.size) && font.size > 0;
}

// As CSS writes it: "bold 16px "DejaVu Sans", sans-serif"; the art's family first, then the
// browser's own sans-serif face where the device lacks it.
std::string cssFont(const engine::Font& font) {
    return std::string(font.bold ? "bold " : "") + std::to_string(font.size) + "px \"" + font.family +
           "\", sans-serif";
}

} // namespace

// The game draws in a space of 600 by 480 whatever the canvas size: at 1200 by 960 both axes scale
// by 2, at 900 by 480 x scales by 1.5 and y by 1. The transform is replaced, not multiplied, so
// nothing adds up from frame to frame.
void CanvasPainter::begin(int width, int height) {
    saves_ = 0;
    canvas_begin(width, height);
}

void CanvasPainter::end() {
    // restore() lowers the count each time, which ends the loop. Without it, a save left open
    // would carry its clip and alpha into the next frame.
    while (saves_ > 0) {
        restore();
    }
}

void CanvasPainter::save() {
    ++saves_;
    canvas_save();
}

void CanvasPainter::restore() {
    // A restore without a save of this frame is ignored, so it cannot pop a state that was saved
    // outside it.
    if (saves_ > 0) {
        --saves_;
        canvas_restore();
    }
}

void CanvasPainter::translate(double x, double y) {
    canvas_translate(x, y);
}

void CanvasPainter::scale(double sx, double sy) {
    canvas_scale(sx, sy);
}

void CanvasPainter::rotate(double radians) {
    canvas_rotate(radians);
}

void CanvasPainter::multiplyAlpha(double alpha) {
    // NaN would pass through the clamp, so it is refused first; 1.5 becomes 1 and -0.2 becomes 0.
    if (std::isfinite(alpha)) {
        canvas_multiply_alpha(std::clamp(alpha, 0.0, 1.0));
    }
}

void CanvasPainter::beginPath() {
    canvas_begin_path();
}

void CanvasPainter::moveTo(double x, double y) {
    canvas_move_to(x, y);
}

void CanvasPainter::lineTo(double x, double y) {
    canvas_line_to(x, y);
}

void CanvasPainter::quadraticCurveTo(double cx, double cy, double x, double y) {
    canvas_quadratic_to(cx, cy, x, y);
}

void CanvasPainter::bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    canvas_bezier_to(c1x, c1y, c2x, c2y, x, y);
}

void CanvasPainter::arc(double cx, double cy, double radius, double startAngle, double endAngle,
                        bool counterClockwise) {
    // The canvas throws on a negative radius. NaN fails the comparison too, while 0 is allowed.
    if (radius >= 0) {
        canvas_arc(cx, cy, radius, startAngle, endAngle, counterClockwise ? 1 : 0);
    }
}

void CanvasPainter::ellipse(double cx, double cy, double rx, double ry) {
    // Stricter than arc(): a zero radius adds nothing to the path either.
    if (rx > 0 && ry > 0) {
        canvas_ellipse(cx, cy, rx, ry);
    }
}

void CanvasPainter::rect(double x, double y, double w, double h) {
    canvas_rect(x, y, w, h);
}

void CanvasPainter::closePath() {
    canvas_close_path();
}

// The path survives a fill, so the same one can be stroked afterwards without building it again.
void CanvasPainter::fill(const engine::Paint& paint) {
    if (use(paint, Target::Fill)) {
        canvas_fill();
    }
}

void CanvasPainter::stroke(const engine::Paint& paint, double lineWidth) {
    // The canvas ignores a width that is zero, negative or not finite and would stroke with the
    // previous one. The width is tested before use(), so a refused stroke leaves the stroke style
    // alone.
    if (std::isfinite(lineWidth) && lineWidth > 0 && use(paint, Target::Stroke)) {
        canvas_stroke(lineWidth);
    }
}

void CanvasPainter::clip() {
    canvas_clip();
}

void CanvasPainter::fillText(const std::string& text, double x, double y, const engine::Font& font,
                             const engine::Paint& paint, engine::TextAlign align,
                             engine::TextBaseline baseline) {
    // Text takes the fill style, so it replaces the style left by an earlier fill.
    if (usable(font) && use(paint, Target::Fill)) {
        canvas_fill_text(text.c_str(), x, y, cssFont(font).c_str(), static_cast<int>(align),
                         static_cast<int>(baseline));
    }
}

double CanvasPainter::measureText(const std::string& text, const engine::Font& font) {
    // An unusable font measures 0, in line with fillText(), which draws nothing with it.
    return usable(font) ? canvas_measure_text(text.c_str(), cssFont(font).c_str()) : 0;
}

void CanvasPainter::drawPicture(const engine::Picture& picture, double x, double y, double w, double h) {
    if (picture.complete()) {
        canvas_draw_picture(picture.pixels.data(), picture.width, picture.height, x, y, w, h);
    }
}

// Sets the fill or stroke style from the paint. False means the style was not set, and the caller
// must not draw, or the previous paint would show.
bool CanvasPainter::use(const engine::Paint& paint, Target target) {
    const int stroke = target == Target::Stroke ? 1 : 0;
    if (paint.kind == engine::Paint::Kind::Solid) {
        const engine::Color& c = paint.color;
        if (!finite(c)) {
            return false;
        }
        canvas_solid(stroke, c.r, c.g, c.b, c.a);
        return true;
    }
    std::vector<double> stops;
    // Each stop becomes five doubles in a row, its offset and then r, g, b and a, so two stops
    // make ten.
    stops.reserve(paint.stops.size() * 5);
    for (const engine::ColorStop& stop : paint.stops) {
        stops.insert(stops.end(), {stop.offset, stop.color.r, stop.color.g, stop.color.b, stop.color.a});
    }
    // A paint that is neither solid nor radial is passed on as 0, with its radii sent all the
    // same.
    const int radial = paint.kind == engine::Paint::Kind::Radial ? 1 : 0;
    // The count is in stops, not doubles. The array lives until this function returns, so the page
    // must read it during the call.
    return canvas_gradient(stroke, radial, paint.x0, paint.y0, paint.r0, paint.x1, paint.y1, paint.r1,
                           stops.data(), static_cast<int>(paint.stops.size())) != 0;
}

} // namespace platform
