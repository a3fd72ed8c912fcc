/*
 * Checks that glows painted from cached images look like cairo's own radial gradients, and that
 * the cache lets go of images no longer in use. The first test draws each scene twice, through the
 * canvas's painter and through plain cairo calls, and compares the bytes. The other two drive the
 * cache directly: patterns are asked for, frames are started, and the images left are counted.
 * What counts as unused depends on the startFrame calls, so their order relative to the pattern
 * calls matters.
 */
#include "platform/cairo/RadialGradientCache.h"
#include "platform/cairo/PngCanvas.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Paint;

constexpr int W = 1200, H = 960; // twice the stage each way, where glows are drawn from a small image

// The outer circle, 200 around (300, 240), just touches the sides of the 400 x 400 square at (100,
// 40) that both drawings fill. The last stop has no alpha, so the glow ends without an edge.
const Paint GLOW = Paint::radial(
    300, 240, 0, 300, 240, 200,
    {{0, Color::rgb(0xF2B045, 0.8)}, {0.55, Color::rgb(0xF2B045, 0.36)}, {1, Color::rgb(0xF2B045, 0)}});

// Both transforms must describe the same mapping, or the comparison fails for a reason that has
// nothing to do with the cache.
struct Scene {
    std::string name;
    // Applied to the painter and, as a cairo call, to the reference.
    std::function<void(engine::Painter&)> transform;
    std::function<void(cairo_t*)> cairoTransform;
    double alpha;
};

// Cairo's own radial gradient, worked out at every pixel.
std::vector<unsigned char> exactly(const Scene& scene) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Set before the scene's transform, so that transform works in stage units of 600 x 480, as on
    // the painter's side.
    cairo_scale(cr, W / 600.0, H / 480.0);
    scene.cairoTransform(cr);
    cairo_pattern_t* gradient = cairo_pattern_create_radial(GLOW.x0, GLOW.y0, 0, GLOW.x1, GLOW.y1, GLOW.r1);
    for (const engine::ColorStop& stop : GLOW.stops) {
        const Color& c = stop.color;
        // The scene's fading is worked into every stop: at 0.5 the first stop's 0.8 becomes 0.4,
        // which is what multiplyAlpha must amount to.
        cairo_pattern_add_color_stop_rgba(gradient, stop.offset, c.r, c.g, c.b, c.a * scene.alpha);
    }
    cairo_set_source(cr, gradient);
    cairo_rectangle(cr, 100, 40, 400, 400);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    // Cairo asks for a flush before the pixels are read directly, so that pending drawing has
    // reached memory.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Copied out, because the data belongs to the surface destroyed below.
    std::vector<unsigned char> pixels(
        data, data + static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * H);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return pixels;
}

void drawWithPainter(platform::PngCanvas& canvas, const Scene& scene) {
    canvas.clear(Color::rgb(0xFFFFFF));
    engine::Painter& p = canvas.painter();
    // Save and restore keep the scene's transform and alpha from carrying over into the next scene
    // on the same canvas.
    p.save();
    scene.transform(p);
    p.multiplyAlpha(scene.alpha);
    p.fillRect(100, 40, 400, 400, GLOW);
    p.restore();
}

// Expects a to hold at least as many bytes as b. The bytes are widened to int before subtracting,
// so 10 - 12 gives -2 and counts as 2 rather than wrapping.
int largestDifference(const unsigned char* a, const std::vector<unsigned char>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        largest = std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

// The squashed scene maps y to 276 + 0.18 * (y - 240): the square's top at 40 lands on 240 and its
// bottom at 440 on 312, while x stays as it is.
const std::vector<Scene> SCENES{
    {"Plain", [](engine::Painter&) {}, [](cairo_t*) {}, 1},
    {"SquashedLikeALightPool",
     [](engine::Painter& p) {
         p.translate(300, 276);
         p.scale(1, 0.18);
         p.translate(-300, -240);
     },
     [](cairo_t* cr) {
         cairo_translate(cr, 300, 276);
         cairo_scale(cr, 1, 0.18);
         cairo_translate(cr, -300, -240);
     },
     1},
    {"HalfFaded", [](engine::Painter&) {}, [](cairo_t*) {}, 0.5},
};

// One canvas draws every scene, so an image kept for one scene must not stand in for another.
TEST(RadialGradientCache, LargeGlowsLookAsIfWorkedOutAtEveryPixel) {
    platform::PngCanvas canvas{W, H};
    // The second round meets whatever the first left in the cache, so reused images are compared
    // as well as new ones.
    for (int round = 0; round < 2; ++round) {
        for (const Scene& scene : SCENES) {
            drawWithPainter(canvas, scene);
            // Equal sizes come first, since largestDifference reads the canvas as far as the
            // reference reaches.
            ASSERT_EQ(static_cast<std::size_t>(canvas.stride()) * H, exactly(scene).size());
            EXPECT_LE(largestDifference(canvas.pixels(), exactly(scene)), 2)
                << scene.name << ", round " << round;
        }
    }
}

// An image no frame used for a few frames goes (the splash's, once the menu shows); one used every
// frame stays.
TEST(RadialGradientCache, DropsImagesNoFrameUsedForAFewFrames) {
    struct Case {
        int framesUnused;
        std::size_t imagesLeft;
    };
    // Shares GLOW's stops but not its place or radius, and has to count as a second image.
    const Paint everyFrame = Paint::radial(100, 100, 0, 100, 100, 80, GLOW.stops);
    // Nothing is painted here; the context only carries the scale to the cache, so a tiny surface
    // will do.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, W / 600.0, H / 480.0);
    const auto use = [cr](platform::RadialGradientCache& cache, const Paint& paint) {
        cairo_pattern_t* pattern = cache.pattern(cr, paint, 1);
        ASSERT_NE(pattern, nullptr);
        cairo_pattern_destroy(pattern);
    };
    // GLOW is last used before the first startFrame. It is still kept after four further frames
    // and gone after the fifth, while the other image, used in each frame, remains.
    for (const Case& c : {Case{1, 2}, Case{4, 2}, Case{5, 1}, Case{100, 1}}) {
        platform::RadialGradientCache cache;
        use(cache, GLOW);
        use(cache, everyFrame);
        for (int frame = 0; frame < c.framesUnused; ++frame) {
            cache.startFrame();
            use(cache, everyFrame);
        }
        EXPECT_EQ(cache.images(), c.imagesLeft) << c.framesUnused << " frames unused";
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// After a frame over the whole stage, only the images it used stay.
TEST(RadialGradientCache, DropsTheImagesTheCurrentFrameDidNotUse) {
    const Paint other = Paint::radial(100, 100, 0, 100, 100, 80, GLOW.stops);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, W / 600.0, H / 480.0);
    const auto use = [cr](platform::RadialGradientCache& cache, const Paint& paint) {
        cairo_pattern_destroy(cache.pattern(cr, paint, 1));
    };
    platform::RadialGradientCache cache;
    use(cache, GLOW);
    use(cache, other);
    cache.startFrame();
    use(cache, other);
    // GLOW was used only before startFrame, so it goes at once, without the few frames of grace of
    // the test above.
    cache.dropUnusedThisFrame();
    EXPECT_EQ(cache.images(), 1u);
    // The new frame has used nothing yet, so even the image used one frame earlier is dropped.
    cache.startFrame();
    cache.dropUnusedThisFrame();
    EXPECT_EQ(cache.images(), 0u);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

} // namespace
