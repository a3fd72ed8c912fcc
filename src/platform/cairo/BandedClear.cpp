/*
 * Paints an image surface black by cutting its rows into bands, each cleared through a cairo
 * surface and context of its own over the same memory. The flush comes before that memory is
 * written and the dirty mark after.
 */
#include "platform/cairo/BandedClear.h"

#include "platform/cairo/BandWorkers.h"

#include <algorithm>

namespace platform {

namespace {

void clearRows(unsigned char* first, cairo_format_t format, int width, int rows, int stride) {
    cairo_surface_t* band = cairo_image_surface_create_for_data(first, format, width, rows, stride);
    cairo_t* cr = cairo_create(band);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(band);
}

} // namespace

void BandedClear::toBlack(cairo_surface_t* image) {
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const cairo_format_t format = cairo_image_surface_get_format(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    if (data == nullptr || w <= 0 || h <= 0) {
        return;
    }
    const long long pixels = static_cast<long long>(w) * h;
    // 800 x 600 is 480000 pixels, 1 band; 3840 x 2160 would give 31, held to 4.
    const int bands = static_cast<int>(std::clamp<long long>(pixels / MIN_BAND_PIXELS, 1, MAX_BANDS));
    // With 10 rows in 3 bands the edges are 0, 3, 6, 10: no gap, no overlap.
    const auto firstRow = [h, bands](int band) { return h * band / bands; };
    const auto clearBand = [=](int band) {
        clearRows(data + static_cast<std::ptrdiff_t>(firstRow(band)) * stride, format, w,
                  firstRow(band + 1) - firstRow(band), stride);
    };
    BandWorkers::run(bands, clearBand);
    cairo_surface_mark_dirty(image);
}

} // namespace platform
