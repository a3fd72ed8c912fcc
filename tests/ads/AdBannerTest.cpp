/*
 * Runs AdIosUtil in a simulated app and checks which calls reach each network's native extension,
 * with what size and id. A test changes the manifest first, then calls start(), and only then asks
 * for adverts, because the advert lists are built from the manifest at the start. The host keeps
 * the calls as text until a test takes them, so taking them early drops the set-up calls before
 * the step that matters. Statuses sent through the same host play the network's answers.
 */
#include "ads/AdBase.h"
#include "ads/AdIosUtil.h"
#include "ads/model/AdManifest.h"

#include "support/AdWorld.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::string ADMOB = "com.rw.ane.ad.admob";
const std::string INMOBI = "com.rw.ane.ad.inmobi";
const std::string BAIDU = "com.rw.ane.ad.baidu";
// These ids must match the ones in the manifest that AdWorld supplies, since the expected calls
// are spelled out with them.
const std::string ADMOB_BANNER = "ca-app-pub-0000000000000000/0000000001";
const std::string ADMOB_INTERSTITIAL = "ca-app-pub-0000000000000000/0000000002";
const std::string INMOBI_ID = "00000000000000000000000000000001";

AdIosUtil& ads() {
    return AdIosUtil::getInstance();
}

// Only one network shows banners.
void bannersFrom(AdManifest& manifest, const std::string& network) {
    // All three switches are written, so a network that the manifest had on is turned off unless
    // it is the one named.
    manifest.ad_enable_banner_admob = network == "admob";
    manifest.ad_enable_banner_inmobi = network == "inmobi";
    manifest.ad_enable_banner_baidu = network == "baidu";
}

struct SizeCase {
    const char* device;
    const char* network;
    bool landscape;
    bool small;
    std::string setUp; // the extension call that sets the banner up
};

// GoogleTest finds this function through the namespace of SizeCase and uses it to describe a
// failing row.
void PrintTo(const SizeCase& row, std::ostream* out) {
    *out << row.device << " " << row.network << (row.landscape ? " landscape" : " portrait")
         << (row.small ? " small" : " standard");
}

class BannerSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(BannerSizes, ByDeviceOrientationAndNetwork) {
    const SizeCase& row = GetParam();
    AdWorld world(row.device);
    bannersFrom(world.manifest(), row.network);
    world.manifest().is_landscape = row.landscape;
    // The world's manifest has this flag on, and it would turn a request for a small banner into
    // the standard one, failing the small rows.
    world.manifest().is_scale_y_large_banner = false;
    world.start();
    ads().showBannerAd(row.small);
    // Other calls, such as the one that shows the banner, may be recorded as well, so the set-up
    // call is only looked for among them.
    EXPECT_THAT(world.host.take(), Contains(row.setUp));
}

// On android in portrait even the standard AdMob banner is 320x50, while on an iPad AdMob ignores
// the small argument: both landscape rows expect 1024x90. The Baidu rows look for the size in the
// show call itself, which carries no id.
INSTANTIATE_TEST_SUITE_P(
    Devices, BannerSizes,
    ::testing::Values(
        SizeCase{"android", "admob", true, false,
                 ADMOB + " admobInitBanner [468,60,\"" + ADMOB_BANNER + "\"]"},
        SizeCase{"android", "admob", true, true,
                 ADMOB + " admobInitBanner [320,50,\"" + ADMOB_BANNER + "\"]"},
        SizeCase{"android", "admob", false, false,
                 ADMOB + " admobInitBanner [320,50,\"" + ADMOB_BANNER + "\"]"},
        SizeCase{"iphone", "admob", true, false,
                 ADMOB + " admobInitBanner [468,60,\"" + ADMOB_BANNER + "\"]"},
        SizeCase{"ipad", "admob", true, false, ADMOB + " admobInitBanner [1024,90,\"" + ADMOB_BANNER + "\"]"},
        SizeCase{"ipad", "admob", true, true, ADMOB + " admobInitBanner [1024,90,\"" + ADMOB_BANNER + "\"]"},
        SizeCase{"ipad", "admob", false, false, ADMOB + " admobInitBanner [769,90,\"" + ADMOB_BANNER + "\"]"},
        SizeCase{"ipad", "inmobi", true, false, INMOBI + " inmobiInitBanner [728,90,\"" + INMOBI_ID + "\"]"},
        SizeCase{"android", "inmobi", true, false,
                 INMOBI + " inmobiInitBanner [468,60,\"" + INMOBI_ID + "\"]"},
        SizeCase{"ipad", "baidu", true, false, BAIDU + " baiduShowBanner [728,90]"},
        SizeCase{"android", "baidu", true, true, BAIDU + " baiduShowBanner [320,50]"}));

