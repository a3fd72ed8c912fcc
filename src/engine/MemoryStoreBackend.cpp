/*
 * Holds whole stores in a map by name; saving replaces the earlier copy and loading returns a
 * fresh one, so later changes on either side stay apart.
 */
#include "engine/MemoryStoreBackend.h"

namespace engine {

std::optional<nlohmann::json> MemoryStoreBackend::load(const std::string& name) {
    const auto found = stores_.find(name);
    if (found == stores_.end()) {
        return std::nullopt;
    }
    return found->second;
}

StoreBackend::SaveResult MemoryStoreBackend::save(const std::string& name, const nlohmann::json& data) {
    if (failSaves_) {
        return SaveResult::Failed;
    }
    stores_[name] = data;
    return SaveResult::Written;
}

} // namespace engine
