/*
 * Draws with canvas rules on a cairo context. Path steps are queued with the transform of their
 * moment while a box around them grows; fill, stroke and clip hand the queue to cairo, the first
 * two only if the box may touch the clip. Saved states run in step with cairo's own stack, and the
 * cached clip box is dropped whenever the clip changes. Drawings worth keeping are rendered into
 * layers or a backdrop by lending the painter another context for a while, then put back as
 * pixels. A frame opens with startWholeFrame or clipToStageAreas, which also let go of layers no
 * longer used.
 */
#include "platform/cairo/CairoPainter.h"

#include "engine/Picture.h"
#include "engine/Stage.h"
#include "platform/cairo/BandedFill.h"
#include "platform/posix/ProcessMemory.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

namespace {

// A NaN, infinite, zero or negative size fails here; fillText then draws nothing and measureText
// gives 0.
bool usable(const engine::Font& font) {
    return std::isfinite(font.size) && font.size > 0;
}

// How far the anchor lies to the right of the layout's origin; fillText subtracts it from x. For a
// logical box from 0 to 80, Center gives 40, so text anchored at 100 starts at 60.
double alignShift(const PangoLibrary& pango, const PangoRectangle& logical, engine::TextAlign align) {
    const double left = pango.unitsToDouble(logical.x);
    const double width = pango.unitsToDouble(logical.width);
    switch (align) {
    case engine::TextAlign::Left:
        return left;
    case engine::TextAlign::Center:
        return left + width / 2;
    case engine::TextAlign::Right:
        return left + width;
    }
    return left;
}

// The same shift downwards. With a logical box from 0 to 20, Middle gives 10, so text at y 50 has
// its top at 40; Alphabetic takes the layout's baseline in place of the box.
double baselineShift(const PangoLibrary& pango, PangoLayout* layout, const PangoRectangle& logical,
                     engine::TextBaseline baseline) {
    const double top = pango.unitsToDouble(logical.y);
    const double height = pango.unitsToDouble(logical.height);
    switch (baseline) {
    case engine::TextBaseline::Top:
        return top;
    case engine::TextBaseline::Middle:
        return top + height / 2;
    case engine::TextBaseline::Alphabetic:
        return pango.unitsToDouble(pango.baseline(layout));
    case engine::TextBaseline::Bottom:
        return top + height;
    }
    return top;
}

// True for an empty list, so acts({}) asks only whether the state has collapsed.
bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

bool finite(const engine::Color& c) {
    return allFinite({c.r, c.g, c.b, c.a});
}

// Canvas paints nothing with a gradient that has no extent or a value that is not finite.
bool paintsSomething(const engine::Paint& paint) {
    // A solid paint's gradient fields are not looked at, so stale or odd values there do no harm.
    if (paint.kind == engine::Paint::Kind::Solid) {
        return finite(paint.color);
    }
    const bool finiteGeometry = allFinite({paint.x0, paint.y0, paint.r0, paint.x1, paint.y1, paint.r1});
    // A gradient with no stops passes this test.
    const bool finiteStops =
        std::all_of(paint.stops.begin(), paint.stops.end(), [](const engine::ColorStop& stop) {
            return std::isfinite(stop.offset) && finite(stop.color);
        });
    const bool samePoints = paint.x0 == paint.x1 && paint.y0 == paint.y1;
    // A radial gradient with one centre still has extent while its radii differ; a linear one
    // needs two distinct points.
    const bool degenerate =
        paint.kind == engine::Paint::Kind::Linear ? samePoints : samePoints && paint.r0 == paint.r1;
    return finiteGeometry && finiteStops && !degenerate;
}

// Makes both checks cairo makes: a scale-only matrix inverts even when its determinant underflows.
bool invertible(const cairo_matrix_t& matrix) {
    // Scaling by 1e-200 both ways gives 1e-400, which underflows to 0 and is refused here, though
    // cairo_matrix_invert alone would accept it.
    const double determinant = matrix.xx * matrix.yy - matrix.yx * matrix.xy;
    // cairo_matrix_invert works in place, so it gets a copy.
    cairo_matrix_t inverse = matrix;
    return std::isfinite(determinant) && determinant != 0 &&
           cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS;
}

PangoRectangle logicalExtents(const PangoLibrary& pango, PangoLayout* layout) {
    PangoRectangle logical;
    pango.extents(layout, nullptr, &logical);
    return logical;
}

} // namespace

namespace {
// Antialiasing and the rounding of a picture's box reach this far past it, in pixels.
constexpr int LAYER_MARGIN = 2;
// A stroke's mitred corner reaches at most this many line widths past the path (cairo's default
// miter limit of 10, over two).
constexpr double MITER_REACH = 5;

// Compares exactly: a hair's difference only costs an extra cairo_set_matrix or a redrawn
// backdrop, while a tolerance could put pixels in the wrong place.
bool sameMatrix(const cairo_matrix_t& a, const cairo_matrix_t& b) {
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0;
}

// The longer of the two unit axes once transformed, used to turn a line width into pixels: scaling
// by 2 and 3 gives 3, a plain rotation gives 1.
double userScale(const cairo_matrix_t& m) {
    return std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
}
} // namespace

// Width and height are the output's size in pixels. The layers for parts of large pictures get an
// eighth of the budget given to whole layers.
CairoPainter::CairoPainter(cairo_t* cr, int width, int height)
    : cr_(cr), width_(width), height_(height), layers_(PictureLayers::budgetFor(width, height)),
      parts_(PictureLayers::budgetFor(width, height) / 8) {
    // Drops any transform the context came with, so that stage units map straight onto the
    // output's pixels.
    cairo_identity_matrix(cr_);
    scale(width / engine::Stage::WIDTH, height / engine::Stage::HEIGHT);
}

// The new state inherits alpha and collapse from the one below it. Its clipped flag starts false
// because it tells only whether this level has changed the clip.
void CairoPainter::save() {
    cairo_save(cr_);
    states_.push_back(state());
    state().clipped = false;
}

void CairoPainter::restore() {
    // The bottom state stays, so a restore without a save is ignored; passing it on would put the
    // cairo context into an error state. The path is not part of what is saved, as on a canvas.
    if (states_.size() > 1) {
        // Cairo brings back the wider clip, so the cached box is stale, but only if this level
        // clipped.
        if (state().clipped) {
            clipBox_.reset();
        }
        states_.pop_back();
        cairo_restore(cr_);
    }
}

