/*
 * Sends lines to replaceable sinks held in two function-local statics, which are set up on first
 * use; a trace without its own sink falls through to write and so follows the general sink or
 * standard error.
 */
#include "engine/DebugOutput.h"

#include <cstdio>

namespace engine {

namespace {
DebugOutput::Sink& currentSink() {
    static DebugOutput::Sink sink;
    return sink;
}

DebugOutput::Sink& traceSink() {
    static DebugOutput::Sink sink;
    return sink;
}
} // namespace

void DebugOutput::write(const std::string& line) {
    if (currentSink()) {
        currentSink()(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void DebugOutput::trace(const std::string& line) {
    if (traceSink()) {
        traceSink()(line);
        return;
    }
    write(line);
}

// Passing the returned sink back in restores the earlier state.
DebugOutput::Sink DebugOutput::redirect(Sink sink) {
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

DebugOutput::Sink DebugOutput::redirectTraces(Sink sink) {
    Sink previous = std::move(traceSink());
    traceSink() = std::move(sink);
    return previous;
}

} // namespace engine