TEST(AdBanner, TheSmallFlagForcesTheSmallBannerEitherWay) {
    AdWorld world;
    world.manifest().is_scale_y_small_banner = true;
    world.start();
    // With the default argument below, this makes three shows but a single admobInitBanner: the
    // banner is set up once and then reused.
    for (const bool small : {false, true}) {
        ads().showBannerAd(small);
    }
    ads().showBannerAd();
    EXPECT_THAT(world.host.takeOf(ADMOB),
                ElementsAre("admobInitBanner [320,50,\"" + ADMOB_BANNER + "\"]", R"(admobShowBanner [8,""])",
                            R"(admobShowBanner [8,""])", R"(admobShowBanner [8,""])"));
}

TEST(AdBanner, TheLargeFlagForcesTheStandardBanner) {
    AdWorld world;
    world.start();
    // No flag is set in this test; the large flag is already on in the world's manifest, so a
    // request for the small banner still gives 468x60.
    ads().showBannerAd(true);
    EXPECT_THAT(world.host.takeOf(ADMOB), Contains("admobInitBanner [468,60,\"" + ADMOB_BANNER + "\"]"));
}

TEST(AdBanner, AnEmptyAdmobBannerIdTakesTheInterstitialId) {
    AdWorld world;
    // An empty banner id does not leave AdMob out, unlike an empty ad_id2_admob, which is one of
    // the broken cases further down.
    world.manifest().ad_id1_admob = "";
    world.start();
    ads().showBannerAd();
    EXPECT_THAT(world.host.takeOf(ADMOB),
                Contains("admobInitBanner [468,60,\"" + ADMOB_INTERSTITIAL + "\"]"));
}

TEST(AdBanner, AbsoluteBannersAtAPointInScreenPixels) {
    AdWorld world;
    world.start();
    // The last argument asks for the small size and gets 320x50, where showBannerAd(true) would
    // give 468x60 under the same manifest. The point is passed on as doubles, hence 100.0 and 40.0
    // in the call.
    ads().showBannerAbsolute(100, 40, true);
    EXPECT_THAT(world.host.takeOf(ADMOB), ElementsAre("admobInitBanner [320,50,\"" + ADMOB_BANNER + "\"]",
                                                      R"(admobShowBannerAbsolute [100.0,40.0,""])"))
        << "the manifest's size flags do not apply";
}

TEST(AdBanner, TheBannerMakesWayForAnInterstitialAndComesBackAfter) {
    AdWorld world;
    world.start();
    ads().showBannerAd();
    ads().showInterstitialAd();
    // Drops the calls made so far, so the checks below see only what the statuses cause.
    world.host.take();
    world.host.status(ADMOB, "onInterstitialReceive");
    world.host.status(ADMOB, "onInterstitialPresent");
    EXPECT_THAT(world.host.takeOf(ADMOB), Contains("admobHideBanner []"));
    EXPECT_FALSE(ads().isBannerShowed);
    // Records that the banner was hidden for the interstitial and not by request; the dismissal
    // brings the banner back and clears the flag.
    EXPECT_TRUE(ads().hideBannerByShowInterstitial);
    world.host.status(ADMOB, "onInterstitialDismiss");
    EXPECT_THAT(world.host.takeOf(ADMOB), ElementsAre(R"(admobShowBanner [8,""])"));
    EXPECT_TRUE(ads().isBannerShowed);
    EXPECT_FALSE(ads().hideBannerByShowInterstitial);
}

