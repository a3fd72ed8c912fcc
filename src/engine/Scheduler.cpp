/*
 * Runs timers and ticks on one simulated clock that moves only when a caller advances it. Timers
 * sit in a map sorted by due time, so the first entry is the next to run; ticks are only counted,
 * their times being computed from the count. advanceTo() alternates between the two, and both
 * paths drain the main queue after each callback.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

Scheduler::Scheduler(double ticksPerSecond) : ticksPerSecond_(ticksPerSecond) {}

Scheduler::TimerId Scheduler::schedule(double due, double interval, Callback callback, TimerId id) {
    // The growing order number keeps keys unique and breaks ties: two timers due at 100 get (100,
    // 0) and (100, 1) and run in that order.
    timers_.emplace(Key{due, order_++}, Timer{id, interval, std::move(callback)});
    return id;
}

Scheduler::TimerId Scheduler::setTimeout(double delayMs, Callback callback) {
    return schedule(now_ + std::max(0.0, delayMs), 0, std::move(callback), nextId_++);
}

Scheduler::TimerId Scheduler::setInterval(double intervalMs, Callback callback) {
    // At least 1 ms, because an interval of 0 marks a one-shot timer.
    const double interval = std::max(1.0, intervalMs);
    return schedule(now_ + interval, interval, std::move(callback), nextId_++);
}

void Scheduler::clearTimer(TimerId id) {
    std::erase_if(timers_, [id](const auto& entry) { return entry.second.id == id; });
}

bool Scheduler::runNextTimerDueBy(double t) {
    if (queue_.closed() || timers_.empty() || timers_.begin()->first.first > t) {
        return false;
    }
    // Taking the entry out of the map keeps the callback alive while it runs, even if it clears
    // its own timer.
    auto node = timers_.extract(timers_.begin());
    now_ = std::max(now_, node.key().first);
    Timer& timer = node.mapped();
    // The next due time counts from the last due time, not from the clock, so a late run adds no
    // drift.
    if (timer.interval > 0) {
        // Rescheduled before it runs, so the callback can stop its own timer.
        schedule(node.key().first + timer.interval, timer.interval, timer.callback, timer.id);
    }
    timer.callback();
    queue_.drain();
    return true;
}

void Scheduler::runNextTick() {
    queue_.drain();
    const double due = nextTickTime();
    while (runNextTimerDueBy(due)) {
    }
    // A timer or queued task may have closed the queue, in which case the tick is neither counted
    // nor run.
    if (queue_.closed()) {
        return;
    }
    now_ = std::max(now_, due);
    ++ticks_;
    if (onTick_) {
        onTick_();
    }
    queue_.drain();
}

void Scheduler::advanceTo(double t) {
    queue_.drain();
    while (true) {
        const double tickDue = nextTickTime();
        // Timers never run past the next tick. At 24 ticks a second, advancing to 50 runs timers
        // due by 41.67, then tick 1, then timers due by 50.
        if (runNextTimerDueBy(std::min(t, tickDue))) {
            continue;
        }
        if (tickDue > t || queue_.closed()) {
            break;
        }
        runNextTick();
    }
    now_ = std::max(now_, t);
}

double Scheduler::nextDue() const {
    const double tickDue = nextTickTime();
    return timers_.empty() ? tickDue : std::min(tickDue, timers_.begin()->first.first);
}

void Scheduler::skipTicksBefore(double t) {
    // With 24 ticks a second and t = 1010, 1010 / 41.67 floors to 24, so tick 25 is next. The
    // count never goes back.
    const long long due = static_cast<long long>(std::floor(t / tickInterval()));
    ticks_ = std::max(ticks_, due);
}

} // namespace engine
