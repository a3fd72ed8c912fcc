#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

struct _XDisplay;
struct _XGC;

namespace platform {

// Pushes a few changed areas of the window's surface to X in requests that carry the pixels, so
// nothing waits on the server before the surface is drawn again. SDL pushes through shared memory
// and then waits for a round trip every time, which for a few tiles costs more than the copy.
// Larger pushes, a surface laid out other than the window's pixels and windows not on X are left to
// SDL.
class X11AreaPush {
public:
    // Past this a push goes through shared memory, where the copy would cost more than the round trip.
    static constexpr std::size_t MAX_BYTES = 128 * 1024;

    // The window must outlive the push. It is looked at on the first push, off the first frame's way.
    explicit X11AreaPush(SDL_Window* window) : sdlWindow_(window) {}
    ~X11AreaPush();
    X11AreaPush(const X11AreaPush&) = delete;
    X11AreaPush& operator=(const X11AreaPush&) = delete;

    // Pushes the rectangles of the window's surface; false when they are left to SDL.
    bool push(const SDL_Surface& surface, const std::vector<SDL_Rect>& rects);

private:
    void lookAtWindow();
    bool laidOutAsTheWindow(const SDL_Surface& surface) const;
    static SDL_Rect around(const std::vector<SDL_Rect>& rects);

    SDL_Window* sdlWindow_;
    bool looked_ = false;
    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
    _XGC* gc_ = nullptr;
    int depth_ = 0;
    unsigned long redMask_ = 0, greenMask_ = 0, blueMask_ = 0;
};

} // namespace platform
