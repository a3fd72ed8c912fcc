#pragma once

#include "engine/StoreBackend.h"

// Hands every load and save to a backend kept by someone else, so the "disk" can outlive the run of
// the game that owns this: a second run on the same disk is a restart of the app.
class BorrowedStoreBackend : public engine::StoreBackend {
public:
    explicit BorrowedStoreBackend(engine::StoreBackend& disk) : disk_(disk) {}
    std::optional<nlohmann::json> load(const std::string& name) override;
    SaveResult save(const std::string& name, const nlohmann::json& data) override;

private:
    engine::StoreBackend& disk_;
};
