#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// Work handed to the main thread by other threads (finished downloads) or by the platform (native
// status events, dialog answers). Drained between ticks, in arrival order. The lock only guards the
// hand-over; the work itself always runs on the main thread.
class MainQueue {
public:
    void post(std::function<void()> work);
    // Runs everything posted so far; work posted meanwhile waits for the next drain.
    void drain();
    bool empty() const;
    // The app has ended: work still waiting is dropped, and so is any posted later, even by the work
    // that closed it. The scheduler runs nothing more either.
    void close();
    bool closed() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> work_;
    bool closed_ = false;
};

} // namespace engine
