/*
 * Redirects the debug output to a lambda that appends to lines_, and keeps the replaced sink so
 * the destructor can put it back.
 */
#include "CapturedDebugOutput.h"

#include <algorithm>
#include <utility>

CapturedDebugOutput::CapturedDebugOutput()
    : previous_(engine::DebugOutput::redirect([this](const std::string& line) { lines_.push_back(line); })) {}

CapturedDebugOutput::~CapturedDebugOutput() {
    engine::DebugOutput::redirect(std::move(previous_));
}

bool CapturedDebugOutput::contains(const std::string& line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}
