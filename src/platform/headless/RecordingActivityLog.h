#pragma once

#include "engine/ActivityLog.h"

#include <string>
#include <vector>

namespace platform {

// Keeps every outward act as one line: its kind, then each detail as JSON.
class RecordingActivityLog : public engine::ActivityLog {
public:
    void record(const std::string& kind, const std::vector<nlohmann::ordered_json>& details) override;
    // The lines since the last take, oldest first; the list is emptied.
    std::vector<std::string> take();
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

} // namespace platform
