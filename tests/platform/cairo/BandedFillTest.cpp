/*
 * Checks that BandedFill::fillPreserve either leaves the same bytes as one cairo_fill_preserve or
 * returns false and draws nothing. Each case prepares two equal outputs in the same way, fills one
 * in bands and the other whole, and compares all their bytes. The cases vary the source, shape,
 * clip, operator and size, and say for each whether the bands must accept it. A last test draws
 * over both results to see that later painting blends alike.
 */
#include "platform/cairo/BandedFill.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// An output with something under every pixel, so a fill over it shows how it blended.
struct Output {
    Output(int w, int h) : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)) {
        // Cairo wants a flush before its pixels are touched directly and a mark_dirty afterwards,
        // or it may go on working from what it knew before.
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        // The seed is fixed, so two outputs of one size hold the same pixels. That lets the test
        // compare them and use the bytes of one as the starting state of both.
        std::uint32_t seed = 12345;
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < w; ++x) {
                seed = seed * 1664525 + 1013904223;
                // The shift leaves the top byte, which RGB24 does not use, at zero.
                row[x] = seed >> 8;
            }
        }
        cairo_surface_mark_dirty(surface);
        cr = cairo_create(surface);
    }
    ~Output() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    std::vector<unsigned char> bytes() {
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        return {data, data + static_cast<std::ptrdiff_t>(cairo_image_surface_get_stride(surface)) *
                                 cairo_image_surface_get_height(surface)};
    }

    cairo_surface_t* surface;
    cairo_t* cr;
};

// The rows where the two differ, as "first-last (count)"; empty when they are the same.
std::string differingRows(Output& a, Output& b) {
    // Both outputs must have the same size, since the stride and the length of the first serve for
    // both.
    const std::vector<unsigned char> x = a.bytes(), y = b.bytes();
    const int stride = cairo_image_surface_get_stride(a.surface);
    int first = -1, last = -1, count = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] != y[i]) {
            // A byte's row is its offset divided by the stride: at 1920 pixels, 7680 bytes a row,
            // byte 15360 lies in row 2. The count is of bytes, not rows, so one changed pixel can
            // add up to four.
            const int row = static_cast<int>(i / static_cast<std::size_t>(stride));
            first = first < 0 ? row : first;
            last = row;
            ++count;
        }
    }
    return count == 0 ? ""
                      : std::to_string(first) + "-" + std::to_string(last) + " (" + std::to_string(count) +
                            " bytes)";
}

// A soft glow as the gradient cache keeps it: a small image stretched with bilinear filtering.
cairo_pattern_t* stretchedGlow(double cx, double cy, double radius) {
    constexpr int SIDE = 64;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SIDE, SIDE);
    cairo_t* cr = cairo_create(image);
    cairo_pattern_t* gradient =
        cairo_pattern_create_radial(SIDE / 2.0, SIDE / 2.0, 0, SIDE / 2.0, SIDE / 2.0, SIDE / 2.0);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 0.9, 0.6, 0.3, 0.8);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0.9, 0.6, 0.3, 0);
    cairo_set_source(cr, gradient);
    cairo_paint(cr);
    cairo_pattern_destroy(gradient);
    cairo_destroy(cr);
    cairo_pattern_t* glow = cairo_pattern_create_for_surface(image);
    // The pattern keeps its own reference to the image, so this releases only ours.
    cairo_surface_destroy(image);
    cairo_matrix_t toImage;
    // A pattern matrix leads from the drawing to the image, hence the inverse-looking scale. The
    // translation applies first: with centre 300 and radius 230, x = 70 moves to 0 and lands on
    // image column 0, 300 lands on 32 and 530 on 64.
    cairo_matrix_init_scale(&toImage, SIDE / (2 * radius), SIDE / (2 * radius));
    cairo_matrix_translate(&toImage, radius - cx, radius - cy);
    cairo_pattern_set_matrix(glow, &toImage);
    // Padding repeats the edge pixels outward. The last case of the table swaps this for
    // CAIRO_EXTEND_NONE and expects the bands to decline.
    cairo_pattern_set_extend(glow, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(glow, CAIRO_FILTER_BILINEAR);
    return glow;
}

