/*
 * Tallies saves by store name in front of the memory backend, which does the storing.
 */
#include "CountingStoreBackend.h"

#include <stdexcept>

engine::StoreBackend::SaveResult CountingStoreBackend::save(const std::string& name,
                                                            const nlohmann::json& data) {
    // Counted before the throw, so a save that fails counts as well.
    ++saves_[name];
    if (throwOnSave_) {
        throw std::runtime_error("disk unavailable");
    }
    return MemoryStoreBackend::save(name, data);
}

int CountingStoreBackend::saves(const std::string& name) const {
    const auto found = saves_.find(name);
    return found == saves_.end() ? 0 : found->second;
}