// Like the other transforms, does nothing when an argument is not finite or the state has
// collapsed.
void CairoPainter::translate(double x, double y) {
    if (acts({x, y})) {
        cairo_matrix_t step;
        cairo_matrix_init_translate(&step, x, y);
        transformBy(step);
    }
}

// A factor of 0 leaves nothing to invert, so transformBy collapses the state: later drawing shows
// nothing until the matching restore.
void CairoPainter::scale(double sx, double sy) {
    if (acts({sx, sy})) {
        cairo_matrix_t step;
        cairo_matrix_init_scale(&step, sx, sy);
        transformBy(step);
    }
}

void CairoPainter::rotate(double radians) {
    if (acts({radians})) {
        cairo_matrix_t step;
        cairo_matrix_init_rotate(&step, radians);
        transformBy(step);
    }
}

void CairoPainter::multiplyAlpha(double alpha) {
    if (std::isfinite(alpha)) {
        // Factors multiply, so 0.5 inside 0.5 gives 0.25; the clamp means a nested state can fade
        // further but not brighten.
        state().alpha *= std::clamp(alpha, 0.0, 1.0);
    }
}

void CairoPainter::beginPath() {
    // The path lives in two places, the part cairo already has and the part still pending with its
    // box; both must be emptied together.
    cairo_new_path(cr_);
    path_ = {};
}

void CairoPainter::moveTo(double x, double y) {
    if (acts({x, y})) {
        addStep(PathStep::Kind::Move, {x, y});
    }
}

void CairoPainter::lineTo(double x, double y) {
    if (acts({x, y})) {
        addStep(PathStep::Kind::Line, {x, y});
    }
}

// Works from cairo's current point, so the path so far is handed over first.
void CairoPainter::quadraticCurveTo(double cx, double cy, double x, double y) {
    // One coordinate that is not finite drops the whole call, and the path stays as it was.
    if (!acts({cx, cy, x, y})) {
        return;
    }
    handOverPath();
    cairo_matrix_t matrix;
    cairo_get_matrix(cr_, &matrix);
    // The curve stays inside the triangle of its start, control and end points. The start is
    // already covered if there was one, so these two are enough.
    cover(matrix, cx, cy);
    cover(matrix, x, y);
    // With no point to start from, the curve begins at its control point, as canvas has it.
    if (!cairo_has_current_point(cr_)) {
        cairo_move_to(cr_, cx, cy);
    }
    double x0 = 0, y0 = 0;
    cairo_get_current_point(cr_, &x0, &y0);
    // The cubic with control points two thirds of the way to the quadratic's one is the same curve.
    constexpr double k = 2.0 / 3.0;
    // From 0 with control point 3 to 6, the cubic's control points are 2 and 4.
    cairo_curve_to(cr_, x0 + k * (cx - x0), y0 + k * (cy - y0), x + k * (cx - x), y + k * (cy - y), x, y);
}

void CairoPainter::bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    if (acts({c1x, c1y, c2x, c2y, x, y})) {
        addStep(PathStep::Kind::Curve, {c1x, c1y, c2x, c2y, x, y});
    }
}

void CairoPainter::arc(double cx, double cy, double radius, double startAngle, double endAngle,
                       bool counterClockwise) {
    // A negative radius is dropped; a radius of 0 is let through and adds just the centre point.
    if (!acts({cx, cy, radius, startAngle, endAngle}) || radius < 0) {
        return;
    }
    addStep(counterClockwise ? PathStep::Kind::ArcNegative : PathStep::Kind::Arc,
            {cx, cy, radius, startAngle, endAngle});
}

// Drawn as a unit circle under a matrix of its own. Its outline starts at the right-hand end,
// (130, 50) for centre (100, 50) and radii 30 and 20, and cairo joins it by a line to any current
// point.
void CairoPainter::ellipse(double cx, double cy, double rx, double ry) {
    if (!acts({cx, cy, rx, ry}) || rx <= 0 || ry <= 0) {
        return;
    }
    cairo_matrix_t unitCircle;
    cairo_get_matrix(cr_, &unitCircle);
    cairo_matrix_translate(&unitCircle, cx, cy);
    cairo_matrix_scale(&unitCircle, rx, ry);
    // Radii tiny enough to make the matrix singular must be caught now: handOverPath sets it on
    // the context, where it would stop the drawing for good.
    if (invertible(unitCircle)) {
        // Queued without addStep, which would record the current transform instead of this one.
        path_.pending.push_back({PathStep::Kind::Arc, {0, 0, 1, 0, 2 * std::numbers::pi}, unitCircle});
        coverCircle(unitCircle, 0, 0, 1);
    }
}

// Negative sizes are allowed: the covering box sorts the corners itself.
void CairoPainter::rect(double x, double y, double w, double h) {
    if (acts({x, y, w, h})) {
        addStep(PathStep::Kind::Rect, {x, y, w, h});
    }
}

void CairoPainter::closePath() {
    // Needs no check, having no numbers; the matrix recorded with it is the last one cairo
    // accepted, even in a collapsed state.
    addStep(PathStep::Kind::Close, {});
}

void CairoPainter::fill(const engine::Paint& paint) {
    // The box is tested before the path is handed over, so a shape outside the clip costs cairo
    // nothing and its steps stay pending.
    if (acts({}) && paintsSomething(paint) && pathMayLand(0)) {
        handOverPath();
        useSource(paint);
        // Banding is tried only in whole frames. When fillPreserve returns false it has drawn
        // nothing, so the plain fill does not paint twice. Both keep the path, so a stroke can
        // follow the fill.
        if (!(bandLargeFills_ && BandedFill::fillPreserve(cr_))) {
            cairo_fill_preserve(cr_);
        }
    }
}

void CairoPainter::stroke(const engine::Paint& paint, double lineWidth) {
    if (!acts({lineWidth}) || lineWidth <= 0 || !paintsSomething(paint)) {
        return;
    }
    cairo_matrix_t matrix;
    cairo_get_matrix(cr_, &matrix);
    if (pathMayLand(MITER_REACH * lineWidth * userScale(matrix))) {
        // Handing over may switch matrices and puts the current one back, so the source and line
        // width that follow are read in the caller's space.
        handOverPath();
        useSource(paint);
        cairo_set_line_width(cr_, lineWidth);
        cairo_stroke_preserve(cr_);
    }
}

