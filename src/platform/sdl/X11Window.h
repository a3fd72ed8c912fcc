#pragma once

#include <SDL.h>

#include <optional>

struct _XDisplay;

namespace platform {

// The X connection and window under an SDL window, for what SDL does not do itself.
class X11Window {
public:
    // Nothing when the window is not on X.
    static std::optional<X11Window> of(SDL_Window* window);

    _XDisplay* display() const { return display_; }
    unsigned long window() const { return window_; }

private:
    X11Window(_XDisplay* display, unsigned long window) : display_(display), window_(window) {}

    _XDisplay* display_;
    unsigned long window_;
};

} // namespace platform
