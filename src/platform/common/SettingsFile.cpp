/*
 * Loads a release's settings in three steps: it fetches the text of a regular file of bounded
 * size, parses it as JSON, then checks that each required key is present as a string. The first
 * step that fails writes its reason to error and ends the read with nothing, so a caller gets
 * either checked settings or a reason. On success error is left as it was.
 */
#include "platform/common/SettingsFile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {

namespace {
// A key added here becomes mandatory, because faultOf refuses a settings file without it. The
// order decides which fault is named when a file has several.
constexpr std::array KEYS = {
    "store_package_id",
    "apple_app_id",
    "itunes_affiliate_token",
    "app_name_cn",
    "app_name_tw",
    "flurry_api_key_android",
    "manifest_url",
    "walkthrough_url",
    "walkthrough_url_china",
    "sequel_package_id",
    "featured_package_id",
    "wechat_app_id",
    "admob_banner_id",
    "admob_interstitial_id",
    "chartboost_app_id",
    "chartboost_app_signature",
    "chartboost_amazon_app_id",
    "chartboost_amazon_app_signature",
    "inmobi_property_id",
    "baidu_app_id",
};

// The parser's message and position without its "[json.exception...]" heading, and without the
// text it last read, which may be part of a secret.
std::string parserMessage(const nlohmann::json::exception& error) {
    std::string message = error.what();
    if (const auto heading = message.find("] "); heading != std::string::npos) {
        message.erase(0, heading + 2);
    }
    if (const auto lastRead = message.find("; last read: "); lastRead != std::string::npos) {
        // For "invalid literal; last read: 'abc'; expected '}'" the middle part goes and "invalid
        // literal; expected '}'" stays. rfind takes the last match, so the same words earlier in
        // the quoted text are cut too; without a match the cut runs to the end.
        const auto expected = message.rfind("; expected ");
        message.erase(lastRead, expected != std::string::npos && expected > lastRead ? expected - lastRead
                                                                                     : std::string::npos);
    }
    return message;
}

// Only a regular file is read: a FIFO would hold the start up, a device would never end.
std::optional<std::string> textOf(const std::filesystem::path& path, std::string& error) {
    std::error_code code;
    const auto status = std::filesystem::status(path, code);
    if (code) {
        error = "cannot read the settings file " + path.string() + ": " + code.message();
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "cannot read the settings file " + path.string() + ": not a regular file";
        return std::nullopt;
    }
    // When file_size fails it returns the largest uintmax_t, which would pass for a huge file; the
    // !code test leaves that failure to the open below.
    if (std::filesystem::file_size(path, code) > SettingsFile::MAX_BYTES && !code) {
        error = "the settings file " + path.string() + " is larger than " +
                std::to_string(SettingsFile::MAX_BYTES) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    if (!in.is_open() || in.bad()) {
        error = "cannot read the settings file " + path.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return text;
}

// Why the settings are not usable, or nothing when they are.
std::optional<std::string> faultOf(const nlohmann::json& settings) {
    if (!settings.is_object()) {
        return "does not hold a JSON object";
    }
    // Stops at the first fault. type_name() gives the kind of value, such as number, and not the
    // value itself, which keeps secrets out of the message. Keys outside the list are ignored.
    for (const char* key : KEYS) {
        const auto found = settings.find(key);
        if (found == settings.end()) {
            return std::string("lacks the key \"") + key + "\"";
        }
        if (!found->is_string()) {
            return std::string("gives the key \"") + key + "\" as " + found->type_name() + ", not text";
        }
    }
    return std::nullopt;
}
} // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const char* const> SettingsFile::keys() {
    return KEYS;
}

std::optional<nlohmann::json> SettingsFile::read(const std::filesystem::path& path, std::string& error) {
    const auto text = textOf(path, error);
    if (!text) {
        return std::nullopt;
    }
    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& parseError) {
        error = "the settings file " + path.string() + " is not JSON: " + parserMessage(parseError);
        return std::nullopt;
    }
    if (const auto fault = faultOf(settings)) {
        error = "the settings file " + path.string() + " " + *fault;
        return std::nullopt;
    }
    return settings;
}

} // namespace platform
