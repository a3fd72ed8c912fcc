#include "platform/sdl/X11AreaPush.h"

#include "platform/sdl/X11Window.h"

#include <SDL_syswm.h>

namespace platform {

void X11AreaPush::lookAtWindow() {
    looked_ = true;
    const auto x11 = X11Window::of(sdlWindow_);
    XWindowAttributes attributes;
    if (!x11 || XGetWindowAttributes(x11->display(), x11->window(), &attributes) == 0 ||
        attributes.visual == nullptr) {
        return;
    }
    display_ = x11->display();
    window_ = x11->window();
    gc_ = XCreateGC(display_, window_, 0, nullptr);
    depth_ = attributes.depth;
    redMask_ = attributes.visual->red_mask;
    greenMask_ = attributes.visual->green_mask;
    blueMask_ = attributes.visual->blue_mask;
}

X11AreaPush::~X11AreaPush() {
    if (gc_ != nullptr) {
        XFreeGC(display_, gc_);
    }
}

bool X11AreaPush::push(const SDL_Surface& surface, const std::vector<SDL_Rect>& rects) {
    if (rects.empty()) {
        return true;
    }
    const SDL_Rect box = around(rects);
    if (static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h) * 4 > MAX_BYTES) {
        return false;
    }
    if (!looked_) {
        lookAtWindow();
    }
    if (!laidOutAsTheWindow(surface)) {
        return false;
    }
    XImage image{};
    image.width = surface.w;
    image.height = surface.h;
    image.format = ZPixmap;
    image.data = static_cast<char*>(surface.pixels);
    image.byte_order = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = image.byte_order;
    image.bitmap_pad = 32;
    image.depth = depth_;
    image.bytes_per_line = surface.pitch;
    image.bits_per_pixel = 32;
    image.red_mask = redMask_;
    image.green_mask = greenMask_;
    image.blue_mask = blueMask_;
    if (XInitImage(&image) == 0) {
        return false;
    }
    XPutImage(display_, window_, gc_, &image, box.x, box.y, box.x, box.y, static_cast<unsigned>(box.w),
              static_cast<unsigned>(box.h));
    XFlush(display_);
    return true;
}

// Only 32-bit pixels whose colours sit where the window's visual has them (no visual with a palette
// has colour masks).
bool X11AreaPush::laidOutAsTheWindow(const SDL_Surface& surface) const {
    const SDL_PixelFormat& format = *surface.format;
    return gc_ != nullptr && format.BytesPerPixel == 4 && format.Rmask == redMask_ &&
           format.Gmask == greenMask_ && format.Bmask == blueMask_;
}

// Every pixel of the window outside the rectangles shows the surface already, so one request for the
// box around them all shows the same; one request goes out in one write.
SDL_Rect X11AreaPush::around(const std::vector<SDL_Rect>& rects) {
    SDL_Rect box = rects.front();
    for (const SDL_Rect& r : rects) {
        SDL_UnionRect(&box, &r, &box);
    }
    return box;
}

} // namespace platform
