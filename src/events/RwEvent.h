#pragma once

#include <nlohmann/json.hpp>
#include <string>

// An event of the app-wide bus: a name and an optional payload (null when there is none).
class RwEvent {
public:
    static constexpr const char* LOAD_MANIFEST_AD_OK = "LOAD_MANIFEST_AD_OK";
    static constexpr const char* SHARE_COMPLETE = "SHARE_COMPLETE";

    explicit RwEvent(std::string type, nlohmann::json params = nullptr, bool bubbles = false,
                     bool cancelable = false);

    std::string type;
    nlohmann::json params;
    bool bubbles;
    bool cancelable;
};
