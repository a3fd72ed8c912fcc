#pragma once

#include "engine/ActivityLog.h"

namespace engine {

// Where nobody keeps the record of outward acts (the desktop).
class SilentActivityLog : public ActivityLog {
public:
    void record(const std::string& kind, const std::vector<nlohmann::ordered_json>& details) override;
};

} // namespace engine
