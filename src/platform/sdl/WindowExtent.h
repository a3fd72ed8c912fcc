#pragma once

#include <SDL.h>

namespace platform {

// The window's size as the windowing system has it. SDL keeps a size of its own, which it sets to
// what it asked for; when the window manager does not grant it (or there is none, so full screen
// changes nothing), SDL's size is wrong until the window next changes.
struct WindowExtent {
    int width = 0; // in the units of pointer positions
    int height = 0;
    int pixelWidth = 0; // in the pixels drawn
    int pixelHeight = 0;

    static WindowExtent measure(SDL_Window* window);

    bool operator==(const WindowExtent&) const = default;
};

} // namespace platform
