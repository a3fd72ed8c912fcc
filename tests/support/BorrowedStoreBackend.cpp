/*
 * Forwards each load and save unchanged to the borrowed backend and hands its result straight
 * back.
 */
#include "support/BorrowedStoreBackend.h"

std::optional<nlohmann::json> BorrowedStoreBackend::load(const std::string& name) {
    return disk_.load(name);
}

engine::StoreBackend::SaveResult BorrowedStoreBackend::save(const std::string& name,
                                                            const nlohmann::json& data) {
    return disk_.save(name, data);
}