TEST(AdBanner, WithoutTheHideFlagTheBannerStays) {
    AdWorld world;
    world.manifest().ad_hide_banner_when_interstitial = false;
    world.start();
    ads().showBannerAd();
    ads().showInterstitialAd();
    world.host.take();
    world.host.status(ADMOB, "onInterstitialReceive");
    world.host.status(ADMOB, "onInterstitialPresent");
    world.host.status(ADMOB, "onInterstitialDismiss");
    // The exact list matters: the interstitial is shown, and there is neither a hide before it nor
    // a second banner show after it.
    EXPECT_THAT(world.host.takeOf(ADMOB), ElementsAre(R"(admobShowInterstitial [""])"));
}

TEST(AdBanner, ASeededDrawGivesTheFirstOfWeights100And900AboutOneBannerInTen) {
    // The fixed seed repeats the same draws on each run, so the count cannot drift past the bounds
    // by chance. AdMob's weight of 100 comes from the world's manifest; only InMobi's is set here.
    AdWorld world("android", 20260101);
    world.manifest().ad_enable_banner_inmobi = true;
    world.manifest().ad_banner_ration_inmobi = 900;
    world.start();
    ASSERT_EQ(ads().adBannerList.size(), 2u);
    int first = 0;
    constexpr int DRAWS = 10000;
    for (int i = 0; i < DRAWS; ++i) {
        ads().showBannerAd();
        first += ads().curBanner->name() == "admob" ? 1 : 0;
    }
    // The draw runs from 0 to 999 and AdMob takes 0 to 100, so about 1010 of 10000 are expected.
    // The standard deviation is about 30, which gives the bounds 920 and 1100.
    EXPECT_EQ(ads().bannerRationTotal, 1000);
    // 101 of 1000 draws; three standard deviations either side.
    EXPECT_GT(first, 920);
    EXPECT_LT(first, 1100);
}

// r runs over 0 and 1 and is never above the first running sum of 1.
TEST(AdBanner, WithWeightsOneAndOneTheFirstTakesEveryDraw) {
    AdWorld world("android", 5);
    world.manifest().ad_banner_ration_admob = 1;
    world.manifest().ad_enable_banner_inmobi = true;
    world.manifest().ad_banner_ration_inmobi = 1;
    world.start();
    for (int i = 0; i < 200; ++i) {
        ads().showBannerAd();
        ASSERT_EQ(ads().curBanner->name(), "admob") << "draw " << i;
    }
}

TEST(AdBanner, SwitchingNetworksHidesTheOtherBannerFirst) {
    AdWorld world("android", 3);
    world.manifest().ad_enable_banner_inmobi = true;
    world.manifest().ad_banner_ration_inmobi = 100;
    world.start();
    std::string last;
    // Stops at the first change of network, leaving in last the network that was showing just
    // before it. The first draw has no banner before it and does not count as a change.
    for (int i = 0; i < 50 && last.empty(); ++i) {
        const AdBase* before = ads().curBanner;
        ads().showBannerAd();
        if (before != nullptr && before != ads().curBanner) {
            last = before->name();
        }
    }
    ASSERT_FALSE(last.empty()) << "the draw changed networks";
    const auto calls = world.host.take();
    const std::string hidden =
        last == "admob" ? ADMOB + " admobHideBanner []" : INMOBI + " inmobiHideBanner []";
    EXPECT_THAT(calls, Contains(hidden));
}