// Narrows the clip to its overlap with the path and keeps the path. There is no way to widen it
// again except the restore of an enclosing save.
void CairoPainter::clip() {
    if (acts({})) {
        handOverPath();
        cairo_clip_preserve(cr_);
        // Tells restore that the cached clip box must go when this level ends.
        state().clipped = true;
        clipBox_.reset();
    }
}

void CairoPainter::addStep(PathStep::Kind kind, std::array<double, 6> values) {
    // The transform is recorded with each step, so a later translate or scale does not move points
    // already given, as on a canvas.
    cairo_matrix_t matrix;
    cairo_get_matrix(cr_, &matrix);
    switch (kind) {
    case PathStep::Kind::Move:
    case PathStep::Kind::Line:
        cover(matrix, values[0], values[1]);
        break;
    case PathStep::Kind::Curve:
        // A Bezier curve stays within the hull of its four points; three are covered here, and the
        // start was covered by the step before.
        for (std::size_t i = 0; i < 6; i += 2) {
            cover(matrix, values[i], values[i + 1]);
        }
        break;
    case PathStep::Kind::Arc:
    case PathStep::Kind::ArcNegative:
        coverCircle(matrix, values[0], values[1], values[2]);
        break;
    case PathStep::Kind::Rect:
        // Under a rotation two opposite corners would not bound the rectangle, so four are
        // covered.
        cover(matrix, values[0], values[1]);
        cover(matrix, values[0] + values[2], values[1]);
        cover(matrix, values[0], values[1] + values[3]);
        cover(matrix, values[0] + values[2], values[1] + values[3]);
        break;
    // Closing draws back to a point already covered.
    case PathStep::Kind::Close:
        break;
    }
    path_.pending.push_back({kind, values, matrix});
}

void CairoPainter::cover(const cairo_matrix_t& matrix, double x, double y) {
    extend(path_.covered, matrix, x, y);
}

void CairoPainter::extend(std::optional<Box>& box, const cairo_matrix_t& matrix, double x, double y) {
    // Boxes are kept in output pixels, so points given under different transforms can share one.
    cairo_matrix_transform_point(&matrix, &x, &y);
    // The first point makes a box of no size around itself; starting from zeros would wrongly pull
    // in the output's corner.
    if (!box) {
        box = Box{x, y, x, y};
    }
    *box = {std::min(box->x0, x), std::min(box->y0, y), std::max(box->x1, x), std::max(box->y1, y)};
}

// The box around the whole circle, which holds any arc of it and the line to its start from a
// point already covered.
void CairoPainter::coverCircle(const cairo_matrix_t& matrix, double cx, double cy, double radius) {
    // Adding the absolute terms may overshoot but does not fall short: a radius of 10 turned by 45
    // degrees gives 14.1 where 10 would do. Too large a box costs a needless draw, too small a one
    // would lose a visible shape.
    const double rx = radius * (std::abs(matrix.xx) + std::abs(matrix.xy));
    const double ry = radius * (std::abs(matrix.yx) + std::abs(matrix.yy));
    double x = cx, y = cy;
    cairo_matrix_transform_point(&matrix, &x, &y);
    // The points below are already in output pixels, so they are covered under the identity.
    const cairo_matrix_t device{1, 0, 0, 1, 0, 0};
    cover(device, x - rx, y - ry);
    cover(device, x + rx, y + ry);
}

// Replays the pending steps into cairo's path, each under its own matrix, and leaves the caller's
// matrix set. Cairo stores path points already transformed, so switching matrices between steps
// does not disturb earlier ones.
void CairoPainter::handOverPath() {
    if (path_.pending.empty()) {
        return;
    }
    cairo_matrix_t current;
    cairo_get_matrix(cr_, &current);
    // Points to the matrix cairo holds at the moment, so a run of steps under one transform sets
    // it at most once.
    const cairo_matrix_t* set = &current;
    for (const PathStep& step : path_.pending) {
        if (!sameMatrix(*set, step.matrix)) {
            cairo_set_matrix(cr_, &step.matrix);
            set = &step.matrix;
        }
        const auto& v = step.values;
        switch (step.kind) {
        case PathStep::Kind::Move:
            cairo_move_to(cr_, v[0], v[1]);
            break;
        case PathStep::Kind::Line:
            cairo_line_to(cr_, v[0], v[1]);
            break;
        case PathStep::Kind::Curve:
            cairo_curve_to(cr_, v[0], v[1], v[2], v[3], v[4], v[5]);
            break;
        case PathStep::Kind::Arc:
            cairo_arc(cr_, v[0], v[1], v[2], v[3], v[4]);
            break;
        case PathStep::Kind::ArcNegative:
            cairo_arc_negative(cr_, v[0], v[1], v[2], v[3], v[4]);
            break;
        case PathStep::Kind::Rect:
            cairo_rectangle(cr_, v[0], v[1], v[2], v[3]);
            break;
        case PathStep::Kind::Close:
            cairo_close_path(cr_);
            break;
        }
    }
    // Compares addresses, not values: unequal as soon as a step has changed cairo's matrix.
    if (set != &current) {
        cairo_set_matrix(cr_, &current);
    }
    // The covered box is kept on purpose, since it still describes the steps cairo now holds and
    // the next fill or stroke tests it again.
    path_.pending.clear();
}

bool CairoPainter::pathMayLand(double reach) {
    // Without a covered point the path is empty, and there is nothing to draw.
    if (!path_.covered) {
        return false;
    }
    const Box& clip = clipBox();
    const Box& path = *path_.covered;
    const double margin = reach + LAYER_MARGIN;
    // With the clip ending at x 100 and a path from 110 to 150, a fill tests 108 < 100 and is
    // skipped; a stroke reaching 20 tests 88 < 100 and may land.
    return path.x0 - margin < clip.x1 && clip.x0 < path.x1 + margin && path.y0 - margin < clip.y1 &&
           clip.y0 < path.y1 + margin;
}

