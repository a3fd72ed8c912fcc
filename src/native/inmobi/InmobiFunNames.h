#pragma once

#include "native/AdFunNames.h"

// The more-apps names carry no prefix on this extension.
inline constexpr AdFunNames InmobiFunNames{
    .hideBanner = "inmobiHideBanner",
    .showBannerAbsolute = "inmobiShowBannerAbsolute",
    .showBanner = "inmobiShowBanner",
    .initBanner = "inmobiInitBanner",
    .isMoreAppReady = "isMoreAppReady",
    .showMoreApp = "showMoreApp",
    .cacheMoreApp = "cacheMoreApp",
    .initInterstitial = "inmobiInitInterstitial",
    .isInterstitialReady = "inmobiIsInterstitialReady",
    .showInterstitial = "inmobiShowInterstitial",
    .cacheInterstitial = "inmobiCacheInterstitial",
    .showLogFromNativeSide = "inmobiShowLogFromNativeSide",
    .cacheInterstitialAfterDismissInterstitial = "inmobiCacheInterstitialAfterDismissInterstitial",
};
