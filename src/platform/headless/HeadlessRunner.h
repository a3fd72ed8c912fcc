#pragma once

#include "platform/common/RunOptions.h"

namespace platform {

// The window-less run: the real game on a virtual clock, driven by automation commands.
class HeadlessRunner {
public:
    // Returns the process exit code.
    static int run(const RunOptions& options);
};

} // namespace platform
