#pragma once

#include <string>

// The app's store identities, written by the game at start.
class GameURLs {
public:
    // The App Store id of this app, used on iOS devices (the manifest, the store links).
    static std::string APPLE_APP_ID;
    // The Google Play package id of this app.
    static std::string PLAY_APP_ID;
};
