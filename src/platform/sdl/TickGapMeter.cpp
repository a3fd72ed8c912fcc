#include "platform/sdl/TickGapMeter.h"

#include <algorithm>

namespace platform {

void TickGapMeter::startAt(Clock::time_point at) {
    last_ = at;
    started_ = true;
}

void TickGapMeter::ticked(Clock::time_point at) {
    if (started_) {
        worstMs_ = std::max(worstMs_, std::chrono::duration<double, std::milli>(at - last_).count());
    }
    startAt(at);
    ++runs_;
}

} // namespace platform
