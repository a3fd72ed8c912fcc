#pragma once

#include <chrono>

namespace platform {

// The longest real time between two runs of the game's tick, or between the start and the first run:
// what shows that nothing the loop does between ticks (a download's outcome, a decode, a save, a frame)
// holds the game up. Ticks the loop runs together, after a late wake, count as one run.
class TickGapMeter {
public:
    using Clock = std::chrono::steady_clock;

    void startAt(Clock::time_point at);
    void ticked(Clock::time_point at);
    double worstMs() const { return worstMs_; }
    // When the worst gap ended, in ms from the start.
    double worstEndedMs() const { return worstEndedMs_; }
    long long runs() const { return runs_; }

private:
    Clock::time_point start_;
    Clock::time_point last_;
    bool started_ = false;
    double worstEndedMs_ = 0;
    double worstMs_ = 0;
    long long runs_ = 0;
};

} // namespace platform
