#include "platform/sdl/WindowExtent.h"

#include <SDL_syswm.h>

namespace platform {

namespace {

// X keeps no scale of its own: its pixels are the pointer's units. False when the window is not
// on X or X cannot say.
bool measureOnX(SDL_Window* window, WindowExtent& extent) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    XWindowAttributes attributes;
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11 ||
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) {
        return false;
    }
    extent = {attributes.width, attributes.height, attributes.width, attributes.height};
    return true;
#else
    (void)window;
    (void)extent;
    return false;
#endif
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
