#pragma once

#include <functional>
#include <string>

namespace engine {

// The platform's debug output: standard error, one line per call. Tests may capture it.
class DebugOutput {
public:
    using Sink = std::function<void(const std::string& line)>;

    static void write(const std::string& line);
    // Replaces the sink; an empty sink restores standard error. Returns the previous sink.
    static Sink redirect(Sink sink);
};

} // namespace engine
