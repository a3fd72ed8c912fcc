#pragma once

#include <string>

// The app's store identities and every store and review link built from them. Ids are
// percent-encoded where they go, so an id from the server cannot change the link around it.
class GameURLs {
public:
    // The App Store id of this app, used on iOS devices (the manifest, the store links).
    static std::string APPLE_APP_ID;
    // The Google Play package id of this app.
    static std::string PLAY_APP_ID;
    static const std::string FACEBOOK_URL;

    // The four link forms, for any app.
    static std::string googlePlayLink(const std::string& packageId, bool secure = true);
    static std::string amazonLink(const std::string& packageId);
    static std::string samsungLink(const std::string& packageId);
    static std::string appStoreLink(const std::string& appleId, bool secure, const std::string& query);

    // This app's pages.
    static std::string getIosAppStoreProductUrl();
    static std::string getGooglePlayProductUrl();
    static std::string getAmazonAppStoreProductUrl();
    static std::string getIosAppStoreReviewUrl();
    static std::string getGooglePlayReviewUrl();
    static std::string getAmazonAppStoreReviewUrl();
    static std::string getSamsungAppStoreReviewUrl();

    // Opens the Facebook home page in a new window.
    static void facebookHandler();
};
