#pragma once

#include "engine/StoreBackend.h"
#include "platform/web/TextStorage.h"

#include <set>
#include <string>

namespace platform {

// The stores in the browser's local storage: each is one compact JSON text under "tessamor/<name>",
// written through on every save; a write the browser refuses leaves the old text in place.
//
// - A storage the page may not use: said once at the first use; the game plays on, every store lives
//   in memory and nothing is saved.
// - A stored text that is not a JSON object, or nests deeper than MAX_DEPTH: moved aside to
//   "tessamor/<name>.broken-<N>", and the store starts empty. One that cannot be moved aside (the
//   storage is full, MAX_BROKEN_COPIES copies are kept already) is left as it is, and that store lives
//   in memory for the rest of the run, which is said once.
// - A save the storage refuses (it is full): logged, and reported as failed.
class StorageStoreBackend : public engine::StoreBackend {
public:
    static constexpr const char* KEY_PREFIX = "tessamor/";
    static constexpr int MAX_BROKEN_COPIES = 100;

    explicit StorageStoreBackend(TextStorage& storage) : storage_(storage) {}

    std::optional<nlohmann::json> load(const std::string& name) override;
    SaveResult save(const std::string& name, const nlohmann::json& data) override;

    static std::string keyFor(const std::string& name) { return KEY_PREFIX + name; }

private:
    bool storageUsable();
    std::optional<nlohmann::json> parseOrSetAside(const std::string& name, const std::string& text);
    void setAside(const std::string& name, const std::string& fault);
    void keepInMemory(const std::string& name, const std::string& problem);

    TextStorage& storage_;
    std::optional<bool> usable_; // not asked yet
    std::set<std::string> inMemoryOnly_;
};

} // namespace platform
