#pragma once

#include <string>

// The app's store identities, written by the game at start.
class GameURLs {
public:
    // The Google Play package id of this app.
    static std::string PLAY_APP_ID;
};