// Cairo gives the extents in user space; put back on the output they hold the clip's box.
const CairoPainter::Box& CairoPainter::clipBox() {
    // Worked out on first use after a clip change and reused until the next; code that changes the
    // clip beyond its own cairo_save must reset it.
    if (!clipBox_) {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        cairo_clip_extents(cr_, &x0, &y0, &x1, &y1);
        cairo_matrix_t matrix;
        cairo_get_matrix(cr_, &matrix);
        // Under a rotation each corner of the user-space extents can be an extreme, so the four
        // are taken.
        for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) {
            extend(clipBox_, matrix, x, y);
        }
    }
    return *clipBox_;
}

void CairoPainter::fillText(const std::string& text, double x, double y, const engine::Font& font,
                            const engine::Paint& paint, engine::TextAlign align,
                            engine::TextBaseline baseline) {
    if (!acts({x, y}) || !usable(font) || !paintsSomething(paint)) {
        return;
    }
    // Laid out before anything touches the context, so a missing layout leaves source and path
    // alone.
    PangoLayout* layout = texts_.layout(text, font);
    if (layout == nullptr) {
        return;
    }
    const PangoLibrary& pango = *texts_.pango();
    const PangoRectangle logical = logicalExtents(pango, layout);
    useSource(paint);
    // Moves the layout's origin back by the shifts, so that the chosen anchor of the text lands on
    // (x, y).
    showLayoutAt(layout, x - alignShift(pango, logical, align),
                 y - baselineShift(pango, layout, logical, baseline));
}

double CairoPainter::measureText(const std::string& text, const engine::Font& font) {
    // Does not ask acts, so text can be measured in a collapsed state too. The width is the
    // logical one, in user units, whatever the transform.
    PangoLayout* layout = usable(font) ? texts_.layout(text, font) : nullptr;
    if (layout == nullptr) {
        return 0;
    }
    const PangoLibrary& pango = *texts_.pango();
    return pango.unitsToDouble(logicalExtents(pango, layout).width);
}

// Cairo only reads a source surface, so the picture's pixels are lent to it as they are. As on a
// canvas, the picture fills its box exactly: its edge pixels reach the box's edge (pad) and the
// smoothing of a stretched picture stops there (clip).
void CairoPainter::drawPicture(const engine::Picture& picture, double x, double y, double w, double h) {
    // A zero width or height would give cairo a scale it cannot invert. A negative one passes and
    // mirrors the picture.
    if (!acts({x, y, w, h}) || !picture.complete() || w == 0 || h == 0) {
        return;
    }
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.pixels.data()));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, picture.width,
                                                                   picture.height, picture.width * 4);
    // cairo_save does not cover the path, and the clip rectangle below replaces it, so it is
    // copied. Pending steps are not in cairo yet and need no care.
    cairo_path_t* path = cairo_copy_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, x, y);
    // From here one unit is one picture pixel: a picture 200 wide in a box 50 wide is scaled by
    // 0.25.
    cairo_scale(cr_, w / picture.width, h / picture.height);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, 0, 0, picture.width, picture.height);
    // Undone by the cairo_restore below, so the clipped flag and the cached clip box need no
    // change.
    cairo_clip(cr_);
    cairo_set_source_surface(cr_, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr_, state().alpha);
    cairo_restore(cr_);
    cairo_new_path(cr_);
    // Appended only after the restore: the copy is in user coordinates and must be read under the
    // matrix it was copied with.
    cairo_append_path(cr_, path);
    cairo_path_destroy(path);
    // Comes after the restore, which takes the surface off the context, since it borrows the
    // picture's pixels without owning them.
    cairo_surface_destroy(surface);
}

// Uses the stage-to-output scale alone, not the current transform, and rounds outwards. At scale
// 1.5 a box from 3 to 7 spans 4.5 to 10.5, so 4 to 11, and with a margin of 2 it becomes x 2,
// width 11.
CairoPainter::PixelBox CairoPainter::pixelBoxOf(const engine::Rect& stageBox, int margin) const {
    const double sx = width_ / engine::Stage::WIDTH, sy = height_ / engine::Stage::HEIGHT;
    const int x0 = static_cast<int>(std::floor(stageBox.x * sx)) - margin;
    const int y0 = static_cast<int>(std::floor(stageBox.y * sy)) - margin;
    const int x1 = static_cast<int>(std::ceil((stageBox.x + stageBox.w) * sx)) + margin;
    const int y1 = static_cast<int>(std::ceil((stageBox.y + stageBox.h) * sy)) + margin;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Leaves cairo's path empty.
void CairoPainter::clipToPixels(const std::vector<PixelBox>& boxes) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cr_, &matrix);
    // The boxes are in output pixels already; under the stage scale they would be stretched again.
    cairo_identity_matrix(cr_);
    cairo_new_path(cr_);
    for (const PixelBox& box : boxes) {
        cairo_rectangle(cr_, box.x, box.y, box.w, box.h);
    }
    // The boxes form one path, so the clip becomes its old self cut to their union. An empty list
    // therefore clips everything away.
    cairo_clip(cr_);
    cairo_set_matrix(cr_, &matrix);
    state().clipped = true;
    clipBox_.reset();
}

void CairoPainter::startFrame(bool wholeStage) {
    // Only a whole frame shows what is out of use. After a partial one, a layer not asked for may
    // just lie outside the areas redrawn, so it is kept.
    if (lastFrame_.wholeStage) {
        layers_.dropUnusedSince(lastFrame_.layers);
        parts_.dropUnusedSince(lastFrame_.parts);
        // Must come before radials_.startFrame, as it judges the frame that has just ended.
        radials_.dropUnusedThisFrame();
    }
    radials_.startFrame();
    // Remembers where both layer clocks stand as this frame opens; the next call measures use from
    // there.
    lastFrame_ = {wholeStage, layers_.now(), parts_.now()};
}

void CairoPainter::startWholeFrame() {
    startFrame(true);
    bandLargeFills_ = true;
}

