#pragma once

#include "engine/Geometry.h"
#include "engine/Painter.h"
#include "platform/cairo/CairoPainter.h"
#include "platform/sdl/DirtyTiles.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/X11AreaPush.h"

#include <SDL.h>
#include <cairo.h>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Draws frames with Cairo straight into the window's own surface, at the window's measured pixel
// size. A frame drawn whole is pushed to the screen whole; one drawn in areas over the frame on
// screen, only in the tiles that changed. When the surface's pixels are not laid
// out as Cairo's, frames are drawn aside and copied in.
class WindowCanvas {
public:
    explicit WindowCanvas(const SdlWindow& window) : window_(window), areaPush_(window.sdl()) {}
    ~WindowCanvas();
    WindowCanvas(const WindowCanvas&) = delete;
    WindowCanvas& operator=(const WindowCanvas&) = delete;

    // Draws a frame over black and shows what changed; false when the window has no surface.
    bool paint(const std::function<void(engine::Painter&)>& draw);
    // Draws only inside the given stage areas over the last frame, and shows what changed there.
    bool paint(const std::function<void(engine::Painter&)>& draw, const std::vector<engine::Rect>& areas);
    // The window's size changed: its surface is made anew before the next frame.
    void resized();
    // The screen lost the window's picture: the next frame is shown whole.
    void exposed() { forgetFrame(); }

private:
    struct Size {
        int w, h;
    };
    Size drawnSize(const SDL_Surface& surface) const;
    bool targetFits() const;
    bool attach();
    void release();
    void clear();
    void show(const std::vector<PixelSpan>& spans);
    // Pushes the spans of the drawn frame to the screen.
    void present(const std::vector<PixelSpan>& spans);
    PixelSpan wholeFrame() const;
    void forgetFrame() { onScreen_ = false; }

    const SdlWindow& window_;
    SDL_Surface* windowSurface_ = nullptr;
    void* surfacePixels_ = nullptr;
    SDL_Surface* staging_ = nullptr; // drawn into when the window's pixel format differs
    cairo_surface_t* image_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::unique_ptr<CairoPainter> painter_;
    DirtyTiles tiles_;
    X11AreaPush areaPush_;
    // The screen shows the surface's last frame, so what is drawn over it need only be pushed where it
    // changed.
    bool onScreen_ = false;
};

} // namespace platform
