#include "platform/headless/RecordingActivityLog.h"

namespace platform {

void RecordingActivityLog::record(const std::string& kind, const std::vector<nlohmann::json>& details) {
    std::string line = kind;
    for (const auto& detail : details) {
        line += ' ';
        line += detail.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    lines_.push_back(std::move(line));
}

std::vector<std::string> RecordingActivityLog::take() {
    std::vector<std::string> taken;
    taken.swap(lines_);
    return taken;
}

} // namespace platform
