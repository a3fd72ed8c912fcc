#include "platform/sdl/TickGapMeter.h"

#include <algorithm>

namespace platform {

void TickGapMeter::ticked(Clock::time_point at) {
    if (runs_ > 0) {
        worstMs_ = std::max(worstMs_, std::chrono::duration<double, std::milli>(at - last_).count());
    }
    last_ = at;
    ++runs_;
}

} // namespace platform
