/*
 * Owns the SDL window and its two cursors, and measures the window when it opens and after a
 * full-screen toggle, since pointer mapping relies on the last measured size.
 */
#include "platform/sdl/SdlWindow.h"

#include <stdexcept>
#include <string>

namespace platform {

SdlWindow::SdlWindow(int width, int height)
    : window_(SDL_CreateWindow("Tessamor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
    if (window_ == nullptr) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    remeasure();
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    // A cursor that was never needed is still null, which SDL_FreeCursor accepts.
    SDL_FreeCursor(arrow_);
    SDL_FreeCursor(hand_);
}

void SdlWindow::toggleFullScreen() {
    // Read from SDL at each toggle rather than remembered, so the choice follows the window's own
    // state.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    remeasure();
}

void SdlWindow::showHandCursor(bool hand) {
    if (hand == handShown_) {
        return;
    }
    handShown_ = hand;
    // Made on first use: each reads its cursor theme's files, and the window starts with the arrow.
    SDL_Cursor*& cursor = hand ? hand_ : arrow_;
    if (cursor == nullptr) {
        cursor = SDL_CreateSystemCursor(hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
    }
    // If the system has no such cursor, the one on show stays.
    if (cursor != nullptr) {
        SDL_SetCursor(cursor);
    }
}

} // namespace platform
