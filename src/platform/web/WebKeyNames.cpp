/*
 * Looks the browser's key string up in a fixed table first, then tests for a single ASCII letter,
 * and gives an empty optional for the rest.
 */
#include "platform/web/WebKeyNames.h"

#include <map>

namespace platform {

std::optional<std::string> WebKeyNames::of(const std::string& key) {
    static const std::map<std::string, std::string> named = {
        {"Escape", "back"},      {"GoBack", "back"}, {"BrowserBack", "back"},
        {"ContextMenu", "menu"}, {"GoHome", "home"}, {"BrowserHome", "home"},
    };
    if (const auto found = named.find(key); found != named.end()) {
        return found->second;
    }
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') {
        return key;
    }
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') {
        // For "Q", 'Q' - 'A' is 16, and 16 past 'a' is "q".
        return std::string(1, static_cast<char>(key[0] - 'A' + 'a'));
    }
    return std::nullopt;
}

} // namespace platform
