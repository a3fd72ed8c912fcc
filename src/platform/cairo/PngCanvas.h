#pragma once

#include "engine/Painter.h"
#include "platform/cairo/CairoPainter.h"

#include <cairo.h>

#include <memory>
#include <string>

namespace platform {

// An ARGB32 image (premultiplied, native-endian words) with a painter that draws the stage over
// all of it.
class PngCanvas {
public:
    PngCanvas(int width, int height);
    PngCanvas(const PngCanvas&) = delete;
    PngCanvas& operator=(const PngCanvas&) = delete;

    CairoPainter& painter() { return painter_; }
    // Fills every pixel with color, whatever the painter's clip, transform or alpha.
    void clear(engine::Color color);
    // Writes the image to path whole or not at all.
    bool writePng(const std::string& path);

    // The pixels, with all drawing so far in them.
    const unsigned char* pixels();
    int stride() const { return cairo_image_surface_get_stride(surface_.get()); }
    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }

private:
    struct DestroySurface {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    };
    struct DestroyContext {
        void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    };

    std::unique_ptr<cairo_surface_t, DestroySurface> surface_;
    std::unique_ptr<cairo_t, DestroyContext> cr_;
    CairoPainter painter_;
};

} // namespace platform
