#include "platform/sdl/ProcessClock.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace platform {

namespace {

// Field 22 of /proc/self/stat: clock ticks from boot to the process's start. The name in field 2
// may hold spaces, so fields are counted from its closing parenthesis.
std::optional<long long> startTicks() {
    std::ifstream in("/proc/self/stat");
    std::string stat;
    std::getline(in, stat);
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    for (int number = 3; number < 22 && fields >> field; ++number) {
    }
    long long ticks = 0;
    return fields >> ticks ? std::optional<long long>(ticks) : std::nullopt;
}

} // namespace

std::optional<double> ProcessClock::msSinceStart() {
    const auto ticks = startTicks();
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec sinceBoot{};
    if (!ticks || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0) {
        return std::nullopt;
    }
    const double nowMs = sinceBoot.tv_sec * 1000.0 + sinceBoot.tv_nsec / 1.0e6;
    return nowMs - static_cast<double>(*ticks) * 1000.0 / static_cast<double>(ticksPerSecond);
}

} // namespace platform
