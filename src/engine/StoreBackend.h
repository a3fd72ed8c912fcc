#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

// Where named local stores live. A store is one JSON object of key -> value.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    // The stored object, or nothing when the store does not exist yet. A store that exists but cannot
    // be read is set aside by the backend (logged) and reported as absent, so the game starts fresh.
    virtual std::optional<nlohmann::json> load(const std::string& name) = 0;
    // Writes the whole store; false when it could not be written (the old copy stays intact).
    virtual bool save(const std::string& name, const nlohmann::json& data) = 0;
};

} // namespace engine
