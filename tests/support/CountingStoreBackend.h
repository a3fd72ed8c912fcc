#pragma once

#include "engine/MemoryStoreBackend.h"

#include <map>
#include <string>

// A memory "disk" that counts the writes of each store and can be made to throw on writes.
class CountingStoreBackend : public engine::MemoryStoreBackend {
public:
    SaveResult save(const std::string& name, const nlohmann::json& data) override;

    int saves(const std::string& name) const;
    // While set, every save throws, as a broken platform store would.
    void throwOnSave(bool fail) { throwOnSave_ = fail; }

private:
    std::map<std::string, int> saves_;
    bool throwOnSave_ = false;
};
