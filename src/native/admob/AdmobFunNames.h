/*
 * Supplies the native function names that AdBridge calls for AdMob.
 */
#pragma once

#include "native/AdFunNames.h"

/* Static storage lets AdBridge keep a reference to this table. Designated initialisers must follow
   the field order of AdFunNames, and a field left out would be null. */
inline constexpr AdFunNames AdmobFunNames{
    .hideBanner = "admobHideBanner",
    .showBannerAbsolute = "admobShowBannerAbsolute",
    .showBanner = "admobShowBanner",
    .initBanner = "admobInitBanner",
    .isMoreAppReady = "admobIsMoreAppReady",
    .showMoreApp = "admobShowMoreApp",
    .cacheMoreApp = "admobCacheMoreApp",
    .initInterstitial = "admobInitInterstitial",
    .isInterstitialReady = "admobIsInterstitialReady",
    .showInterstitial = "admobShowInterstitial",
    .cacheInterstitial = "admobCacheInterstitial",
    .showLogFromNativeSide = "admobShowLogFromNativeSide",
    .cacheInterstitialAfterDismissInterstitial = "admobSetCacheInterstitialAfterDismissInterstitial",
};
