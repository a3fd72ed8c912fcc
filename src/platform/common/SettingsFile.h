#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>

namespace platform {

// The settings file of a release: one JSON object holding every key the game reads, each as text.
// A file that breaks any of that is refused as a whole, so a release cannot start with an id
// silently empty. Reasons never quote the file's values: some of them are secrets.
class SettingsFile {
public:
    // Settings are a few hundred bytes; anything far larger is not a settings file.
    static constexpr std::uintmax_t MAX_BYTES = 1 << 20;

    static std::span<const char* const> keys();
    // The settings, or nothing with the reason in error.
    static std::optional<nlohmann::json> read(const std::filesystem::path& path, std::string& error);
};

} // namespace platform
