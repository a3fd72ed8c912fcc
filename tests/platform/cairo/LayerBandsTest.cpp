#include "platform/cairo/LayerBands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using platform::LayerBands;

// A thin bar, 12 x 400 pixels, hanging from (300, 20) and turned by the angle, as a layer of its
// whole turned box would hold it.
struct TurnedBar {
    double angle;
    std::array<LayerBands::Point, 4> corners{};
    LayerBands::Band whole{};

    explicit TurnedBar(double radians) : angle(radians) {
        const std::array<LayerBands::Point, 4> upright{{{-6, 0}, {6, 0}, {6, 400}, {-6, 400}}};
        double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (std::size_t i = 0; i < upright.size(); ++i) {
            corners[i] = {300 + upright[i].x * std::cos(angle) - upright[i].y * std::sin(angle),
                          20 + upright[i].x * std::sin(angle) + upright[i].y * std::cos(angle)};
            x0 = std::min(x0, corners[i].x), y0 = std::min(y0, corners[i].y);
            x1 = std::max(x1, corners[i].x), y1 = std::max(y1, corners[i].y);
        }
        const int left = static_cast<int>(std::floor(x0)) - 2, top = static_cast<int>(std::floor(y0)) - 2;
        whole = {left, top, static_cast<int>(std::ceil(x1)) + 2 - left,
                 static_cast<int>(std::ceil(y1)) + 2 - top, 0};
    }
    // The bar in a layer of its whole box: antialiased slanted edges and a gradient across it.
    cairo_surface_t* layer() const {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, whole.w, whole.h);
        cairo_t* cr = cairo_create(surface);
        cairo_translate(cr, 300 - whole.x, 20 - whole.y);
        cairo_rotate(cr, angle);
        cairo_pattern_t* gradient = cairo_pattern_create_linear(-6, 0, 6, 0);
        cairo_pattern_add_color_stop_rgb(gradient, 0, 0.85, 0.66, 0.28);
        cairo_pattern_add_color_stop_rgba(gradient, 1, 0.54, 0.39, 0.13, 0.8);
        cairo_set_source(cr, gradient);
        cairo_rectangle(cr, -6, 0, 12, 400);
        cairo_fill(cr);
        cairo_pattern_destroy(gradient);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        return surface;
    }
};

bool inside(const LayerBands& bands, int x, int y) {
    for (const LayerBands::Band& band : bands.bands()) {
        if (x >= band.x && x < band.x + band.w && y >= band.y && y < band.y + band.h) {
            return true;
        }
    }
    return false;
}

// Every pixel the bar inks lies in a band, and the bands, packed, hold far fewer pixels than the
// whole box once the bar is turned; an upright one is kept whole, as one band.
TEST(LayerBands, CoverEveryInkedPixelInAFractionOfATurnedBox) {
    struct Case {
        double angle;
        double mostOfTheBox; // the packed layer's share of the whole box at most
    };
    for (const Case& c : {Case{0, 1}, Case{0.05, 0.8}, Case{0.35, 0.45}, Case{-0.7, 0.3}}) {
        const TurnedBar bar(c.angle);
        const LayerBands bands(bar.corners, bar.whole, 2);
        cairo_surface_t* layer = bar.layer();
        const unsigned char* data = cairo_image_surface_get_data(layer);
        const int stride = cairo_image_surface_get_stride(layer);
        int strays = 0;
        for (int y = 0; y < bar.whole.h; ++y) {
            for (int x = 0; x < bar.whole.w; ++x) {
                std::uint32_t pixel;
                std::memcpy(&pixel, data + y * stride + x * 4, 4);
                strays += pixel != 0 && !inside(bands, bar.whole.x + x, bar.whole.y + y);
            }
        }
        cairo_surface_destroy(layer);
        EXPECT_EQ(strays, 0) << c.angle;
        const double share = double(bands.width()) * bands.height() / (double(bar.whole.w) * bar.whole.h);
        EXPECT_LE(share, c.mostOfTheBox) << c.angle;
        if (c.angle == 0) {
            ASSERT_EQ(bands.bands().size(), 1u);
            EXPECT_EQ(bands.width(), bar.whole.w);
            EXPECT_EQ(bands.height(), bar.whole.h);
        }
    }
}

// Where the output is drawn: everywhere, inside whole-pixel rectangles across the bar (which the
// copies are cut to), inside a rectangle off whole pixels and inside a circle (which cairo draws
// through).
struct Clip {
    const char* name;
    std::function<void(cairo_t*)> apply;
};
const std::vector<Clip> CLIPS{
    {"none", [](cairo_t*) {}},
    {"two rectangles",
     [](cairo_t* cr) {
         cairo_rectangle(cr, 0, 100, 600, 37);
         cairo_rectangle(cr, 290, 300, 20, 120);
         cairo_clip(cr);
     }},
    {"a rectangle off whole pixels",
     [](cairo_t* cr) {
         cairo_rectangle(cr, 100.5, 50.25, 400, 300);
         cairo_clip(cr);
     }},
    {"a circle",
     [](cairo_t* cr) {
         cairo_arc(cr, 300, 220, 150, 0, 2 * M_PI);
         cairo_clip(cr);
     }},
    {"nothing",
     [](cairo_t* cr) {
         cairo_rectangle(cr, 0, 0, 0, 0);
         cairo_clip(cr);
     }},
};

std::vector<unsigned char> output(const Clip& clip, const std::function<void(cairo_t*)>& putBack) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 600, 480);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.2, 0.25, 0.3);
    cairo_paint(cr);
    clip.apply(cr);
    putBack(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<unsigned char> pixels(data, data + cairo_image_surface_get_stride(surface) * 480);
    cairo_surface_destroy(surface);
    return pixels;
}

// The bands put back give the output byte for byte what the whole layer put back gives, under any
// alpha and inside any clip.
TEST(LayerBands, PutBackAsTheWholeLayerWould) {
    for (double angle : {0.0, 0.35, -0.7}) {
        const TurnedBar bar(angle);
        const LayerBands bands(bar.corners, bar.whole, 2);
        cairo_surface_t* whole = bar.layer();
        cairo_surface_t* packed =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bands.width(), bands.height());
        bands.packInto(whole, packed);
        for (double alpha : {1.0, 0.35, 0.175, 0.0}) {
            for (const Clip& clip : CLIPS) {
                const auto fromWhole = output(clip, [&](cairo_t* cr) {
                    cairo_set_source_surface(cr, whole, bar.whole.x, bar.whole.y);
                    cairo_paint_with_alpha(cr, alpha);
                });
                const auto fromBands = output(clip, [&](cairo_t* cr) { bands.putBack(cr, packed, alpha); });
                EXPECT_EQ(fromWhole, fromBands) << angle << " under " << alpha << ", clip: " << clip.name;
            }
        }
        cairo_surface_destroy(packed);
        cairo_surface_destroy(whole);
    }
}

} // namespace