// Both stops share the alpha, so 1 makes the source opaque everywhere and 0.6 translucent
// everywhere.
cairo_pattern_t* linear(double alpha) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 10, 0, 470);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 0.1, 0.2, 0.4, alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0.7, 0.3, 0.1, alpha);
    return gradient;
}

cairo_pattern_t* radial() {
    cairo_pattern_t* gradient = cairo_pattern_create_radial(300, 200, 0, 300, 200, 260);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 1, 0.8, 0.4, 0.7);
    cairo_pattern_add_color_stop_rgba(gradient, 0.55, 1, 0.8, 0.4, 0.3);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 1, 0.8, 0.4, 0);
    return gradient;
}

using Prepare = std::function<void(cairo_t*)>;

struct Case {
    std::string name;
    int w, h;
    // Runs twice for each case, once on each output, so it must build the same state both times
    // and take nothing from the context it was given before.
    Prepare prepare; // transform, clip, source and path, as the painter hands them over
    bool banded;
};

// The stage's 600 x 480 units stretched over the output, as the painter draws.
Prepare onStage(int w, int h, std::function<cairo_pattern_t*()> source, double x, double y, double rw,
                double rh, std::function<void(cairo_t*)> more = {}) {
    // Everything is captured by value, because the function runs after onStage has returned.
    return [=](cairo_t* cr) {
        cairo_scale(cr, w / 600.0, h / 480.0);
        if (more) {
            // Runs after the scaling and before the source and rectangle are set, so a rotation
            // turns both of them, a clip uses up its own path, and a rectangle left in the path
            // joins the one added below.
            more(cr);
        }
        cairo_pattern_t* pattern = source();
        // Cairo ties the pattern to the transform in force at this call, so the glow is stretched
        // with the stage. The context takes its own reference, and ours can be released.
        cairo_set_source(cr, pattern);
        cairo_pattern_destroy(pattern);
        cairo_rectangle(cr, x, y, rw, rh);
    };
}

