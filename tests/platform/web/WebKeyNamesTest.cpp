/*
 * Checks which of the browser's key names reach the game and under what name; an empty result
 * means the game does not take the key.
 */
#include "platform/web/WebKeyNames.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WebKeyNames, NamesTheGamesKeysAndLeavesTheRestToTheBrowser) {
    // Single letters are lower-cased, so Q gives q, while longer names must match exactly: escape
    // is not Escape.
    const struct {
        const char* key;
        std::optional<std::string> name;
    } cases[] = {
        {"Escape", "back"},
        {"GoBack", "back"},
        {"BrowserBack", "back"},
        {"ContextMenu", "menu"},
        {"GoHome", "home"},
        {"BrowserHome", "home"},
        {"a", "a"},
        {"z", "z"},
        {"Q", "q"},
        {"F5", std::nullopt},
        {"Enter", std::nullopt},
        {"1", std::nullopt},
        {"é", std::nullopt},
        {"", std::nullopt},
        {"ab", std::nullopt},
        {"escape", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebKeyNames::of(c.key), c.name) << c.key;
    }
}

} // namespace
} // namespace platform
