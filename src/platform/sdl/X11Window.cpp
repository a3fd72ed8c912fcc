/*
 * Asks SDL for the native handles under a window and hands them back when they belong to X.
 */
#include "platform/sdl/X11Window.h"

#include <SDL_syswm.h>

namespace platform {

std::optional<X11Window> X11Window::of(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version before filling info.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        return X11Window(info.info.x11.display, info.info.x11.window);
    }
#else
    (void)window;
#endif
    return std::nullopt;
}

} // namespace platform
