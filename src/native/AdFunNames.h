#pragma once

// The native function names of one ad extension; each bridge has one table of them.
struct AdFunNames {
    const char* hideBanner;
    const char* showBannerAbsolute;
    const char* showBanner;
    const char* initBanner;
    const char* isMoreAppReady;
    const char* showMoreApp;
    const char* cacheMoreApp;
    const char* initInterstitial;
    const char* isInterstitialReady;
    const char* showInterstitial;
    const char* cacheInterstitial;
    const char* showLogFromNativeSide;
    const char* cacheInterstitialAfterDismissInterstitial;
};
