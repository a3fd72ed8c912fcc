#pragma once

#include "platform/common/RunOptions.h"

namespace platform {

// The desktop run: the game in a window, with sound, links and the native alert as an overlay.
class SdlRunner {
public:
    // Returns the process exit code.
    static int run(const RunOptions& options);
};

} // namespace platform
