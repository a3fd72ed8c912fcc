#include "platform/sdl/WindowExtent.h"

#include "platform/sdl/X11Window.h"

#include <SDL_syswm.h>

namespace platform {

namespace {

// X keeps no scale of its own: its pixels are the pointer's units. False when the window is not
// on X or X cannot say.
bool measureOnX(SDL_Window* window, WindowExtent& extent) {
    const auto x11 = X11Window::of(window);
    XWindowAttributes attributes;
    if (!x11 || XGetWindowAttributes(x11->display(), x11->window(), &attributes) == 0) {
        return false;
    }
    extent = {attributes.width, attributes.height, attributes.width, attributes.height};
    return true;
}

} // namespace

WindowExtent WindowExtent::measure(SDL_Window* window) {
    WindowExtent extent;
    if (!measureOnX(window, extent)) {
        SDL_GetWindowSize(window, &extent.width, &extent.height);
        SDL_GetWindowSizeInPixels(window, &extent.pixelWidth, &extent.pixelHeight);
    }
    return extent;
}

} // namespace platform
