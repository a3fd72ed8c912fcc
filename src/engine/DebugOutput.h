#pragma once

#include <functional>
#include <string>

namespace engine {

// The platform's debug output, one line per call. Error lines say that something failed; trace lines
// follow what the app does. Both go to standard error unless redirected: a sink takes every line,
// and a trace sink, while one is set, takes the trace lines instead. Tests may capture them.
class DebugOutput {
public:
    using Sink = std::function<void(const std::string& line)>;

    // An error line.
    static void write(const std::string& line);
    // A trace line.
    static void trace(const std::string& line);
    // Replaces the sink of every line; an empty sink restores standard error. Returns the previous sink.
    static Sink redirect(Sink sink);
    // Replaces the sink of trace lines; an empty one sends them with the others. Returns the previous one.
    static Sink redirectTraces(Sink sink);
};

} // namespace engine