TEST(BandedFill, BandsMakeTheBytesOfOneFillOrDeclineAndDrawNothing) {
    const auto glow = [] { return stretchedGlow(300, 170, 230); };
    const auto translucent = [] { return linear(0.6); };
    const auto opaque = [] { return linear(1); };
    const Case cases[] = {
        {"a stretched glow, its sides between pixels", 1920, 1080,
         onStage(1920, 1080, glow, 70.3, -60, 460.1, 460), true},
        {"the same at 4K", 3840, 2160, onStage(3840, 2160, glow, 70.3, -60, 460.1, 460), true},
        {"an odd number of rows", 1283, 1021, onStage(1283, 1021, glow, 70.3, -20, 460.2, 520), true},
        {"rows covered in part", 1283, 1021, onStage(1283, 1021, glow, 70, 13.3, 460, 407.1), true},
        {"a radial gradient", 1280, 1024, onStage(1280, 1024, radial, 40, 0, 520, 405), true},
        {"a translucent linear gradient", 1920, 1080, onStage(1920, 1080, translucent, 0, 64, 600, 416),
         true},
        {"a translucent one over a first row covered in part", 1920, 1080,
         onStage(1920, 1080, translucent, 0, 270, 600, 210), true},
        {"an opaque one on whole pixels", 1280, 1024, onStage(1280, 1024, opaque, 0, 0, 600, 480), true},
        {"inside a clip of whole pixels", 1920, 1080,
         onStage(1920, 1080, glow, 0, 0, 600, 480,
                 [](cairo_t* cr) {
                     cairo_save(cr);
                     // The clip is given in output pixels, free of the stage's scale. The path is
                     // not part of what save and restore keep, so the rectangle outlives the
                     // restore, while a clip set before it would be undone.
                     cairo_identity_matrix(cr);
                     cairo_rectangle(cr, 100, 51, 1500, 900);
                     cairo_restore(cr);
                     cairo_clip(cr);
                 }),
         true},
        {"an opaque source over rows covered in part", 1920, 1080,
         onStage(1920, 1080, opaque, 0, 270, 600, 210), true},
        {"an operator that changes what lies outside the shape", 1280, 1024,
         onStage(1280, 1024, glow, 0, 0, 600, 400,
                 [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE); }),
         false},
        {"a path of two rectangles", 1280, 1024,
         onStage(1280, 1024, glow, 0, 0, 600, 200,
                 [](cairo_t* cr) { cairo_rectangle(cr, 0, 250, 600, 200); }),
         false},
        {"four corners that make no box", 1280, 1024,
         [glow](cairo_t* cr) {
             cairo_pattern_t* pattern = glow();
             cairo_set_source(cr, pattern);
             cairo_pattern_destroy(pattern);
             // Given in pixels, without the stage's scale. The last corner doubles back along x =
             // 1200, so four points enclose only a triangle.
             cairo_move_to(cr, 0, 0);
             cairo_line_to(cr, 1200, 0);
             cairo_line_to(cr, 1200, 1000);
             cairo_line_to(cr, 1200, 500);
             cairo_close_path(cr);
         },
         false},
        {"too few pixels", 1280, 1024, onStage(1280, 1024, glow, 100, 100, 100, 100), false},
        {"a turned rectangle", 1280, 1024,
         onStage(1280, 1024, glow, 100, 50, 400, 350, [](cairo_t* cr) { cairo_rotate(cr, 0.1); }), false},
        {"a clip not of whole pixels", 1280, 1024,
         onStage(1280, 1024, glow, 0, 0, 600, 480,
                 [](cairo_t* cr) {
                     // In stage units: 10.3 times 1280 / 600 is about 21.97, so the clip's left
                     // edge falls inside a pixel.
                     cairo_rectangle(cr, 10.3, 10, 500, 400);
                     cairo_clip(cr);
                 }),
         false},
        {"a source that stops at its edges", 1280, 1024,
         onStage(
             1280, 1024,
             [&glow] {
                 cairo_pattern_t* pattern = glow();
                 cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
                 return pattern;
             },
             0, 0, 600, 480),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Output banded(c.w, c.h), whole(c.w, c.h);
        const std::vector<unsigned char> before = banded.bytes();
        c.prepare(banded.cr);
        c.prepare(whole.cr);
        // Fatal when it differs, since the checks below depend on whether the bands accepted the
        // case.
        ASSERT_EQ(platform::BandedFill::fillPreserve(banded.cr), c.banded);
        if (!c.banded) {
            EXPECT_EQ(banded.bytes(), before) << "declined, yet drew";
            continue;
        }
        cairo_fill_preserve(whole.cr);
        ASSERT_NE(whole.bytes(), before) << "the fill changed nothing, so the comparison proves nothing";
        EXPECT_EQ(differingRows(banded, whole), "");
        // The name's promise to preserve: the path has to remain for a stroke or another fill, as
        // after cairo_fill_preserve.
        EXPECT_TRUE(cairo_has_current_point(banded.cr)) << "the path was not kept";
    }
}

// Something drawn after the bands lands on them as on the one fill.
TEST(BandedFill, LaterDrawingSeesTheBandedPixels) {
    Output banded(1280, 1024), whole(1280, 1024);
    const Prepare prepare = onStage(
        1280, 1024, [] { return stretchedGlow(300, 240, 300); }, 0, 0, 600, 480);
    prepare(banded.cr);
    prepare(whole.cr);
    ASSERT_TRUE(platform::BandedFill::fillPreserve(banded.cr));
    cairo_fill_preserve(whole.cr);
    for (cairo_t* cr : {banded.cr, whole.cr}) {
        // Both fills kept their path, and without this the big rectangle would be filled again
        // with the new colour.
        cairo_new_path(cr);
        cairo_set_source_rgba(cr, 0.2, 0.9, 0.4, 0.5);
        // The stage's scale still holds, so the edges fall between pixels, and the
        // half-transparent colour lets any difference beneath show through.
        cairo_rectangle(cr, 50.5, 40.25, 300, 200);
        cairo_fill(cr);
    }
    EXPECT_EQ(differingRows(banded, whole), "");
}

} // namespace
