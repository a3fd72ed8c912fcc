/*
 * Splits a box around a four-cornered shape into horizontal bands, trimmed to the columns the
 * shape reaches, and moves pixels between the full box and a packed image of those bands. The
 * constructor tries several band heights and keeps the cheapest cut, which fixes the packed size.
 * packInto then copies a full layer into the packed one, and putBack draws the bands at their
 * output places. Both rely on each band's row, its first line in the packed image.
 */
#include "platform/cairo/LayerBands.h"

#include "platform/cairo/ClippedCopies.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform {

namespace {
// What a band costs beyond its pixels (a copy of its own when put back), as so many more pixels.
constexpr long BAND_COST = 128;
// Kept in ascending order, because the constructor stops at the first height that reaches the
// box's own.
constexpr std::array<int, 5> BAND_HEIGHTS = {8, 16, 32, 64, 128};

// Every row pays for the widest band: bands of 30 x 16 and 10 x 16 take 30 * 32 = 960 pixels, not
// 640.
long packedArea(const std::vector<LayerBands::Band>& bands) {
    int widest = 0, rows = 0;
    for (const LayerBands::Band& band : bands) {
        widest = std::max(widest, band.w);
        rows += band.h;
    }
    return long{widest} * rows;
}
} // namespace

LayerBands::LayerBands(const std::array<Point, 4>& corners, const Band& whole, int margin)
    : corners_(corners), whole_(whole), margin_(margin), bands_{whole} {
    bands_.front().row = 0;
    // The uncut box is the one to beat. At 100 x 64 it costs 6400 + 128 = 6528, while four 16-row
    // bands at most 40 wide cost 2560 + 512 = 3072 and win.
    long cheapest = long{whole.w} * whole.h + BAND_COST;
    for (int bandHeight : BAND_HEIGHTS) {
        if (bandHeight >= whole.h) {
            break;
        }
        std::vector<Band> bands = cut(bandHeight);
        const long cost = packedArea(bands) + BAND_COST * static_cast<long>(bands.size());
        if (cost < cheapest) {
            cheapest = cost;
            bands_ = std::move(bands);
        }
    }
    for (const Band& band : bands_) {
        width_ = std::max(width_, band.w);
        height_ += band.h;
    }
}

std::vector<LayerBands::Band> LayerBands::cut(int bandHeight) const {
    std::vector<Band> bands;
    int row = 0;
    for (int top = whole_.y; top < whole_.y + whole_.h; top += bandHeight) {
        Band band = across(top, std::min(bandHeight, whole_.y + whole_.h - top));
        // Bands the shape misses are left out and don't advance row, so the packed rows have no
        // gaps.
        if (band.w > 0) {
            band.row = row;
            row += band.h;
            bands.push_back(band);
        }
    }
    return bands;
}

// Where each side of the shape crosses the rows or has its ends among them, and the margin past both.
LayerBands::Band LayerBands::across(int top, int rows) const {
    // The rows are widened too, so a side that passes just above or below the band still counts
    // when its margin reaches in.
    const double y0 = top - margin_, y1 = top + rows + margin_;
    double left = std::numeric_limits<double>::infinity(), right = -left;
    const auto reach = [&](double x) {
        left = std::min(left, x);
        right = std::max(right, x);
    };
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        const Point& a = corners_[i];
        const Point& b = corners_[(i + 1) % corners_.size()];
        const double low = std::min(a.y, b.y), high = std::max(a.y, b.y);
        if (high < y0 || low > y1) {
            continue;
        }
        // A level side has no single crossing, and the division below would be by zero.
        if (a.y == b.y) {
            reach(a.x);
            reach(b.x);
            continue;
        }
        // x runs linearly along a side, so its extremes lie at the two ends of the part within the
        // rows. A side from (0, 0) to (100, 50) over rows 10 to 20 reaches x 20 and 40.
        for (double y : {std::max(y0, low), std::min(y1, high)}) {
            reach(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
        }
    }
    // No side came near, so both limits are still infinite and must not be cast to int.
    if (left > right) {
        return {whole_.x, top, 0, rows, 0};
    }
    const int x0 = std::max(whole_.x, static_cast<int>(std::floor(left)) - margin_);
    const int x1 = std::min(whole_.x + whole_.w, static_cast<int>(std::ceil(right)) + margin_);
    return {x0, top, std::max(0, x1 - x0), rows, 0};
}

// Both surfaces need 4 bytes a pixel, and whole's first pixel stands for the box's corner. Pixels
// to the right of a narrower band are left as they were.
void LayerBands::packInto(cairo_surface_t* whole, cairo_surface_t* packed) const {
    cairo_surface_flush(whole);
    cairo_surface_flush(packed);
    const unsigned char* from = cairo_image_surface_get_data(whole);
    unsigned char* to = cairo_image_surface_get_data(packed);
    const int fromStride = cairo_image_surface_get_stride(whole),
              toStride = cairo_image_surface_get_stride(packed);
    for (const Band& band : bands_) {
        for (int y = 0; y < band.h; ++y) {
            std::memcpy(to + static_cast<std::ptrdiff_t>(band.row + y) * toStride,
                        from + static_cast<std::ptrdiff_t>(band.y - whole_.y + y) * fromStride +
                            static_cast<std::ptrdiff_t>(band.x - whole_.x) * 4,
                        static_cast<std::size_t>(band.w) * 4);
        }
    }
    cairo_surface_mark_dirty(packed);
}

void LayerBands::putBack(cairo_t* cr, cairo_surface_t* packed, double alpha) const {
    std::vector<ClippedCopies::Copy> copies;
    copies.reserve(bands_.size());
    for (const Band& band : bands_) {
        copies.push_back({0, band.row, band.x, band.y, band.w, band.h});
    }
    // False means nothing was drawn, so the second path can't blend a band twice.
    if (!ClippedCopies::composeOver(cr, packed, copies, alpha)) {
        putBackThroughCairo(cr, packed, alpha);
    }
}

void LayerBands::putBackThroughCairo(cairo_t* cr, cairo_surface_t* packed, double alpha) const {
    for (const Band& band : bands_) {
        // A band as large as the packed layer is the only one, so the layer can be painted without
        // a part of its own.
        if (band.w == width_ && band.h == height_) {
            cairo_set_source_surface(cr, packed, band.x, band.y);
            cairo_paint_with_alpha(cr, alpha);
            continue;
        }
        // The part ends at the band's edges, which keeps the neighbouring bands in the packed
        // layer from being painted along with it.
        cairo_surface_t* part = cairo_surface_create_for_rectangle(packed, 0, band.row, band.w, band.h);
        cairo_set_source_surface(cr, part, band.x, band.y);
        cairo_paint_with_alpha(cr, alpha);
        cairo_surface_destroy(part);
    }
}

} // namespace platform
