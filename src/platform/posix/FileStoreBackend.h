#pragma once

#include "engine/StoreBackend.h"

#include <cstddef>
#include <filesystem>
#include <set>

namespace platform {

// Each store is one file, <folder>/<name>.json, written compactly and replaced atomically on save.
// Store names are plain file names (letters, digits, '_', '-', '.', not starting with '.', at most
// MAX_NAME_LENGTH long), so no name can reach outside the folder and every file name made from one
// fits the system's limit.
//
// Loading a store, by what its path holds:
// - nothing: the store is absent;
// - a regular file of at most MAX_FILE_BYTES: loaded when it holds a JSON object no deeper than
//   MAX_DEPTH, else broken: kept aside as <name>.json.broken-<N> and the store starts empty;
// - anything that cannot be read or set aside (no permission, a folder, a device, a FIFO, a file too
//   large, a path the system refuses, MAX_BROKEN_COPIES broken copies already): left as it is, and the
//   store is kept in memory only for the rest of the run, which is said once.
// Temp files that a killed run left behind for the store are removed when it is loaded.
// A folder that cannot take files (it is a file, or read-only) is said once at the first save; from
// then on nothing is saved and every store lives in memory.
class FileStoreBackend : public engine::StoreBackend {
public:
    static constexpr std::size_t MAX_NAME_LENGTH = 128;
    static constexpr std::size_t MAX_FILE_BYTES = 32 * 1024 * 1024;
    static constexpr int MAX_BROKEN_COPIES = 100;

    explicit FileStoreBackend(std::filesystem::path folder);

    std::optional<nlohmann::json> load(const std::string& name) override;
    SaveResult save(const std::string& name, const nlohmann::json& data) override;

private:
    std::filesystem::path fileFor(const std::string& name) const;
    void removeStaleTemps(const std::string& name) const;
    std::optional<nlohmann::json> parseOrSetAside(const std::string& name, const std::string& text);
    void setAside(const std::string& name, const std::string& fault);
    void keepInMemory(const std::string& name, const std::string& problem);
    SaveResult write(const std::string& name, const std::string& text);
    SaveResult stopSaving(const std::string& problem);
    void syncFolder() const;

    std::filesystem::path folder_;
    std::set<std::string> inMemoryOnly_;
    bool savingStopped_ = false;
};

} // namespace platform
