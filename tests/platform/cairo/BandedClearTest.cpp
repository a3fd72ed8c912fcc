/*
 * Compares BandedClear::toBlack with a single cairo paint, byte for byte, on two images that start
 * out the same. The images live in memory the test owns, so the padding after each row is compared
 * as well.
 */
#include "platform/cairo/BandedClear.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

namespace {

// Not zero, so a byte that was left alone cannot pass for a cleared one.
constexpr unsigned char OLD_BYTE = 0x5A;
// Each row ends in bytes outside the image, which neither clear may touch.
constexpr int ROW_PADDING = 64;

struct Image {
    // The members are initialised in the order they are declared, and the surface needs both the
    // stride and the bytes before it.
    Image(cairo_format_t format, int w, int h)
        : stride(w * 4 + ROW_PADDING), bytes(static_cast<std::size_t>(stride) * h, OLD_BYTE),
          surface(cairo_image_surface_create_for_data(bytes.data(), format, w, h, stride)) {}
    ~Image() { cairo_surface_destroy(surface); }
    // The surface points into this object's own bytes, so a copy would draw into the original and
    // destroy its surface twice.
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int stride;
    std::vector<unsigned char> bytes;
    cairo_surface_t* surface;
};

// The whole image cleared in one paint, as the window cleared it before.
void clearedInOnePaint(cairo_surface_t* surface) {
    cairo_t* cr = cairo_create(surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cairo must finish its drawing before the bytes are read directly.
    cairo_surface_flush(surface);
}

TEST(BandedClear, ClearsEveryRowAsOnePaintDoesAndNothingBeyond) {
    const struct {
        cairo_format_t format;
        int w, h;
    } cases[] = {
        {CAIRO_FORMAT_RGB24, 1, 1},        {CAIRO_FORMAT_RGB24, 600, 480},   // one band
        {CAIRO_FORMAT_RGB24, 1280, 1024},  {CAIRO_FORMAT_RGB24, 1283, 1021}, // rows not shared evenly
        {CAIRO_FORMAT_RGB24, 32767, 40},   {CAIRO_FORMAT_RGB24, 1920, 1080}, // the widest cairo makes
        {CAIRO_FORMAT_ARGB32, 1280, 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) +
                     (c.format == CAIRO_FORMAT_ARGB32 ? " ARGB32" : " RGB24"));
        Image banded(c.format, c.w, c.h), reference(c.format, c.w, c.h);
        platform::BandedClear::toBlack(banded.surface);
        clearedInOnePaint(reference.surface);
        ASSERT_NE(reference.bytes[0], OLD_BYTE)
            << "the paint changed nothing, so the comparison proves nothing";
        EXPECT_EQ(banded.bytes, reference.bytes);
    }
}

} // namespace