// Opens a partial frame: narrows the clip to the areas and blackens them. The clip lasts until the
// caller's enclosing restore.
void CairoPainter::clipToStageAreas(const std::vector<engine::Rect>& areas) {
    bandLargeFills_ = false;
    // Whole only if one area holds both opposite corners of the stage; several areas that cover it
    // between them do not count.
    startFrame(std::any_of(areas.begin(), areas.end(), [](const engine::Rect& area) {
        return area.contains({0, 0}) && area.contains({engine::Stage::WIDTH, engine::Stage::HEIGHT});
    }));
    // Made in pixels: whole pixels worked back into stage units may land a hair inside a pixel.
    std::vector<PixelBox> boxes;
    boxes.reserve(areas.size());
    for (const engine::Rect& area : areas) {
        boxes.push_back(pixelBoxOf(area, 0));
    }
    clipToPixels(boxes);
    // clipToPixels has emptied cairo's path, so the pending steps and their box go too.
    path_ = {};
    // Shapes that meet along an edge inside a pixel let what lies under them show through there, as
    // black does in a full redraw; so does it here.
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void CairoPainter::drawRetained(std::uint64_t fingerprint, const engine::Rect& stageBox,
                                const std::function<void(engine::Painter&)>& draw) {
    const bool finiteBox = allFinite({stageBox.x, stageBox.y, stageBox.w, stageBox.h});
    // The box's area in output pixels under the stage scale, which decides between a layer and
    // parts.
    const double pixels =
        stageBox.w * stageBox.h * (width_ / engine::Stage::WIDTH) * (height_ / engine::Stage::HEIGHT);
    // Layers of this kind are put back at full strength, so a faded picture is drawn directly. In
    // a collapsed state draw still runs, but its calls paint nothing.
    if (!acts({}) || state().alpha != 1 || !finiteBox) {
        drawDirectly(draw);
    } else if (fitsALayer(pixels)) {
        putBackLayer(fingerprint, pixelBoxOf(stageBox, LAYER_MARGIN), 1, draw);
    } else if (keepParts_) {
        // Reached by pictures too large for a layer, unless drawBackdropPixels has turned parts
        // off.
        drawInParts(fingerprint, draw);
    } else {
        drawDirectly(draw);
    }
}

// A part is drawn as the clipped picture is, its rows starting at the clip rectangle's left edge, so
// a small area that comes back over a backdrop (a bird pecking) puts the backdrop back with copies.
// The parts without a layer are drawn directly, inside only their rectangles.
void CairoPainter::drawInParts(std::uint64_t fingerprint, const std::function<void(engine::Painter&)>& draw) {
    const std::vector<PixelBox> parts = smallClipRectangles();
    std::vector<PixelBox> unkept;
    for (const PixelBox& part : parts) {
        // False means no layer was to be had for this part, so its pixels are still to be drawn.
        if (!putBackFromLayer(parts_, fingerprint, part, 1, draw)) {
            unkept.push_back(part);
        }
    }
    // Also true when there are no parts, as with a large or irregular clip: 0 equals 0, and the
    // picture is drawn once under the clip as it stands.
    if (unkept.size() == parts.size()) {
        drawDirectly(draw);
    } else if (!unkept.empty()) {
        // Confined to the missing parts, so those already put back are not painted over a second
        // time.
        drawDirectlyInside(unkept, draw);
    }
}

std::vector<CairoPainter::PixelBox> CairoPainter::smallClipRectangles() {
    std::vector<PixelBox> boxes = clipRectangles();
    double pixels = 0;
    for (const PixelBox& box : boxes) {
        pixels += double(box.w) * box.h;
    }
    // Past a sixteenth of the output no parts are used. At 1920 x 1080 the limit is 129600 pixels,
    // so a single clip of 360 x 360 still passes.
    if (pixels > double(width_) * height_ / 16) {
        boxes.clear();
    }
    return boxes;
}

std::vector<CairoPainter::PixelBox> CairoPainter::clipRectangles() {
    cairo_matrix_t matrix;
    cairo_get_matrix(cr_, &matrix);
    // Cairo reports the rectangles in user space; under the identity those are output pixels.
    cairo_identity_matrix(cr_);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr_);
    cairo_set_matrix(cr_, &matrix);
    std::vector<PixelBox> boxes;
    // A clip that is not made of rectangles gives an error status, and the result is empty.
    for (int i = 0; list->status == CAIRO_STATUS_SUCCESS && i < list->num_rectangles; ++i) {
        const cairo_rectangle_t& r = list->rectangles[i];
        if (!std::ranges::all_of(std::array{r.x, r.y, r.width, r.height},
                                 [](double v) { return v == std::floor(v); })) {
            // One fractional rectangle voids the whole list: returning the others would pass off
            // part of the clip as all of it.
            boxes.clear();
            break;
        }
        boxes.push_back({static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                         static_cast<int>(r.height)});
    }
    cairo_rectangle_list_destroy(list);
    return boxes;
}

// The caller's path is left as it was.
void CairoPainter::drawDirectlyInside(const std::vector<PixelBox>& boxes,
                                      const std::function<void(engine::Painter&)>& draw) {
    // clipToPixels empties cairo's path, so it is copied first. The pending steps are set aside by
    // drawDirectly.
    cairo_path_t* handedOver = cairo_copy_path(cr_);
    // Through the painter's own save, not cairo's alone, so that restore also drops the clip box
    // cached for these rectangles.
    save();
    clipToPixels(boxes);
    drawDirectly(draw);
    restore();
    cairo_new_path(cr_);
    cairo_append_path(cr_, handedOver);
    cairo_path_destroy(handedOver);
}

void CairoPainter::drawKeptShape(std::uint64_t fingerprint, const engine::Rect& box,
                                 const std::function<void(engine::Painter&)>& draw) {
    if (!acts({box.x, box.y, box.w, box.h})) {
        drawDirectly(draw);
        return;
    }
    const PixelBox pixels = pixelBoxOfCurrent(box, LAYER_MARGIN);
    cairo_matrix_t onLayer;
    cairo_get_matrix(cr_, &onLayer);
    // Measures the transform from the layer's corner, so a move by whole pixels keeps the same
    // key: an offset of 100.25 with the corner at 90 gives 10.25, and so does 107.25 with the
    // corner at 97.
    onLayer.x0 -= pixels.x;
    onLayer.y0 -= pixels.y;
    if (!fitsALayer(double(pixels.w) * pixels.h)) {
        drawUnkept(pixels, onLayer, draw);
        return;
    }
    const LayerBands bands(cornersOfCurrent(box), {pixels.x, pixels.y, pixels.w, pixels.h, 0}, LAYER_MARGIN);
    // Apart from the whole pictures of drawRetained, which are known by fingerprints of their own.
    constexpr std::uint64_t SHAPE = 0x5348415045ULL;
    // Size and transform are part of the key, so a shape turned or scaled otherwise gets a layer
    // of its own. Alpha is not: one layer serves each strength.
    const PictureLayers::Key key{fingerprint ^ SHAPE,
                                 {onLayer.xx, onLayer.yx, onLayer.xy, onLayer.yy, onLayer.x0, onLayer.y0},
                                 bands.width(),
                                 bands.height()};
    cairo_surface_t* layer = shapeLayer(key, pixels, bands, onLayer, draw);
    if (layer == nullptr) {
        drawUnkept(pixels, onLayer, draw);
        return;
    }
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    // Alpha is applied only here, to the finished pixels, so overlapping pieces of the shape do
    // not show through one another.
    bands.putBack(cr_, layer, state().alpha);
    cairo_restore(cr_);
}

