#include "platform/cairo/BandedFill.h"

#include "platform/cairo/BandWorkers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

namespace {

struct PixelRect {
    int x0, y0, x1, y1;
    long long pixels() const { return static_cast<long long>(x1 - x0) * (y1 - y0); }
};

struct DestroyPattern {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
using PatternPtr = std::unique_ptr<cairo_pattern_t, DestroyPattern>;
struct DestroyPath {
    void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
};
using PathPtr = std::unique_ptr<cairo_path_t, DestroyPath>;

bool drawableImage(cairo_surface_t* surface) {
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        return false;
    }
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    double dx = 0, dy = 0, sx = 1, sy = 1;
    cairo_surface_get_device_offset(surface, &dx, &dy);
    cairo_surface_get_device_scale(surface, &sx, &sy);
    return (format == CAIRO_FORMAT_RGB24 || format == CAIRO_FORMAT_ARGB32) && dx == 0 && dy == 0 && sx == 1 &&
           sy == 1 && cairo_image_surface_get_data(surface) != nullptr;
}

bool wholePixels(const cairo_rectangle_t& r) {
    return r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
           r.height == std::floor(r.height);
}

// The clip as one rectangle of whole output pixels, read under the identity transform (an unclipped
// image surface's clip is its whole extent); none when it is anything else.
std::optional<PixelRect> clipInPixels(cairo_t* cr) {
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    std::optional<PixelRect> clip;
    if (list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1 &&
        wholePixels(list->rectangles[0])) {
        const cairo_rectangle_t& r = list->rectangles[0];
        clip = PixelRect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.width),
                         static_cast<int>(r.y + r.height)};
    }
    cairo_rectangle_list_destroy(list);
    return clip;
}

// The upright rectangle a path of one closed rectangle covers, in output pixels; none for any other path.
std::optional<std::array<double, 4>> uprightRectangle(const cairo_path_t& path) {
    std::vector<std::pair<double, double>> corners;
    int closes = 0;
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        const cairo_path_data_t& step = path.data[i];
        switch (step.header.type) {
        case CAIRO_PATH_MOVE_TO:
            if (!corners.empty() && closes == 0) {
                return std::nullopt;
            }
            if (corners.empty()) {
                corners.emplace_back(path.data[i + 1].point.x, path.data[i + 1].point.y);
            }
            break;
        case CAIRO_PATH_LINE_TO:
            if (closes > 0) {
                return std::nullopt;
            }
            corners.emplace_back(path.data[i + 1].point.x, path.data[i + 1].point.y);
            break;
        case CAIRO_PATH_CLOSE_PATH:
            ++closes;
            break;
        default:
            return std::nullopt;
        }
    }
    if (corners.size() != 4 || closes != 1) {
        return std::nullopt;
    }
    // Each side runs across or down, by turns, so the four corners are those of a box.
    std::array<bool, 4> across{};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& [ax, ay] = corners[i];
        const auto& [bx, by] = corners[(i + 1) % 4];
        across[i] = ay == by && ax != bx;
        if (!across[i] && !(ax == bx && ay != by)) {
            return std::nullopt;
        }
    }
    if (across[0] == across[1] || across[1] == across[2] || across[2] == across[3]) {
        return std::nullopt;
    }
    const auto [xs, xe] =
        std::minmax({corners[0].first, corners[1].first, corners[2].first, corners[3].first});
    const auto [ys, ye] =
        std::minmax({corners[0].second, corners[1].second, corners[2].second, corners[3].second});
    return std::array<double, 4>{xs, ys, xe, ye};
}

// Whether a band can copy the source: a gradient or an image, reaching past its edges, so that what a
// fill touches is the shape and the clip alone. An image is flushed here: the bands only read it.
bool copyable(cairo_pattern_t* source) {
    if (cairo_pattern_get_extend(source) == CAIRO_EXTEND_NONE) {
        return false;
    }
    switch (cairo_pattern_get_type(source)) {
    case CAIRO_PATTERN_TYPE_LINEAR:
    case CAIRO_PATTERN_TYPE_RADIAL:
        return true;
    case CAIRO_PATTERN_TYPE_SURFACE: {
        cairo_surface_t* image = nullptr;
        cairo_pattern_get_surface(source, &image);
        if (cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE) {
            return false;
        }
        cairo_surface_flush(image);
        return true;
    }
    default:
        return false;
    }
}

// A copy of the source for one band's thread; cairo's patterns and image surfaces keep state of
// their own while drawn, so no two threads share one. The image's pixels are only read, so shared.
PatternPtr copySource(cairo_pattern_t* source) {
    PatternPtr copy;
    switch (cairo_pattern_get_type(source)) {
    case CAIRO_PATTERN_TYPE_LINEAR: {
        double x0, y0, x1, y1;
        cairo_pattern_get_linear_points(source, &x0, &y0, &x1, &y1);
        copy.reset(cairo_pattern_create_linear(x0, y0, x1, y1));
        break;
    }
    case CAIRO_PATTERN_TYPE_RADIAL: {
        double x0, y0, r0, x1, y1, r1;
        cairo_pattern_get_radial_circles(source, &x0, &y0, &r0, &x1, &y1, &r1);
        copy.reset(cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1));
        break;
    }
    case CAIRO_PATTERN_TYPE_SURFACE: {
        cairo_surface_t* image = nullptr;
        cairo_pattern_get_surface(source, &image);
        cairo_surface_t* lent = cairo_image_surface_create_for_data(
            cairo_image_surface_get_data(image), cairo_image_surface_get_format(image),
            cairo_image_surface_get_width(image), cairo_image_surface_get_height(image),
            cairo_image_surface_get_stride(image));
        copy.reset(cairo_pattern_create_for_surface(lent));
        cairo_surface_destroy(lent);
        cairo_pattern_set_filter(copy.get(), cairo_pattern_get_filter(source));
        break;
    }
    default:
        return nullptr;
    }
    int stops = 0;
    if (cairo_pattern_get_color_stop_count(source, &stops) == CAIRO_STATUS_SUCCESS) {
        for (int i = 0; i < stops; ++i) {
            double offset, r, g, b, a;
            cairo_pattern_get_color_stop_rgba(source, i, &offset, &r, &g, &b, &a);
            cairo_pattern_add_color_stop_rgba(copy.get(), offset, r, g, b, a);
        }
    }
    cairo_matrix_t matrix;
    cairo_pattern_get_matrix(source, &matrix);
    cairo_pattern_set_matrix(copy.get(), &matrix);
    cairo_pattern_set_extend(copy.get(), cairo_pattern_get_extend(source));
    return copy;
}

