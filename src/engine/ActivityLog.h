#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// Every outward act of the app (sound, link, request, advert, analytics, dialog, exit) is reported
// here. The headless runner keeps them for its `events` command; the desktop ignores them.
class ActivityLog {
public:
    virtual ~ActivityLog() = default;
    virtual void record(const std::string& kind, const std::vector<nlohmann::json>& details) = 0;
};

} // namespace engine
