#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// Reads JSON text received from outside the app. Nesting is limited, so no later walk over the
// value (writing it out, freeing it) can run out of stack.
class JsonText {
public:
    static constexpr int MAX_DEPTH = 64;

    // The object the text holds, or none with the reason. The reason names only the position of a
    // fault, never the text around it, which may carry ids.
    static std::optional<nlohmann::json> parseObject(const std::string& text, std::string& reason);
};
