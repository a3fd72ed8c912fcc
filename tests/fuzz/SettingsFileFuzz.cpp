// libFuzzer target: any bytes in a settings file are read as an object with every key as text, or
// refused with a reason that quotes none of the file; never a crash, a hang or undefined behaviour.
#include "platform/common/SettingsFile.h"

#include "support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path& file() {
    static const TempFolder folder;
    static const fs::path made = folder.path() / "settings.json";
    return made;
}

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void checkRead(const nlohmann::json& settings) {
    require(settings.is_object());
    for (const char* key : platform::SettingsFile::keys()) {
        require(settings.contains(key) && settings[key].is_string());
    }
}

std::string reasonFor(const std::string& bytes) {
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;
    std::string error;
    return platform::SettingsFile::read(file(), error) ? std::string() : error;
}

// The file's values may be secrets: a reason names the file and the keys, never a value. The same
// object with every text value masked gives the reason's own words; a value found in the real reason
// must be among them.
void checkReason(const std::string& error, const std::string& bytes) {
    require(!error.empty());
    const nlohmann::json parsed = nlohmann::json::parse(bytes, nullptr, false);
    if (!parsed.is_object()) {
        return;
    }
    nlohmann::json masked = parsed;
    for (auto& value : masked) {
        if (value.is_string()) {
            value = "x";
        }
    }
    const std::string ownWords = reasonFor(masked.dump());
    for (const auto& value : parsed) {
        if (value.is_string() && error.find(value.get<std::string>()) != std::string::npos) {
            require(ownWords.find(value.get<std::string>()) != std::string::npos);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;
    std::string error;
    if (const auto settings = platform::SettingsFile::read(file(), error)) {
        checkRead(*settings);
    } else {
        checkReason(error, bytes);
    }
    return 0;
}
