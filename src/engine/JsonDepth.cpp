/*
 * Measures nesting in two places: over raw text in a single scan that needs no parser, and over a
 * parsed value by recursion that spends one level of the limit per step.
 */
#include "engine/JsonDepth.h"

namespace engine {

bool JsonDepth::textDeeperThan(const std::string& text, int limit) {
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
            // With limit 2, [[1]] reaches depth 2 and passes, while [[[ reaches 3 and ends the
            // scan there.
            if (++depth > limit) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

bool JsonDepth::valueDeeperThan(const nlohmann::json& value, int limit) {
    if (!value.is_structured()) {
        return false;
    }
    // Even an empty object or array counts as a level, so at limit 0 only scalars pass.
    if (limit <= 0) {
        return true;
    }
    for (const auto& child : value) {
        if (valueDeeperThan(child, limit - 1)) {
            return true;
        }
    }
    return false;
}

} // namespace engine
