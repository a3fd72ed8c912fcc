#pragma once

#include <SDL.h>

#include <chrono>

struct _XDisplay;

namespace platform {

// Waits for the window's next event, or until a time runs out. SDL's own wait reads the display's
// connection each time it wakes, even when nothing can have come, and on a screen at rest that is most
// of what the loop costs. On X this sleeps on the connection itself and asks SDL to look only when
// something may be there: after a frame was shown (pushing it may have read events), when the
// connection has data, or at least once a second (SDL keeps the screen saver off as it looks). Events
// that other threads put in SDL's queue are taken at the next wake. Elsewhere it is SDL's own wait.
class EventWait {
public:
    static constexpr std::chrono::milliseconds LOOK_AT_LEAST_EVERY{1000};

    // The window must outlive the wait.
    explicit EventWait(SDL_Window* window);

    // True, with the event, when one came within the time (none: only what is waiting already).
    // frameShown: the display was written to and read since the last wait.
    bool next(SDL_Event& event, int timeoutMs, bool frameShown);

private:
    bool mayHoldEvents(int timeoutMs, bool frameShown) const;
    bool look(SDL_Event& event);
    bool sleepOnConnection(int timeoutMs);

    _XDisplay* display_ = nullptr; // when the window is on X
    std::chrono::steady_clock::time_point lastLook_;
    // Handling events may have asked things of the display that SDL left unsent.
    bool flushOwed_ = false;
};

} // namespace platform
