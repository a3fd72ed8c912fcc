#pragma once

#include <optional>

namespace platform {

// How long the process has existed, from the kernel's record of its start (/proc/self/stat), so the
// time the loader and the libraries took before main() counts too. Resolution: one clock tick
// (usually 10 ms).
class ProcessClock {
public:
    // Nothing when the kernel's records cannot be read.
    static std::optional<double> msSinceStart();
};

} // namespace platform
