#pragma once

#include <SDL.h>

namespace platform {

// Whether the app is in front: losing focus or being minimised sends it back, gaining focus or being
// restored brings it forward. Each change is reported once, however many events announce it.
class ForegroundTracker {
public:
    enum class Change { None, Activated, Deactivated };

    // The app starts in front.
    Change onWindowEvent(SDL_WindowEventID event);
    bool active() const { return active_; }

private:
    Change moveTo(bool active);

    bool active_ = true;
};

} // namespace platform
