#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

// Where named local stores live. A store is one JSON object of key -> value.
class StoreBackend {
public:
    // How deep a store may nest, the store's own object counting as the first level. Deeper values
    // are neither loaded nor saved, so nothing that walks a store can run out of stack.
    static constexpr int MAX_DEPTH = 64;

    enum class SaveResult {
        Written,
        // Not written, on purpose: the backend keeps this store in memory only for the rest of the
        // run (its file is left as it is, or nothing can be saved at all). The reason was logged once.
        KeptInMemory,
        // Could not be written this time; the old copy stays intact. Logged.
        Failed,
    };

    virtual ~StoreBackend() = default;
    // The stored object, or nothing when the store does not exist yet. A store that exists but cannot
    // be used is set aside or left alone by the backend (logged) and reported as absent, so the game
    // starts fresh.
    virtual std::optional<nlohmann::json> load(const std::string& name) = 0;
    // Writes the whole store.
    virtual SaveResult save(const std::string& name, const nlohmann::json& data) = 0;
};

} // namespace engine
