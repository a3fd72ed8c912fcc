/*
 * Reduces SDL's window events to one flag and returns the change, if any, for the caller to act
 * on.
 */
#include "platform/sdl/ForegroundTracker.h"

namespace platform {

ForegroundTracker::Change ForegroundTracker::onWindowEvent(SDL_WindowEventID event) {
    switch (event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        return moveTo(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        return moveTo(true);
    default:
        return Change::None;
    }
}

ForegroundTracker::Change ForegroundTracker::moveTo(bool active) {
    // When FOCUS_LOST and MINIMIZED both come, the second finds the flag already off and gives
    // None.
    if (active == active_) {
        return Change::None;
    }
    active_ = active;
    return active ? Change::Activated : Change::Deactivated;
}

} // namespace platform