// Under an alpha below 1 the shape fades as one picture, as its layer put back does, so a frame
// shows the same whether the layer is kept or not. The picture covers only the shape's pixels inside
// the clip, so however large the shape, it is no larger than the output.
void CairoPainter::drawUnkept(const PixelBox& pixels, const cairo_matrix_t& onLayer,
                              const std::function<void(engine::Painter&)>& draw) {
    if (state().alpha == 1) {
        drawDirectly(draw);
        return;
    }
    const Box& clip = clipBox();
    // Cuts the shape's box to the clip's, rounding outwards so that pixels partly inside are kept.
    const int x0 = std::max(pixels.x, static_cast<int>(std::floor(clip.x0))),
              y0 = std::max(pixels.y, static_cast<int>(std::floor(clip.y0)));
    const int x1 = std::min(pixels.x + pixels.w, static_cast<int>(std::ceil(clip.x1))),
              y1 = std::min(pixels.y + pixels.h, static_cast<int>(std::ceil(clip.y1)));
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    // onLayer counts from the shape's corner, the picture from the cut one. For a shape starting
    // at -50 cut at 0, the origin moves 50 further left.
    cairo_matrix_t onPicture = onLayer;
    onPicture.x0 -= x0 - pixels.x;
    onPicture.y0 -= y0 - pixels.y;
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
    // drawLayer draws under a fresh state, so the current alpha is not applied inside and counts
    // just once, in the paint below.
    drawLayer(picture, onPicture, draw);
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_source_surface(cr_, picture, x0, y0);
    cairo_paint_with_alpha(cr_, state().alpha);
    cairo_restore(cr_);
    cairo_surface_destroy(picture);
}

// A shape's fainter copies follow it about and would count as drawn again and again.
cairo_surface_t* CairoPainter::shapeLayer(const PictureLayers::Key& key, const PixelBox& pixels,
                                          const LayerBands& bands, const cairo_matrix_t& onLayer,
                                          const std::function<void(engine::Painter&)>& draw) {
    // Only looks a layer up: no draw function is passed, so a faded copy cannot cause one to be
    // made.
    if (state().alpha < 1) {
        return layers_.kept(key);
    }
    return layers_.layerFor(key, [&](cairo_surface_t* packed) {
        // Drawn at full size first, because the bands are cut out of a finished picture; the
        // full-size image is freed as soon as they are packed.
        cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.w, pixels.h);
        drawLayer(whole, onLayer, draw);
        bands.packInto(whole, packed);
        cairo_surface_destroy(whole);
    });
}

// An eighth of the output at most: 259200 pixels at 1920 x 1080, so 600 x 400 fits and 600 x 450
// does not.
bool CairoPainter::fitsALayer(double pixels) const {
    return pixels <= double(width_) * height_ / 8;
}

// The corners run round the box in order, so neighbours in the array share a side even after a
// rotation.
std::array<LayerBands::Point, 4> CairoPainter::cornersOfCurrent(const engine::Rect& box) const {
    std::array<LayerBands::Point, 4> corners{
        {{box.x, box.y}, {box.x + box.w, box.y}, {box.x + box.w, box.y + box.h}, {box.x, box.y + box.h}}};
    for (LayerBands::Point& corner : corners) {
        cairo_user_to_device(cr_, &corner.x, &corner.y);
    }
    return corners;
}

CairoPainter::PixelBox CairoPainter::pixelBoxOfCurrent(const engine::Rect& box, int margin) const {
    // Starts inside out, so the first corner sets each bound.
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const LayerBands::Point& corner : cornersOfCurrent(box)) {
        x0 = std::min(x0, corner.x), y0 = std::min(y0, corner.y);
        x1 = std::max(x1, corner.x), y1 = std::max(y1, corner.y);
    }
    // Like pixelBoxOf but under the current transform. Corners from 4.3 to 9.1 with a margin of 2
    // give left 2 and right 12, a width of 10.
    const int left = static_cast<int>(std::floor(x0)) - margin,
              top = static_cast<int>(std::floor(y0)) - margin;
    return {left, top, static_cast<int>(std::ceil(x1)) + margin - left,
            static_cast<int>(std::ceil(y1)) + margin - top};
}

void CairoPainter::putBackLayer(std::uint64_t fingerprint, const PixelBox& box, double alpha,
                                const std::function<void(engine::Painter&)>& draw) {
    // Alpha reaches only a layer put back; drawDirectly takes the state's own. drawRetained passes
    // 1 and comes here only when the state's alpha is 1 too.
    if (!putBackFromLayer(layers_, fingerprint, box, alpha, draw)) {
        drawDirectly(draw);
    }
}

// Shared by whole pictures and parts, which differ only in the store and the box. False means
// nothing was drawn and the caller must draw.
bool CairoPainter::putBackFromLayer(PictureLayers& layers, std::uint64_t fingerprint, const PixelBox& box,
                                    double alpha, const std::function<void(engine::Painter&)>& draw) {
    cairo_matrix_t onLayer;
    cairo_get_matrix(cr_, &onLayer);
    // Puts the box's corner at the layer's origin; what lies outside the box falls off the layer.
    onLayer.x0 -= box.x;
    onLayer.y0 -= box.y;
    const PictureLayers::Key key{
        fingerprint, {onLayer.xx, onLayer.yx, onLayer.xy, onLayer.yy, onLayer.x0, onLayer.y0}, box.w, box.h};
    cairo_surface_t* layer =
        layers.layerFor(key, [&](cairo_surface_t* blank) { drawLayer(blank, onLayer, draw); });
    if (layer == nullptr) {
        return false;
    }
    cairo_save(cr_);
    // Whole-pixel offsets under the identity copy the layer pixel for pixel, with no resampling.
    cairo_identity_matrix(cr_);
    cairo_set_source_surface(cr_, layer, box.x, box.y);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
    return true;
}

