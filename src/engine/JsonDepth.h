#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// How deep JSON nests: an object or array is one level, each one inside it another. Copying or writing
// a value recurses once per level, so outside values are held to a limit before anything walks them.
class JsonDepth {
public:
    // Counts brackets outside strings, without parsing; a text whose brackets do not match is left
    // for the parser to refuse.
    static bool textDeeperThan(const std::string& text, int limit);
    // Walks no deeper than limit + 1 levels, so it is safe on any value.
    static bool valueDeeperThan(const nlohmann::json& value, int limit);
};

} // namespace engine
