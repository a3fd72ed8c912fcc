#pragma once

#include <optional>
#include <string>

namespace platform {

// The game's key names for the browser's keys, by KeyboardEvent.key: Escape and a phone's back key
// are "back", the context-menu key "menu", the home key "home", and a letter is itself in lower case.
// Nothing for the other keys: they stay the browser's.
class WebKeyNames {
public:
    static std::optional<std::string> of(const std::string& key);
};

} // namespace platform
