#pragma once

#include "engine/Painter.h"

#include <cairo.h>

#include <map>
#include <memory>
#include <vector>

namespace platform {

// A radial gradient costs pixman a square root a pixel, and the soft glows drawn from one (a
// gradient from a point out to a circle round it) cover much of the stage. Each such gradient is
// drawn once into a small image and stretched over the fill with bilinear filtering: a smooth
// gradient sampled every few pixels looks the same as one worked out at each.
class RadialGradientCache {
public:
    // A source for paint, a radial gradient, in the user space of cr; null when drawing the
    // gradient directly is as cheap (small on screen) or it is not from a point. The caller
    // owns the returned reference.
    cairo_pattern_t* pattern(cairo_t* cr, const engine::Paint& paint, double alpha);
    // Gives a gradient the stops of paint, their colours' alpha multiplied by alpha.
    static void addStops(cairo_pattern_t* gradient, const engine::Paint& paint, double alpha);
    // A frame starts: images the last few frames did not use are dropped (the splash's, on the menu);
    // making one again costs less than keeping it.
    void startFrame();
    // Drops the images the current frame did not use (after a frame that drew the whole stage, they
    // belong to a screen no longer shown).
    void dropUnusedThisFrame();
    std::size_t images() const { return images_.size(); }

private:
    struct DestroySurface {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    };
    using SurfacePtr = std::unique_ptr<cairo_surface_t, DestroySurface>;

    // Screen pixels per sample of the small image, and the largest image kept.
    static constexpr double PIXELS_PER_SAMPLE = 4;
    static constexpr int MAX_SIDE = 256;
    // Below this diameter on screen the gradient is drawn directly.
    static constexpr double MIN_DIAMETER = 64;
    static constexpr std::size_t MAX_IMAGES = 16;
    static constexpr unsigned FRAMES_UNUSED = 4;

    struct Kept {
        SurfacePtr surface;
        unsigned lastFrame;
    };

    cairo_surface_t* image(int side, const engine::Paint& paint, double alpha);

    std::map<std::vector<double>, Kept> images_;
    unsigned frame_ = 0;
};

} // namespace platform
