/*
 * Turns SDL key codes into names, several keys sharing one.
 */
#include "platform/sdl/KeyNames.h"

namespace platform {

std::optional<std::string> KeyNames::of(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return "back";
    case SDLK_MENU:
    case SDLK_APPLICATION:
        return "menu";
    case SDLK_AC_HOME:
        return "home";
    default:
        break;
    }
    // SDL's codes for letters are their lowercase ASCII values, so the code itself is the name.
    if (key >= SDLK_a && key <= SDLK_z) {
        return std::string(1, static_cast<char>(key));
    }
    return std::nullopt;
}

} // namespace platform
