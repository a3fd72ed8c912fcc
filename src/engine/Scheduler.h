#pragma once

#include "engine/MainQueue.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace engine {

// The clock, the timers and the tick, in one order of time.
//
// Time is milliseconds since start. Tick n falls due at n * 1000 / ticksPerSecond. Advancing the
// clock runs, in time order, every timer and tick that falls due; at the same moment timers run
// first, in the order they were scheduled. After each timer and each tick the main queue is drained
// (input, finished downloads, native events, dialog answers), so all of it runs between ticks. Once the
// queue is closed (the app exited) no timer or tick runs any more.
class Scheduler {
public:
    using TimerId = std::uint64_t;
    using Callback = std::function<void()>;

    explicit Scheduler(double ticksPerSecond = 24);

    double now() const { return now_; }
    // Whole milliseconds since start, as the platform's clock reports them.
    long long timer() const { return static_cast<long long>(now_); }
    double tickInterval() const { return 1000.0 / ticksPerSecond_; }
    long long ticksRun() const { return ticks_; }

    TimerId setTimeout(double delayMs, Callback callback);
    TimerId setInterval(double intervalMs, Callback callback);
    void clearTimer(TimerId id);
    std::size_t timersPending() const { return timers_.size(); }

    void setTickHandler(Callback onTick) { onTick_ = std::move(onTick); }
    MainQueue& queue() { return queue_; }

    // Runs everything due up to and including time t, then sets the clock to t.
    void advanceTo(double t);
    // Runs the next tick and everything due before it.
    void runNextTick();
    double nextTickTime() const { return (ticks_ + 1) * tickInterval(); }
    // The earliest moment something falls due.
    double nextDue() const;
    // Skips ticks that are long overdue (a stalled window) so the game does not race to catch up.
    void skipTicksBefore(double t);

private:
    struct Timer {
        TimerId id;
        double interval; // 0 for one-shot
        Callback callback;
    };
    using Key = std::pair<double, std::uint64_t>; // due time, scheduling order

    TimerId schedule(double due, double interval, Callback callback, TimerId id);
    bool runNextTimerDueBy(double t);

    double ticksPerSecond_;
    double now_ = 0;
    long long ticks_ = 0;
    std::uint64_t order_ = 0;
    TimerId nextId_ = 1;
    std::map<Key, Timer> timers_;
    Callback onTick_;
    MainQueue queue_;
};

} // namespace engine
