#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class ExtensionContext;
}

// The native rate prompt: its texts are prepared in the player's language at start-up and the app's
// launch is reported to it once per run. When it shows after a launch is its own decision; the app
// only asks it to show through show(), which this game never calls.
class RateUtil {
public:
    static constexpr const char* EXTENSION_ID = "com.rw.ane.rate";

    static std::string messageTitle;
    static std::string message;
    static std::string rateButtonLabel;
    static std::string remindButtonLabel;
    static std::string cancelButtonLabel;
    // The prompt was shown by show() in this run.
    static bool isAlreadyShow;

    static void init();
    static void onAppActivate();
    // Shows the prompt at once when it was not shown by show() in this run and the current version is
    // not rated; true when it showed.
    static bool show();
    // The state of a freshly loaded app: no texts, nothing shown or reported, the prompt closed.
    static void restoreDefaults();

private:
    static nlohmann::json call(const std::string& operation, const nlohmann::json& args);
    static void chooseTexts();

    static bool isAlreadyOnLaunch;
    static std::shared_ptr<engine::ExtensionContext> prompt;
};
