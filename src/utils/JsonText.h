#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>

// Reads JSON text received from outside the app. Nesting is limited, so no later walk over the
// value (writing it out, freeing it) can run out of stack.
class JsonText {
public:
    static constexpr int MAX_DEPTH = 64;
    // The manifest and the promotion list are a few KiB. Parsing runs between ticks, and 4 MiB of small
    // values would hold the game up for a fifth of a second, so a longer download is refused unread.
    static constexpr std::size_t MAX_DOWNLOADED_BYTES = 64 * 1024;

    // Whether a downloaded text is short enough to be parsed; the reason when it is not.
    static bool downloadShortEnough(const std::string& text, std::string& reason);

    // The object the text holds, or none with the reason. The reason names only the position of a
    // fault, never the text around it, which may carry ids.
    static std::optional<nlohmann::json> parseObject(const std::string& text, std::string& reason);
};