// The caller's path is left as a layer drawn meanwhile leaves it.
void CairoPainter::drawDirectly(const std::function<void(engine::Painter&)>& draw) {
    // Draw starts with an empty path, and neither its steps nor its box leak into the caller's.
    Path outerPath = std::exchange(path_, Path{});
    cairo_path_t* handedOver = cairo_copy_path(cr_);
    cairo_new_path(cr_);
    // Runs in the caller's own state, with its transform, clip and alpha. Draw must balance its
    // saves and restores and undo its transforms, or the path appended below is read under the
    // wrong matrix.
    draw(*this);
    cairo_new_path(cr_);
    cairo_append_path(cr_, handedOver);
    cairo_path_destroy(handedOver);
    path_ = std::move(outerPath);
}

// The painter's own state (context, alpha, collapse) is lent to the layer while it is drawn.
void CairoPainter::drawLayer(cairo_surface_t* layer, const cairo_matrix_t& onLayer,
                             const std::function<void(engine::Painter&)>& draw) {
    cairo_t* layerCr = cairo_create(layer);
    // Set straight on the new context, since the painter's own transforms only build on what is
    // there.
    cairo_set_matrix(layerCr, &onLayer);
    drawThrough(layerCr, draw);
    cairo_destroy(layerCr);
}

// Points the painter at another context while draw runs. What it displaces is held in locals, so a
// drawing that makes a layer within a layer nests correctly.
void CairoPainter::drawThrough(cairo_t* cr, const std::function<void(engine::Painter&)>& draw) {
    cairo_t* const outer = cr_;
    // A single fresh state: the caller's alpha, collapse and save depth do not reach the drawing.
    std::vector<State> outerStates{State{}};
    std::swap(outerStates, states_);
    Path outerPath = std::exchange(path_, Path{});
    // The cached box belongs to the outer context's clip and would make pathMayLand skip shapes
    // wrongly on this one.
    const std::optional<Box> outerClip = std::exchange(clipBox_, std::nullopt);
    cr_ = cr;
    draw(*this);
    cr_ = outer;
    states_ = std::move(outerStates);
    path_ = std::move(outerPath);
    clipBox_ = outerClip;
}

// Returns true when a backdrop is ready for putBackBackdrop, drawn now or kept from before; on
// false the caller has to draw it itself. It keeps pixels but paints nothing on the output.
bool CairoPainter::keepBackdrop(std::uint64_t fingerprint, const engine::Rect& stageBox,
                                const std::function<void(engine::Painter&)>& draw) {
    cairo_surface_t* target = cairo_get_target(cr_);
    // The pixels are later copied as raw memory, four bytes each, so the target must be an image
    // in such a format.
    if (!acts({stageBox.x, stageBox.y, stageBox.w, stageBox.h}) || state().alpha != 1 ||
        cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE || !fourBytesAPixel(target)) {
        return false;
    }
    const PixelBox wide = pixelBoxOf(stageBox, 0);
    const int x0 = std::max(wide.x, 0), y0 = std::max(wide.y, 0);
    // Cut to the output. A box wholly outside gets a width or height of 0 or less, which is
    // refused below.
    const PixelBox box{x0, y0, std::min(wide.x + wide.w, width_) - x0,
                       std::min(wide.y + wide.h, height_) - y0};
    cairo_matrix_t transform;
    cairo_get_matrix(cr_, &transform);
    // The same drawing under the same transform and box: the stored pixels still hold and draw is
    // not called.
    if (backdrop_ && backdrop_->fingerprint == fingerprint && sameMatrix(backdrop_->transform, transform) &&
        backdrop_->box == box) {
        return true;
    }
    // Freed before the new one is drawn, so two backdrops are not in memory at once. After a
    // refusal below, none is held.
    backdrop_.reset();
    // Each side is held at 0 or more, or two negative sides would multiply to a positive size.
    const double bytes = double(std::max(box.w, 0)) * std::max(box.h, 0) * 4;
    if (box.w <= 0 || box.h <= 0 || box.w > RowRuns::MAX_WIDTH ||
        bytes > double(PictureLayers::budgetFor(width_, height_))) {
        return false;
    }
    backdrop_.emplace(Backdrop{fingerprint, transform, box, drawBackdropPixels(box, draw)});
    // Called once the strip used for drawing has been freed.
    ProcessMemory::giveBackFreePages();
    return true;
}

// RGB24 also takes 32 bits a pixel, with the top byte unused.
bool CairoPainter::fourBytesAPixel(cairo_surface_t* image) {
    const cairo_format_t format = cairo_image_surface_get_format(image);
    return format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24;
}

