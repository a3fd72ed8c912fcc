#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The analytics facade, all class-wide. Every call first sets the layer up when it is not yet:
// the platform's implementation, the app version, event logging on and a 100-second session
// continuation. The game itself only starts the session, once a run.
class GameFlurry {
public:
    static constexpr int SESSION_CONTINUE_SECONDS = 100;

    static bool inited;

    static void init();
    // Starts the session with the platform's key, then logs "Game started" with the screen's size in
    // pixels.
    static void startSession();
    // Logs "Flurry stoped", ends the session and lets the extension go.
    static void endSession();
    static void logWhenClickFacebook();
    static void logWhenClickTwitter();
    static void logWhenClickWeibo();
    static void logWhenClickWeixin();
    static void logWhenClickRate();
    static void logWhenClickRateLater();
    static void logWhenClickRateCancel();
    static void logWhenClickInstall(const std::string& app);
    static void logWhenClickMoreGames(const std::string& url);

    // Puts the layer back as a freshly loaded app has it: not set up, no implementation chosen.
    static void restoreDefaults();

private:
    static void initIfNeeded();
    static void log(const std::string& event, const nlohmann::ordered_json& params = nullptr);
};
