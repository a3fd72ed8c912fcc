#pragma once

#include <string>

// The settings file shipped with the game (ids, names, links, keys), as the platform loaded it.
class ShippedSettings {
public:
    // The setting as text; empty without a platform or when the setting is absent or not a text.
    static std::string text(const std::string& key);
};
