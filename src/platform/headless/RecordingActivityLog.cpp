/*
 * Builds one text line for each recorded act and hands the collected lines over in batches.
 */
#include "platform/headless/RecordingActivityLog.h"

#include "platform/headless/AnswerText.h"

namespace platform {

void RecordingActivityLog::record(const std::string& kind,
                                  const std::vector<nlohmann::ordered_json>& details) {
    std::string line = kind;
    for (const auto& detail : details) {
        line += ' ';
        line += AnswerText::of(detail);
    }
    lines_.push_back(std::move(line));
}

std::vector<std::string> RecordingActivityLog::take() {
    // Swapping with an empty list hands the lines over uncopied and leaves lines_ ready for more.
    std::vector<std::string> taken;
    taken.swap(lines_);
    return taken;
}

} // namespace platform
