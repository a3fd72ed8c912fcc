#pragma once

#include "engine/DebugOutput.h"

#include <string>
#include <vector>

// Collects the debug output's lines while it lives, then gives the output back.
class CapturedDebugOutput {
public:
    CapturedDebugOutput();
    ~CapturedDebugOutput();
    CapturedDebugOutput(const CapturedDebugOutput&) = delete;
    CapturedDebugOutput& operator=(const CapturedDebugOutput&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& line) const;

private:
    std::vector<std::string> lines_;
    engine::DebugOutput::Sink previous_;
};