// What a band's context copies of the whole fill's.
struct Fill {
    cairo_surface_t* target;
    cairo_matrix_t sourceSpace; // the user space the source is locked to
    cairo_pattern_t* source;
    std::array<double, 4> shape; // the rectangle filled, in output pixels
    PixelRect clip;
    cairo_fill_rule_t rule;
    cairo_antialias_t antialias;
    double tolerance;
};

// Fills the rows of spans, each a first row and an end row.
void fillRows(const Fill& fill, const std::array<std::pair<int, int>, 2>& spans) {
    cairo_surface_t* target = fill.target;
    cairo_surface_t* band = cairo_image_surface_create_for_data(
        cairo_image_surface_get_data(target), cairo_image_surface_get_format(target),
        cairo_image_surface_get_width(target), cairo_image_surface_get_height(target),
        cairo_image_surface_get_stride(target));
    cairo_t* cr = cairo_create(band);
    cairo_rectangle(cr, fill.clip.x0, fill.clip.y0, fill.clip.x1 - fill.clip.x0, fill.clip.y1 - fill.clip.y0);
    cairo_clip(cr);
    cairo_set_matrix(cr, &fill.sourceSpace);
    const PatternPtr source = copySource(fill.source);
    cairo_set_source(cr, source.get());
    cairo_identity_matrix(cr);
    const auto [x0, y0, x1, y1] = fill.shape;
    for (const auto& [first, end] : spans) {
        const double top = std::max(y0, static_cast<double>(first)),
                     bottom = std::min(y1, static_cast<double>(end));
        if (bottom > top) {
            cairo_rectangle(cr, x0, top, x1 - x0, bottom - top);
        }
    }
    cairo_set_fill_rule(cr, fill.rule);
    cairo_set_antialias(cr, fill.antialias);
    cairo_set_tolerance(cr, fill.tolerance);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(band);
}

} // namespace

// Cairo works a source's samples out about the centre of the fill's extent, so the bands are pairs of
// row spans mirrored about the fill's middle row, each pair's extent centred where the whole fill's is:
// the outermost pair first, the middle rows last.
bool BandedFill::fillPreserve(cairo_t* cr) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    cairo_pattern_t* source = cairo_get_source(cr);
    // Only an operator that leaves what lies outside the shape alone: each band fills a part of it.
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER || !drawableImage(target) || !copyable(source)) {
        return false;
    }
    cairo_matrix_t userSpace;
    cairo_get_matrix(cr, &userSpace);
    cairo_identity_matrix(cr);
    const std::optional<PixelRect> clip = clipInPixels(cr);
    const PathPtr path(cairo_copy_path(cr));
    cairo_set_matrix(cr, &userSpace);
    const auto shape = path->status == CAIRO_STATUS_SUCCESS ? uprightRectangle(*path) : std::nullopt;
    if (!clip || !shape) {
        return false;
    }
    const PixelRect box{std::max(clip->x0, static_cast<int>(std::floor((*shape)[0]))),
                        std::max(clip->y0, static_cast<int>(std::floor((*shape)[1]))),
                        std::min(clip->x1, static_cast<int>(std::ceil((*shape)[2]))),
                        std::min(clip->y1, static_cast<int>(std::ceil((*shape)[3])))};
    if (box.x1 <= box.x0 || box.y1 <= box.y0) {
        return false;
    }
    const int bands = static_cast<int>(std::clamp<long long>(box.pixels() / MIN_BAND_PIXELS, 1, MAX_BANDS));
    if (bands < 2) {
        return false;
    }
    cairo_surface_flush(target);
    const Fill fill{target,
                    userSpace,
                    source,
                    *shape,
                    *clip,
                    cairo_get_fill_rule(cr),
                    cairo_get_antialias(cr),
                    cairo_get_tolerance(cr)};
    const int halfRows = (box.y1 - box.y0) / 2;
    const auto inset = [halfRows, bands](int band) { return halfRows * band / bands; };
    const auto fillBand = [&](int band) {
        const int outer = inset(band), inner = band + 1 == bands ? halfRows + 1 : inset(band + 1);
        const int topEnd = std::min(box.y0 + inner, box.y1 - outer);
        fillRows(fill, {{{box.y0 + outer, topEnd}, {std::max(topEnd, box.y1 - inner), box.y1 - outer}}});
    };
    BandWorkers::run(bands, fillBand);
    cairo_surface_mark_dirty_rectangle(target, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    return true;
}

} // namespace platform
