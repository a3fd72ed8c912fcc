#pragma once

#include <string>

namespace platform {

// How one request ended: the body when complete, otherwise the reason.
struct TransferResult {
    enum class Outcome { Complete, IoError, SecurityError };
    Outcome outcome;
    std::string text;
};

} // namespace platform
