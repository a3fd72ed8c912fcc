#pragma once

#include <functional>
#include <string>

// The quit dialog and a two-button dialog, over the native alert dialog.
class AneUtil {
public:
    using Callback = std::function<void()>;

    static constexpr const char* QUIT_TITLE = "Quit Game";
    static constexpr const char* QUIT_MESSAGE = "Are you sure you want quit the game?";
    static constexpr const char* MORE_GAMES = "More Games";
    static constexpr const char* YES = "Yes";
    static constexpr const char* NO = "No";

    // "More Games" opens the more-games target and the app stays; "Yes" ends the app at once, with
    // nothing more saved, since every store was written when it changed; "No" leaves the game as it is.
    static void exitGame();
    // The buttons are the fourth argument, then the third; their callbacks the sixth, then the fifth.
    // Either callback may be empty.
    static void showDialog(const std::string& title, const std::string& message, const std::string& third,
                           const std::string& fourth, Callback fifth = nullptr, Callback sixth = nullptr);
};
