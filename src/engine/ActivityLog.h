#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// Every outward act of the app (sound, link, request, advert, analytics, dialog, exit) is reported
// here. The headless runner keeps them for its `events` command; the desktop ignores them. Details
// keep their keys in the order written, so a record reads as its sender wrote it.
class ActivityLog {
public:
    virtual ~ActivityLog() = default;
    virtual void record(const std::string& kind, const std::vector<nlohmann::ordered_json>& details) = 0;
};

} // namespace engine
