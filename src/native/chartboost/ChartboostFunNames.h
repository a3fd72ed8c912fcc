/*
 * Holds the names by which the Chartboost bridge calls its functions: the set shared through
 * AdFunNames, plus three more.
 */
#pragma once

#include "native/AdFunNames.h"

// Each name is the function's own; the last three are Chartboost's alone.
struct ChartboostFunNamesTable : AdFunNames {
    // This field and the two after it are filled by position, so their order must match the last
    // three strings below.
    const char* setAnimationsOff;
    const char* displayLoadingViewForMoreApps;
    const char* cacheMoreAppsAfterDismissMoreApps;
};

// The inner braces fill the AdFunNames base by field name; the strings after them go to the
// derived fields in order.
inline constexpr ChartboostFunNamesTable ChartboostFunNames{
    {
        .hideBanner = "hideBanner",
        .showBannerAbsolute = "showBannerAbsolute",
        .showBanner = "showBanner",
        .initBanner = "initBanner",
        .isMoreAppReady = "isMoreAppReady",
        .showMoreApp = "showMoreApp",
        .cacheMoreApp = "cacheMoreApp",
        .initInterstitial = "initInterstitial",
        .isInterstitialReady = "isInterstitialReady",
        .showInterstitial = "showInterstitial",
        .cacheInterstitial = "cacheInterstitial",
        .showLogFromNativeSide = "showLogFromNativeSide",
        .cacheInterstitialAfterDismissInterstitial = "cacheInterstitialAfterDismissInterstitial",
    },
    "setAnimationsOff",
    "displayLoadingViewForMoreApps",
    "cacheMoreAppsAfterDismissMoreApps",
};
