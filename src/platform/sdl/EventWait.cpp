#include "platform/sdl/EventWait.h"

#include "platform/sdl/X11Window.h"

#include <SDL_syswm.h>

#include <poll.h>

namespace platform {

EventWait::EventWait(SDL_Window* window) {
    if (const auto x11 = X11Window::of(window)) {
        display_ = x11->display();
    }
}

bool EventWait::next(SDL_Event& event, int timeoutMs, bool frameShown) {
    if (display_ == nullptr) {
        return SDL_WaitEventTimeout(&event, timeoutMs) != 0;
    }
    if (mayHoldEvents(timeoutMs, frameShown)
            ? look(event)
            : SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        return true;
    }
    return timeoutMs > 0 && sleepOnConnection(timeoutMs) && look(event);
}

bool EventWait::mayHoldEvents(int timeoutMs, bool frameShown) const {
    return frameShown || timeoutMs <= 0 || XEventsQueued(display_, QueuedAlready) > 0 ||
           std::chrono::steady_clock::now() - lastLook_ >= LOOK_AT_LEAST_EVERY;
}

// SDL reads everything the connection holds into its own queue as it looks.
bool EventWait::look(SDL_Event& event) {
    lastLook_ = std::chrono::steady_clock::now();
    const bool found = SDL_PollEvent(&event) != 0;
    flushOwed_ = flushOwed_ || found;
    return found;
}

// False when the time ran out with nothing come. Xlib reads what has arrived as it flushes, so that
// is looked at before sleeping. A signal wakes it too, so that SDL turns it into its quit event at once.
bool EventWait::sleepOnConnection(int timeoutMs) {
    if (flushOwed_) {
        flushOwed_ = false;
        XFlush(display_);
        if (XEventsQueued(display_, QueuedAlready) > 0) {
            return true;
        }
    }
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    return poll(&connection, 1, timeoutMs) != 0;
}

} // namespace platform
