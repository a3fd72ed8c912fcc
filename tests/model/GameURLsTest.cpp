/*
 * Checks the store links that GameURLs builds, character for character. Each row of a table names
 * a link function and the text it must give; the fixture puts fixed app ids and an affiliate token
 * in place, and one parameterized test calls the function and compares. A separate test covers the
 * handler that opens a page through the system.
 */
#include "model/GameURLs.h"

#include "model/LibConsts.h"

#include "support/TestPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using ::testing::ElementsAre;

// A std::function lets a row hold either a plain GameURLs function or a lambda that fixes its
// arguments.
struct LinkCase {
    const char* name;
    std::function<std::string()> build;
    std::string link;
    bool iOS7 = false;
};

class GameURLsTest : public ::testing::TestWithParam<LinkCase> {
protected:
    // The ids are static members of GameURLs and outlive a test, so the destructor clears them
    // again. The test platform is a member and already exists when this body fills its settings.
    GameURLsTest() {
        GameURLs::APPLE_APP_ID = "123456789";
        GameURLs::PLAY_APP_ID = "com.example.rooms";
        test.platform.settings = {{"itunes_affiliate_token", "ab12CD"}};
    }
    ~GameURLsTest() override {
        GameURLs::APPLE_APP_ID.clear();
        GameURLs::PLAY_APP_ID.clear();
    }

    TestPlatform test;
};

TEST_P(GameURLsTest, BuildsTheExactLink) {
    // Set for every row, not just for the iOS 7 one, so that a true left by an earlier row cannot
    // change the next link.
    LibConsts::isIOS7 = GetParam().iOS7;
    EXPECT_EQ(GetParam().build(), GetParam().link);
}

// The last two rows pin the escaping of ids: "a&b#c" becomes "a%26b%23c", so it neither ends the
// parameter nor starts a fragment, and "../x?y" becomes "..%2Fx%3Fy", which stays one path
// segment. The closing lambda names each case by its first field, which must therefore be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Links, GameURLsTest,
    ::testing::Values(
        LinkCase{"AppStoreProduct", GameURLs::getIosAppStoreProductUrl,
                 "http://itunes.apple.com/app/id123456789?mt=8"},
        LinkCase{"GooglePlayProduct", GameURLs::getGooglePlayProductUrl,
                 "https://play.google.com/store/apps/details?id=com.example.rooms"},
        LinkCase{"AmazonProduct", GameURLs::getAmazonAppStoreProductUrl,
                 "http://www.amazon.com/gp/mas/dl/android?p=com.example.rooms"},
        LinkCase{"AppStoreReviewOnIOS7", GameURLs::getIosAppStoreReviewUrl,
                 "itms-apps://itunes.apple.com/app/id123456789?at=ab12CD", true},
        LinkCase{"AppStoreReviewBelowiOS7", GameURLs::getIosAppStoreReviewUrl,
                 "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/"
                 "viewContentsUserReviews?onlyLatestVersion=false&type=Purple+Software&id=123456789"},
        LinkCase{"GooglePlayReview", GameURLs::getGooglePlayReviewUrl,
                 "https://play.google.com/store/apps/details?id=com.example.rooms&reviewId=0"},
        LinkCase{"AmazonReviewIsTheProductPage", GameURLs::getAmazonAppStoreReviewUrl,
                 "http://www.amazon.com/gp/mas/dl/android?p=com.example.rooms"},
        LinkCase{"SamsungReview", GameURLs::getSamsungAppStoreReviewUrl,
                 "samsungapps://ProductDetail/com.example.rooms"},
        LinkCase{"GooglePlayOverHttp", [] { return GameURLs::googlePlayLink("com.other", false); },
                 "http://play.google.com/store/apps/details?id=com.other"},
        LinkCase{"AnIdIsAQueryValue", [] { return GameURLs::googlePlayLink("a&b#c"); },
                 "https://play.google.com/store/apps/details?id=a%26b%23c"},
        LinkCase{"AnIdIsAPathSegment", [] { return GameURLs::samsungLink("../x?y"); },
                 "samsungapps://ProductDetail/..%2Fx%3Fy"}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST(GameURLs, TheFacebookPageOpensInANewWindow) {
    TestPlatform test;
    GameURLs::facebookHandler();
    EXPECT_THAT(test.system.openedUrls, ElementsAre("https://www.facebook.com/"));
    EXPECT_THAT(test.system.openedWindows, ElementsAre("_blank"));
}

} // namespace
