#pragma once

#include "engine/StoreBackend.h"

#include <map>

namespace engine {

// Stores kept in memory only: for tests and for headless runs without a data folder.
class MemoryStoreBackend : public StoreBackend {
public:
    std::optional<nlohmann::json> load(const std::string& name) override;
    SaveResult save(const std::string& name, const nlohmann::json& data) override;
    // While set, every save fails and keeps the old copy, as on a full disk.
    void failSaves(bool fail) { failSaves_ = fail; }

private:
    std::map<std::string, nlohmann::json> stores_;
    bool failSaves_ = false;
};

} // namespace engine
