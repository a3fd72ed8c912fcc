#pragma once

#include "platform/sdl/StageMapping.h"
#include "platform/sdl/WindowExtent.h"

#include <SDL.h>

namespace platform {

// The game's window: titled, resizable, sharp on high-density screens, with the arrow and the hand
// cursor. SDL's video must be initialised first.
class SdlWindow {
public:
    // Throws std::runtime_error when the window cannot be made.
    SdlWindow(int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    Uint32 id() const { return SDL_GetWindowID(window_); }
    // Between a window and the desktop's full screen, as far as the window manager grants it.
    void toggleFullScreen();
    void showHandCursor(bool hand);
    // The size last measured: at the start, after a full-screen toggle and at each remeasure.
    const WindowExtent& extent() const { return extent_; }
    // Asks the windowing system for the size again, after the window may have changed.
    void remeasure() { extent_ = WindowExtent::measure(window_); }
    // From the window's pointer positions to stage units.
    StageMapping mapping() const { return StageMapping(extent_.width, extent_.height); }

private:
    SDL_Window* window_;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool handShown_ = false;
    WindowExtent extent_;
};

} // namespace platform