// A broken manifest leaves out the network it breaks; the others serve on, and nothing reaches the
// broken one.
struct BrokenCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::function<void(AdManifest&)> breakIt;
    // Must be the adapter's own name, because the test also builds the extension id and the log
    // heading from it.
    std::string leftOut;
};

void PrintTo(const BrokenCase& row, std::ostream* out) {
    *out << row.name;
}

class BrokenManifest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenManifest, LeavesTheNetworkOutAndTheRotationWorksOn) {
    AdWorld world;
    world.manifest().ad_show_interstitial_at_game_start_admob = false;
    GetParam().breakIt(world.manifest());
    // Has to exist before start(), as the networks are checked and the left-out line is logged
    // while the app starts.
    CapturedDebugOutput debug;
    world.start();
    for (const AdBase* adapter : ads().adList) {
        EXPECT_NE(adapter->name(), GetParam().leftOut);
    }
    EXPECT_FALSE(ads().adInterstitialList.empty()) << "the other network serves";
    // Several rounds give the rotation the chance to reach the broken network, were it still
    // listed.
    for (int i = 0; i < 3; ++i) {
        ads().showInterstitialAd();
        ads().showBannerAd();
    }
    const std::string extension = "com.rw.ane.ad." + GetParam().leftOut;
    // The broken network gets no call at all, not even one to set it up.
    EXPECT_THAT(world.host.takeOf(extension), IsEmpty());
    const std::string heading = "[" + GetParam().leftOut + "]\tleft out of the adverts:";
    // Counted after the rounds above, so a line repeated with each advert request would fail here
    // too.
    EXPECT_EQ(std::count_if(debug.lines().begin(), debug.lines().end(),
                            [&](const std::string& line) { return line.starts_with(heading); }),
              1)
        << "logged once";
}

// Each row breaks one field and leaves the rest of the manifest as it was: an id that is empty or
// of the wrong form, a negative number, or one far too large.
INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenManifest,
    ::testing::Values(
        BrokenCase{"EmptyInterstitialId", [](AdManifest& m) { m.ad_id2_admob = ""; }, "admob"},
        BrokenCase{"IdOfAnotherForm", [](AdManifest& m) { m.ad_id2_admob = "ca-app-pub-123/4"; }, "admob"},
        BrokenCase{"EmptySignature", [](AdManifest& m) { m.ad_id2_chartboost = ""; }, "chartboost"},
        BrokenCase{"UpperCaseAppId", [](AdManifest& m) { m.ad_id1_chartboost = "00000000000000000000000A"; },
                   "chartboost"},
        BrokenCase{"NegativeWeight", [](AdManifest& m) { m.ad_banner_ration_admob = -100; }, "admob"},
        BrokenCase{"NegativeLimit", [](AdManifest& m) { m.ad_interstitial_times_chartboost = -1; },
                   "chartboost"},
        BrokenCase{"AbsurdLimit", [](AdManifest& m) { m.ad_interstitial_times_admob = 2000000000; }, "admob"},
        BrokenCase{"AbsurdSlot", [](AdManifest& m) { m.ad_interstitial_ration_chartboost = 2147483647; },
                   "chartboost"}),
    [](const auto& info) { return std::string(info.param.name); });

// The manifest's merge makes a text that is not a number 0, and a limit of 0 never joins.
TEST(AdBanner, ALimitThatIsNotANumberKeepsTheNetworkOutOfTheRotation) {
    AdWorld world;
    world.manifest().mergeText(R"({"ad_interstitial_times_chartboost": "many"})");
    world.start();
    // Three requests are enough to use up AdMob's own limit, after which the list can only be
    // empty if Chartboost never entered it.
    for (int i = 0; i < 3; ++i) {
        ads().showInterstitialAd();
    }
    EXPECT_EQ(ads().adInterstitialList.size(), 0u) << "AdMob left at its limit; Chartboost never joined";
    EXPECT_THAT(world.host.takeOf("com.rw.ane.ad.chartboost"), IsEmpty());
}

} // namespace