// Cairo works a slanted edge out along each row from where the row is cut, at a clip's edge or an
// image's; across the whole output no row is cut, and cutting between rows changes nothing.
RowRuns CairoPainter::drawBackdropPixels(const PixelBox& box,
                                         const std::function<void(engine::Painter&)>& draw) {
    // Drawing strip by strip needs an image of only 8 rows besides the packed result. The price is
    // that draw runs once a strip, 135 times for 1080 rows, and must draw the same each time.
    constexpr int BAND_ROWS = 8;
    RowRuns pixels(box.w, box.h);
    const int rows = std::min(BAND_ROWS, box.h);
    // Takes the output's format, so the stored bytes can be copied back without conversion.
    cairo_surface_t* band =
        cairo_image_surface_create(cairo_image_surface_get_format(cairo_get_target(cr_)), width_, rows);
    cairo_matrix_t transform;
    cairo_get_matrix(cr_, &transform);
    const int stride = cairo_image_surface_get_stride(band);
    // Keeps drawRetained from storing parts cut to these strips, whose rectangles are not ones a
    // frame clips to.
    keepParts_ = false;
    for (int top = box.y; top < box.y + box.h; top += rows) {
        // Puts output row top on the strip's first row, so draw runs under its usual transform.
        cairo_surface_set_device_offset(band, 0, -top);
        cairo_t* bandCr = cairo_create(band);
        // The strip is reused, so the rows of the one before are replaced with black.
        cairo_set_operator(bandCr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(bandCr, 0, 0, 0);
        cairo_paint(bandCr);
        cairo_set_operator(bandCr, CAIRO_OPERATOR_OVER);
        cairo_set_matrix(bandCr, &transform);
        drawThrough(bandCr, draw);
        cairo_destroy(bandCr);
        cairo_surface_flush(band);
        // Starts at the box's left column, as the strip spans the whole output. The last strip may
        // hold fewer rows: 20 rows go as 8, 8 and 4.
        pixels.addRows(cairo_image_surface_get_data(band) + std::size_t(box.x) * 4, stride,
                       std::min(rows, box.y + box.h - top));
    }
    keepParts_ = true;
    cairo_surface_destroy(band);
    return pixels;
}

// After this putBackBackdrop does nothing until keepBackdrop succeeds again.
void CairoPainter::dropBackdrop() {
    backdrop_.reset();
}

// Copied straight into the output's pixels inside each rectangle of the clip; through an image of
// the whole box when the clip is not such rectangles.
void CairoPainter::putBackBackdrop() {
    if (!backdrop_) {
        return;
    }
    const PixelBox& box = backdrop_->box;
    cairo_surface_t* target = cairo_get_target(cr_);
    const std::vector<PixelBox> clip = clipRectangles();
    double dx = 0, dy = 0, sx = 1, sy = 1;
    cairo_surface_get_device_offset(target, &dx, &dy);
    cairo_surface_get_device_scale(target, &sx, &sy);
    // A direct copy needs the clip as whole-pixel rectangles and a target neither scaled nor
    // shifted by part of a pixel.
    if (clip.empty() || sx != 1 || sy != 1 || dx != std::floor(dx) || dy != std::floor(dy)) {
        putBackBackdropThroughAnImage();
        return;
    }
    // Cairo must finish its own drawing before the memory is written behind its back; the dirty
    // mark after the copy tells it to read the pixels afresh.
    cairo_surface_flush(target);
    const int stride = cairo_image_surface_get_stride(target);
    // The device offset turns output coordinates into positions in the surface's memory.
    const int left = box.x + static_cast<int>(dx), top = box.y + static_cast<int>(dy);
    unsigned char* corner = cairo_image_surface_get_data(target) + std::ptrdiff_t(top) * stride + left * 4;
    for (const PixelBox& r : clip) {
        // Given relative to the box; where the clip is wider than the box, a rectangle can start
        // below 0 or run past the end.
        backdrop_->pixels.copyInto(corner, stride, {r.x - box.x, r.y - box.y, r.w, r.h});
    }
    cairo_surface_mark_dirty_rectangle(target, box.x, box.y, box.w, box.h);
}

void CairoPainter::putBackBackdropThroughAnImage() {
    const PixelBox& box = backdrop_->box;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.w, box.h);
    cairo_surface_flush(image);
    backdrop_->pixels.copyInto(cairo_image_surface_get_data(image), cairo_image_surface_get_stride(image),
                               {0, 0, box.w, box.h});
    cairo_surface_mark_dirty(image);
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    // Replaces what is there instead of blending over it, as the direct copy does.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr_, image, box.x, box.y);
    cairo_paint(cr_);
    cairo_restore(cr_);
    cairo_surface_destroy(image);
}

bool CairoPainter::acts(std::initializer_list<double> arguments) const {
    // Collapse is read from the innermost state, which inherited it if an outer one had collapsed.
    return !states_.back().collapsed && allFinite(arguments);
}

// Cairo refuses a transform it cannot invert and then stops drawing for good; canvas just draws
// nothing, so this collapses the state until the matching restore instead.
void CairoPainter::transformBy(const cairo_matrix_t& step) {
    cairo_matrix_t combined;
    cairo_get_matrix(cr_, &combined);
    // The new step acts first and the old transform after it, as on a canvas: after a scale by 2,
    // a translate by 5 moves 10 pixels.
    cairo_matrix_multiply(&combined, &step, &combined);
    if (!invertible(combined)) {
        // Cairo keeps its last good matrix, so the context stays usable for the restore.
        state().collapsed = true;
        return;
    }
    cairo_set_matrix(cr_, &combined);
}

void CairoPainter::useSource(const engine::Paint& paint) {
    const double alpha = state().alpha;
    if (paint.kind == engine::Paint::Kind::Solid) {
        const engine::Color& c = paint.color;
        // Alpha is folded into the colour, as fill and stroke have no separate alpha: a colour at
        // 0.5 in a state at 0.5 is painted at 0.25.
        cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a * alpha);
        return;
    }
    cairo_pattern_t* gradient = radials_.pattern(cr_, paint, alpha);
    // No pattern from the cache means building one here, with alpha folded into its stops.
    if (gradient == nullptr) {
        gradient = createGradient(paint);
        RadialGradientCache::addStops(gradient, paint, alpha);
    }
    // Ties the gradient to the current transform, which is why callers hand the path over first
    // and have their own matrix back by now.
    cairo_set_source(cr_, gradient);
    // The context holds a reference of its own, so this one is given up, whether it came from the
    // cache or from createGradient.
    cairo_pattern_destroy(gradient);
}

// Only gradients get here, since useSource deals with solid paints first; a linear one ignores the
// radii.
cairo_pattern_t* CairoPainter::createGradient(const engine::Paint& paint) const {
    if (paint.kind == engine::Paint::Kind::Radial) {
        return cairo_pattern_create_radial(paint.x0, paint.y0, paint.r0, paint.x1, paint.y1, paint.r1);
    }
    return cairo_pattern_create_linear(paint.x0, paint.y0, paint.x1, paint.y1);
}

// Pango draws at the current point, which lives in the path; canvas text leaves the path alone.
void CairoPainter::showLayoutAt(PangoLayout* layout, double left, double top) {
    // Only cairo's part of the path is at stake; pending steps are not touched by the move below.
    cairo_path_t* path = cairo_copy_path(cr_);
    cairo_new_path(cr_);
    cairo_move_to(cr_, left, top);
    texts_.pango()->showLayout(cr_, layout);
    cairo_new_path(cr_);
    cairo_append_path(cr_, path);
    cairo_path_destroy(path);
}

} // namespace platform
