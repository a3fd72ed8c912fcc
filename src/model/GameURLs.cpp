/*
 * Builds store and review links as plain strings from the two app ids, and opens the Facebook
 * page. The functions for this app pass its id to the general link forms, except the iOS review
 * link, which is put together on its own. Ids are read at each call, so a link reflects the value
 * held at that moment.
 */
#include "model/GameURLs.h"

#include "model/LibConsts.h"
#include "utils/ShippedSettings.h"
#include "utils/UriComponent.h"
#include "utils/UrlOpener.h"

// Both ids start empty, and a link built before they are assigned simply has an empty id in it.
std::string GameURLs::APPLE_APP_ID;
std::string GameURLs::PLAY_APP_ID;
const std::string GameURLs::FACEBOOK_URL = "https://www.facebook.com/";

namespace {
const std::string APP_STORE_HOST = "itunes.apple.com";
} // namespace

std::string GameURLs::googlePlayLink(const std::string& packageId, bool secure) {
    return std::string(secure ? "https" : "http") +
           "://play.google.com/store/apps/details?id=" + UriComponent::encode(packageId);
}

std::string GameURLs::amazonLink(const std::string& packageId) {
    return "http://www.amazon.com/gp/mas/dl/android?p=" + UriComponent::encode(packageId);
}

std::string GameURLs::samsungLink(const std::string& packageId) {
    return "samsungapps://ProductDetail/" + UriComponent::encode(packageId);
}

std::string GameURLs::appStoreLink(const std::string& appleId, bool secure, const std::string& query) {
    // Only the id is encoded. The query is appended as given, so callers pass it already encoded
    // and without the question mark.
    return std::string(secure ? "https" : "http") + "://" + APP_STORE_HOST + "/app/id" +
           UriComponent::encode(appleId) + "?" + query;
}

std::string GameURLs::getIosAppStoreProductUrl() {
    return appStoreLink(APPLE_APP_ID, false, "mt=8");
}

std::string GameURLs::getGooglePlayProductUrl() {
    return googlePlayLink(PLAY_APP_ID);
}

std::string GameURLs::getAmazonAppStoreProductUrl() {
    // Amazon and Samsung links use the same package id as Google Play.
    return amazonLink(PLAY_APP_ID);
}

// iOS 7 dropped the reviews page of the older App Store app; its product page takes the reviews.
std::string GameURLs::getIosAppStoreReviewUrl() {
    const std::string id = UriComponent::encode(APPLE_APP_ID);
    if (LibConsts::isIOS7) {
        return "itms-apps://" + APP_STORE_HOST + "/app/id" + id +
               "?at=" + UriComponent::encode(ShippedSettings::text("itunes_affiliate_token"));
    }
    return "itms-apps://" + APP_STORE_HOST +
           "/WebObjects/MZStore.woa/wa/"
           "viewContentsUserReviews?onlyLatestVersion=false&type=Purple+Software&id=" +
           id;
}

std::string GameURLs::getGooglePlayReviewUrl() {
    // The base link already carries its id after a question mark, so a further parameter joins
    // with an ampersand.
    return googlePlayLink(PLAY_APP_ID) + "&reviewId=0";
}

std::string GameURLs::getAmazonAppStoreReviewUrl() {
    return amazonLink(PLAY_APP_ID);
}

std::string GameURLs::getSamsungAppStoreReviewUrl() {
    return samsungLink(PLAY_APP_ID);
}

void GameURLs::facebookHandler() {
    UrlOpener::open(FACEBOOK_URL, UrlOpener::NEW_WINDOW);
}
