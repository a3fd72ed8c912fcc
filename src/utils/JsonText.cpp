#include "utils/JsonText.h"

std::optional<nlohmann::json> JsonText::parseObject(const std::string& text, std::string& reason) {
    if (nestedDeeperThanLimit(text)) {
        reason = "nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
        return std::nullopt;
    }
    try {
        nlohmann::json value = nlohmann::json::parse(text);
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

// Counts brackets outside strings; a text whose brackets do not match is left for the parser to refuse.
bool JsonText::nestedDeeperThanLimit(const std::string& text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (escaped) {
            escaped = false;
        } else if (inString) {
            escaped = c == '\\';
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}
