#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace platform {

// The game's names for the keys it knows: "back", "menu", "home" and the letters a to z.
class KeyNames {
public:
    // Nothing for a key the game has no name for.
    static std::optional<std::string> of(SDL_Keycode key);
};

} // namespace platform
