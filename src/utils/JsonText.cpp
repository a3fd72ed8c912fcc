/*
 * Checks the length and nesting of JSON text from outside and turns it into an object, or into a
 * reason when it is refused.
 */
#include "utils/JsonText.h"

#include "engine/JsonDepth.h"

bool JsonText::downloadShortEnough(const std::string& text, std::string& reason) {
    // The bound itself still passes: 65536 bytes are accepted, 65537 are refused.
    if (text.size() <= MAX_DOWNLOADED_BYTES) {
        return true;
    }
    reason = "a download of " + std::to_string(text.size()) + " bytes is over the bound of " +
             std::to_string(MAX_DOWNLOADED_BYTES);
    return false;
}

std::optional<nlohmann::json> JsonText::parseObject(const std::string& text, std::string& reason) {
    // Measured on the raw text, so a value nested too deep is never built.
    if (engine::JsonDepth::textDeeperThan(text, MAX_DEPTH)) {
        reason = "nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
        return std::nullopt;
    }
    try {
        nlohmann::json value = nlohmann::json::parse(text);
        // Valid JSON such as [1] or 3 parses without error but is refused here.
        if (value.is_object()) {
            return value;
        }
        reason = "not a JSON object";
    } catch (const nlohmann::json::parse_error& error) {
        reason =
            "not JSON: parse error " + std::to_string(error.id) + " at byte " + std::to_string(error.byte);
    } catch (const nlohmann::json::exception& error) {
        // A number too large for any type is refused this way, not as a parse error.
        reason = "not JSON: error " + std::to_string(error.id);
    }
    return std::nullopt;
}
