#pragma once

#include "engine/StoreBackend.h"

#include <filesystem>

namespace platform {

// Each store is one file, <folder>/<name>.json, replaced atomically on save. Store names are plain
// file names (letters, digits, '_', '-', '.', not starting with '.'), so no name can reach outside
// the folder. A file that does not hold a JSON object is kept aside as <name>.json.broken-<N>.
class FileStoreBackend : public engine::StoreBackend {
public:
    explicit FileStoreBackend(std::filesystem::path folder);

    std::optional<nlohmann::json> load(const std::string& name) override;
    bool save(const std::string& name, const nlohmann::json& data) override;

private:
    std::filesystem::path fileFor(const std::string& name) const;
    bool ensureFolder() const;
    std::optional<std::filesystem::path> writeTemp(const std::string& name, const std::string& text) const;
    void syncFolder() const;

    std::filesystem::path folder_;
};

} // namespace platform
