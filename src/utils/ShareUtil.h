#pragma once

#include "events/EventDispatcher.h"

#include <string>

// Every way out of the app into a store or a web page: store pages, more games, the review page, the
// walkthrough behind its rating gate, the sequel prompt, the share dialogs with the share chain, and
// the web share pages. Links are handed to the system; nothing comes back to the app.
class ShareUtil {
public:
    static constexpr const char* YES_SHARE = "yesShare";
    static constexpr int REWARD_DELAY_MS = 6000;
    static constexpr int SHARE_DELAY_MS = 1000;

    struct DialogTexts {
        std::string title;
        std::string message;
    };

    // A share was confirmed in this run.
    static bool isShareShouldGetReward;

    // Wires the share chain: "yesShare" on the app-wide bus runs share_1. Once per run.
    static void init();

    // Store links.
    static void gotoMarket(const std::string& id);
    static void MOREGAMES();
    static void MOREGAMES_LIST();
    static void ALL_GAMES();
    static void more_chartboost_game();
    static void rate();

    // The bar's walkthrough button: the walkthrough, or first the rating gate when the manifest asks.
    static void walkthrough();

    // Shows the sequel prompt unless the player took the sequel once; true when it showed.
    static bool trySequel();
    // The sequel prompt's title and message for the player's language; the promotion prompt uses them too.
    static DialogTexts sequelTexts();

    // The share dialogs; their second button is yesShare.
    static void shareToGetReward();
    static void share_only();
    static void askForHelp();
    static void yesShare();
    static void share_1(const RwEvent& event);
    static void giveShareReward();
    static void delayToGiveShareReward();

    // The web share pages.
    static void share(const std::string& text);
    static void shareOnFacebook(const std::string& text);
    static void shareOnTwitter(const std::string& text);
    static void shareOnWeibo(const std::string& text = "");

    // The state of a freshly loaded app: no share confirmed, the chain unwired, the share extension closed.
    static void restoreDefaults();

private:
    static void openWalkthrough();
    static void onRateGateYes();
    static void onSequelYes();
    static void giveRateReward();
    static void showShareDialog(const std::string& title, const std::string& message, const std::string& no,
                                const std::string& yes);
    static std::string shareLink();
    static std::string webShareProductLink();

    static EventDispatcher::ListenerId yesShareListener;
};
