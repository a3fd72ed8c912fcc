#pragma once

#include "engine/DamageTracker.h"
#include "platform/cairo/CairoPainter.h"
#include "platform/sdl/DirtyTiles.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameDriver;

namespace engine {
class Stage;
}

// Draws each frame of a stage twice and compares them pixel for pixel: once as the desktop window
// draws it, through the changed-areas path (the tracker's areas redrawn over the last frame, the
// tiles that changed pushed to a copy of the screen), and once in full. Both are RGB24 images, as
// the window's surface is.
class RedrawCheck {
public:
    RedrawCheck(int width, int height);

    // Draws the stage's next frame both ways; empty when the drawn frame and the screen's copy both
    // equal the full frame (within a shade, bar a few stray edge pixels), else where they first
    // differ and how far the difference reaches.
    std::string frame(const engine::Stage& stage);
    // Ticks the game one tick at a time, each frame checked, until done(ticks so far) or a limit;
    // the first difference with the tick it came on, a note that done never came, or empty.
    std::string ticksUntil(GameDriver& driver, const std::string& during,
                           const std::function<bool(int)>& done);
    std::string ticks(GameDriver& driver, const std::string& during, int count);
    // How many frames were drawn over a backdrop kept under what changed.
    int framesOverABackdrop() const { return overBackdrop_; }

private:
    struct Image {
        Image(int width, int height);
        std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
        std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr;
        platform::CairoPainter painter;
        const std::uint32_t* pixel(int x, int y) const;
        int stride() const { return cairo_image_surface_get_stride(surface.get()); }
    };

    void drawChanged(const engine::Stage& stage, const std::vector<engine::Rect>& areas);
    void drawFull(const engine::Stage& stage);
    void show(const std::vector<platform::PixelSpan>& spans);
    // Where an image first differs from the full frame, or empty.
    std::string difference(const char* what, const std::uint32_t* pixels, int stridePixels);

    int width_, height_;
    engine::DamageTracker tracker_;
    platform::DirtyTiles tiles_;
    Image changed_;
    Image full_;
    std::vector<std::uint32_t> screen_;
    bool first_ = true;
    int overBackdrop_ = 0;
};
