/*
 * Looks up SDL key codes and compares the name given, or the lack of one.
 */
#include "platform/sdl/KeyNames.h"

#include <gtest/gtest.h>

namespace {

using platform::KeyNames;

struct KeyCase {
    SDL_Keycode key;
    std::optional<std::string> name;
};

class KeyNamesTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyNamesTest, NamesTheKeysTheGameKnows) {
    EXPECT_EQ(KeyNames::of(GetParam().key), GetParam().name);
}

// Two codes may share a name, as Escape and AC_BACK do. SDLK_HOME, the key that moves a cursor, is
// not SDLK_AC_HOME and has to give nullopt, which differs from an empty name.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyNamesTest,
    ::testing::Values(KeyCase{SDLK_ESCAPE, "back"}, KeyCase{SDLK_AC_BACK, "back"}, KeyCase{SDLK_MENU, "menu"},
                      KeyCase{SDLK_APPLICATION, "menu"}, KeyCase{SDLK_AC_HOME, "home"}, KeyCase{SDLK_a, "a"},
                      KeyCase{SDLK_m, "m"}, KeyCase{SDLK_z, "z"}, KeyCase{SDLK_BACKSPACE, std::nullopt},
                      KeyCase{SDLK_HOME, std::nullopt}, KeyCase{SDLK_F11, std::nullopt},
                      KeyCase{SDLK_0, std::nullopt}, KeyCase{SDLK_BACKQUOTE, std::nullopt},
                      KeyCase{SDLK_LEFTBRACKET, std::nullopt}, KeyCase{SDLK_RETURN, std::nullopt}));

} // namespace
