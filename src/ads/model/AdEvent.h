/*
 * Spells each ad report's type text once, so that senders and listeners can share a constant, and
 * gathers the constants in a table that isName searches. The names form a grid: three subjects
 * (banner, interstitial, more-app) by five outcomes (dismiss, failed receive, leave application,
 * present, receive). The constructor does not consult the table, so a caller with a text from
 * elsewhere has to ask isName first.
 */
#pragma once

#include "events/RwEvent.h"

#include <array>
#include <string>

// What an ad network reports, under the same fifteen names on every network; the event's params
// carry its free data.
class AdEvent : public RwEvent {
public:
    static constexpr const char* onBannerDismiss = "onBannerDismiss";
    static constexpr const char* onBannerFailedReceive = "onBannerFailedReceive";
    static constexpr const char* onBannerLeaveApplication = "onBannerLeaveApplication";
    static constexpr const char* onBannerPresent = "onBannerPresent";
    static constexpr const char* onBannerReceive = "onBannerReceive";
    static constexpr const char* onInterstitialDismiss = "onInterstitialDismiss";
    static constexpr const char* onInterstitialFailedReceive = "onInterstitialFailedReceive";
    static constexpr const char* onInterstitialLeaveApplication = "onInterstitialLeaveApplication";
    static constexpr const char* onInterstitialPresent = "onInterstitialPresent";
    static constexpr const char* onInterstitialReceive = "onInterstitialReceive";
    static constexpr const char* onMoreAppDismiss = "onMoreAppDismiss";
    static constexpr const char* onMoreAppFailedReceive = "onMoreAppFailedReceive";
    static constexpr const char* onMoreAppLeaveApplication = "onMoreAppLeaveApplication";
    static constexpr const char* onMoreAppPresent = "onMoreAppPresent";
    static constexpr const char* onMoreAppReceive = "onMoreAppReceive";

    // A new constant needs a row here and a larger size. A size above the number of rows would
    // leave null pointers at the end, which isName must not compare with a string.
    static constexpr std::array<const char*, 15> NAMES = {onBannerDismiss,
                                                          onBannerFailedReceive,
                                                          onBannerLeaveApplication,
                                                          onBannerPresent,
                                                          onBannerReceive,
                                                          onInterstitialDismiss,
                                                          onInterstitialFailedReceive,
                                                          onInterstitialLeaveApplication,
                                                          onInterstitialPresent,
                                                          onInterstitialReceive,
                                                          onMoreAppDismiss,
                                                          onMoreAppFailedReceive,
                                                          onMoreAppLeaveApplication,
                                                          onMoreAppPresent,
                                                          onMoreAppReceive};

    // Without data the event carries a JSON null.
    explicit AdEvent(std::string type, nlohmann::json data = nullptr);

    // True only for an exact match: "onBannerReceive" passes, "onbannerreceive" does not.
    static bool isName(const std::string& type);
};
