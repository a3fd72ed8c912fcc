/*
 * Drives AdIosUtil through a scripted host and checks which ad network gets each call and where
 * curRation, the current slot, ends up. A test builds an AdWorld, edits its manifest, calls
 * start(), then mixes requests such as showInterstitialAd with status events sent in a network's
 * name. host.take() hands over the recorded calls and empties the record, so an expectation covers
 * just what happened since the last one. The AdLists tests at the end cover the China set and a
 * manifest that is read again while running.
 */
#include "ads/AdBase.h"
#include "ads/AdIosUtil.h"
#include "ads/model/AdManifest.h"
#include "ads/model/AdManifest_china.h"
#include "model/LibConsts.h"

#include "support/AdWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

const std::string ADMOB = "com.rw.ane.ad.admob";
const std::string CHARTBOOST = "com.rw.ane.ad.chartboost";
const std::string INMOBI = "com.rw.ane.ad.inmobi";
const std::string BAIDU = "com.rw.ane.ad.baidu";
// The shipped ids.
const std::string ADMOB_INTERSTITIAL = "ca-app-pub-0000000000000000/0000000002";
const std::string CHARTBOOST_ID = "000000000000000000000001";
const std::string CHARTBOOST_SIGNATURE = "0000000000000000000000000000000000000001";

// The ad object is one shared instance, so the tests read and set its public fields, such as
// curRation, directly.
AdIosUtil& ads() {
    return AdIosUtil::getInstance();
}

// Names the interstitial networks in list order. A network that has left is missing here, which is
// how the tests see a departure.
std::vector<std::string> rotation() {
    std::vector<std::string> names;
    for (const AdBase* adapter : ads().adInterstitialList) {
        names.push_back(adapter->name());
    }
    return names;
}

std::vector<std::string> bannerList() {
    std::vector<std::string> names;
    for (const AdBase* adapter : ads().adBannerList) {
        names.push_back(adapter->name());
    }
    return names;
}

// InMobi joins the interstitials with its shipped property id.
void enableInmobiInterstitials(AdManifest& manifest, int slot) {
    manifest.ad_enable_interstitial_inmobi = true;
    manifest.ad_interstitial_ration_inmobi = slot;
    // A limit this high keeps InMobi in the rotation for the whole test; a low one could let it
    // drop out and change the slots.
    manifest.ad_interstitial_times_inmobi = 999;
}

TEST(AdRotation, StandardDefaultsAdmobOnceThenChartboostWithTheSlotWrapping) {
    AdWorld world;
    world.start();
    // The standard manifest switches iad on as well, but it does not qualify in this world, so
    // just two networks rotate.
    EXPECT_THAT(rotation(), ElementsAre("admob", "chartboost"));
    EXPECT_THAT(bannerList(), ElementsAre("admob"));
    EXPECT_EQ(ads().curRation, 1);

    ads().showInterstitialAd();
    EXPECT_THAT(world.host.take(),
                ElementsAre(ADMOB + " admobInitInterstitial [\"" + ADMOB_INTERSTITIAL + "\"]",
                            ADMOB + " admobCacheInterstitial [\"\"]"))
        << "AdMob is asked first and only fetches";
    EXPECT_THAT(rotation(), ElementsAre("chartboost")) << "its limit of 1 is reached at once";
    EXPECT_EQ(ads().curRation, 1) << "showing does not move the slot";

    world.host.status(ADMOB, "onInterstitialReceive");
    EXPECT_THAT(world.host.take(), ElementsAre(ADMOB + " admobShowInterstitial [\"\"]"))
        << "the start-up network's first ad shows when it arrives";
    // The slot moves when an ad is presented, not when it is requested or received: this event
    // takes it from 1 to 2.
    world.host.status(ADMOB, "onInterstitialPresent");
    EXPECT_EQ(ads().curRation, 2);
    EXPECT_THAT(world.host.take(), ElementsAre(CHARTBOOST + " initInterstitial [\"" + CHARTBOOST_ID +
                                                   "\",\"" + CHARTBOOST_SIGNATURE + "\"]",
                                               CHARTBOOST + " cacheInterstitial [\"\"]"))
        << "Chartboost fetches ahead";
    world.host.status(ADMOB, "onInterstitialDismiss");

    world.host.answer(CHARTBOOST, "isInterstitialReady", true);
    ads().showInterstitialAd();
    EXPECT_THAT(world.host.take(),
                ElementsAre(CHARTBOOST + " isInterstitialReady []", CHARTBOOST + " showInterstitial [\"\"]"));
    // With AdMob gone, Chartboost at slot 2 is alone. Moving on gives 3, which is past the highest
    // slot, and the wrap ends at 2 again, not at the empty slot 1.
    world.host.status(CHARTBOOST, "onInterstitialPresent");
    EXPECT_EQ(ads().curRation, 2) << "from 3 back to 2";
    ads().showInterstitialAd();
    EXPECT_THAT(world.host.take(), Contains(CHARTBOOST + " showInterstitial [\"\"]"));
}

TEST(AdRotation, TheNetworkAtTheSlotHasLeftSoTheFirstAvailableServes) {
    AdWorld world;
    world.start();
    // This request uses up AdMob's limit of 1, so AdMob leaves while the slot stays at 1. The
    // take() below discards its calls, so the second request is checked alone.
    ads().showInterstitialAd();
    world.host.take();
    ads().showInterstitialAd();
    EXPECT_EQ(ads().curRation, 1) << "the slot still names AdMob";
    EXPECT_THAT(world.host.take(), ElementsAre(CHARTBOOST + " initInterstitial [\"" + CHARTBOOST_ID +
                                                   "\",\"" + CHARTBOOST_SIGNATURE + "\"]",
                                               CHARTBOOST + " cacheInterstitial [\"\"]"));
}

// One call of increaseRation: the slot it starts from and the slot it must reach.
struct SlotCase {
    int third; // InMobi's slot beside AdMob's 1 and Chartboost's 2
    int from;
    int advancedTo;
};

// GoogleTest finds this overload through the namespace of the row type and uses it to describe the
// row in failure messages.
void PrintTo(const SlotCase& row, std::ostream* out) {
    *out << "slots 1 2 " << row.third << " from " << row.from;
}

class SlotAdvance : public ::testing::TestWithParam<SlotCase> {};

// The search for the next occupied slot gives up after four steps. With slots 1, 2 and 4 it goes
// from 2 over the empty 3 to 4, and from 4 back to 1. With slots 1, 2 and 100 it goes from 2
// through 3, 4 and 5 to 6 and stays there, although no network has slot 6; the next call ends at
// 10.
TEST_P(SlotAdvance, StepsOverGapsAFewAtMostAndWraps) {
    AdWorld world;
    // AdMob's standard limit is 1; raising it keeps slot 1 occupied.
    world.manifest().ad_interstitial_times_admob = 999;
    enableInmobiInterstitials(world.manifest(), GetParam().third);
    world.start();
    ads().curRation = GetParam().from;
    ads().increaseRation();
    EXPECT_EQ(ads().curRation, GetParam().advancedTo);
}

INSTANTIATE_TEST_SUITE_P(Rotations, SlotAdvance,
                         ::testing::Values(SlotCase{4, 2, 4}, SlotCase{4, 4, 1}, SlotCase{4, 1, 2},
                                           SlotCase{100, 2, 6}, SlotCase{100, 100, 1}, SlotCase{100, 6, 10}));

TEST(AdRotation, ASlotOnNoNetworkFallsBackToTheFirstAvailable) {
    AdWorld world;
    world.manifest().ad_interstitial_times_admob = 999;
    enableInmobiInterstitials(world.manifest(), 100);
    world.start();
    ads().showInterstitialAd();
    world.host.take();
    ads().curRation = 2;
    ads().increaseRation();
    ASSERT_EQ(ads().curRation, 6);
    // No network has slot 6, so the request goes to the first one in the list, AdMob, and is not
    // lost.
    ads().showInterstitialAd();
    EXPECT_THAT(world.host.take(), Contains(ADMOB + " admobCacheInterstitial [\"\"]")) << "slot 1 first";
}

TEST(AdRotation, ALimitOfZeroNeverJoins) {
    AdWorld world;
    world.manifest().ad_interstitial_times_admob = 0;
    world.start();
    EXPECT_THAT(rotation(), ElementsAre("chartboost"));
    // The slot starts at the lowest one in use, here Chartboost's 2, and not at a fixed 1.
    EXPECT_EQ(ads().curRation, 2);
    ads().showGameStartInterstitial();
    EXPECT_THAT(world.host.take(), IsEmpty()) << "no start-up network is left";
}

// What five failed loads in a row do to Chartboost under a given limit: whether it leaves, and the
// slot that is current afterwards.
struct FailureCase {
    int limit;
    bool alone; // AdMob out of the rotation from the start
    bool leaves;
    int slotAfter;
};

void PrintTo(const FailureCase& row, std::ostream* out) {
    *out << "limit " << row.limit << (row.alone ? " alone" : " beside AdMob");
}

class FiveFailedLoads : public ::testing::TestWithParam<FailureCase> {};

// With AdMob beside it and a limit of 999, five failures move the slot 1, 2, 1, 2, 1, 2. With a
// limit of 2 or 5, four failures bring it back to 1 and the fifth removes Chartboost without a
// further move. Alone, Chartboost keeps slot 2 throughout.
TEST_P(FiveFailedLoads, LeaveOnlyWhenTheLimitIsReachedToo) {
    AdWorld world;
    world.manifest().ad_interstitial_times_chartboost = GetParam().limit;
    world.manifest().ad_interstitial_times_admob = GetParam().alone ? 0 : 999;
    world.manifest().ad_show_interstitial_at_game_start_admob = false;
    world.start();
    for (int i = 0; i < 5; ++i) {
        world.host.status(CHARTBOOST, "onInterstitialFailedReceive", "no fill");
    }
    const auto names = rotation();
    EXPECT_EQ(std::count(names.begin(), names.end(), "chartboost"), GetParam().leaves ? 0 : 1);
    EXPECT_EQ(ads().curRation, GetParam().slotAfter);
    const auto events = world.activity.take();
    // The log has to agree with the list: one dispose entry if Chartboost left, none if it stayed.
    EXPECT_EQ(std::count(events.begin(), events.end(), "ad \"disposeInterstitialAdPlatform\" \"chartboost\""),
              GetParam().leaves ? 1 : 0);
}

// Each failure that keeps the network moves the slot on (1 -> 2 -> wrap 1 ...), unless it is alone.
INSTANTIATE_TEST_SUITE_P(Limits, FiveFailedLoads,
                         ::testing::Values(FailureCase{2, false, true, 1}, FailureCase{999, false, false, 2},
                                           FailureCase{999, true, false, 2}, FailureCase{5, false, true, 1}));

TEST(AdRotation, ANetworkDroppedAndDisposedHearsNoMore) {
    AdWorld world;
    // A limit of 2 together with five failures makes Chartboost leave, as in the first row of
    // FiveFailedLoads.
    world.manifest().ad_interstitial_times_chartboost = 2;
    world.start();
    for (int i = 0; i < 5; ++i) {
        world.host.status(CHARTBOOST, "onInterstitialFailedReceive", "no fill");
    }
    const int slot = ads().curRation;
    world.host.status(CHARTBOOST, "onInterstitialPresent");
    EXPECT_EQ(ads().curRation, slot) << "the late event is dropped";
}

TEST(AdRotation, UnknownStatusCodesAndUnreadableLevelsChangeNothing) {
    AdWorld world;
    world.start();
    // An unknown code, a known code with an unreadable level, and an empty code: none of them may
    // move the slot or cause a call to a network.
    world.host.status(ADMOB, "onInterstitialVanished", "");
    world.host.status(ADMOB, "onBannerReceive", "wide");
    world.host.status(ADMOB, "");
    EXPECT_EQ(ads().curRation, 1);
    EXPECT_THAT(world.host.take(), IsEmpty());
}

struct StoreCase {
    const char* store;
    std::string id;
    std::string signature;
};

void PrintTo(const StoreCase& row, std::ostream* out) {
    *out << row.store;
}

class ChartboostIds : public ::testing::TestWithParam<StoreCase> {};

TEST_P(ChartboostIds, AmazonBuildsUseTheAmazonPair) {
    AdWorld world;
    LibConsts::targetAppStore = GetParam().store;
    // With AdMob at a limit of 0, Chartboost has to serve the request, and its set-up call shows
    // which pair of ids it was given.
    world.manifest().ad_interstitial_times_admob = 0;
    world.start();
    ads().showInterstitialAd();
    // takeOf returns the calls of one network without its name in front, unlike take().
    EXPECT_THAT(world.host.takeOf(CHARTBOOST),
                Contains("initInterstitial [\"" + GetParam().id + "\",\"" + GetParam().signature + "\"]"));
}

INSTANTIATE_TEST_SUITE_P(Stores, ChartboostIds,
                         ::testing::Values(StoreCase{"amazon", "000000000000000000000002",
                                                     "0000000000000000000000000000000000000002"},
                                           StoreCase{"google", CHARTBOOST_ID, CHARTBOOST_SIGNATURE}));

TEST(AdRotation, OnTheDesktopNoNetworkQualifiesAndNothingIsCalled) {
    AdWorld world("desktop");
    world.start();
    ads().showInterstitialAd();
    ads().showBannerAd();
    ads().showGameStartInterstitial();
    EXPECT_THAT(rotation(), IsEmpty());
    EXPECT_THAT(bannerList(), IsEmpty());
    EXPECT_THAT(world.host.take(), IsEmpty());
}

TEST(AdRotation, BeforeTheManifestOnlyTheWishForABannerIsKept) {
    // start() is not called here, so the requests find no manifest and no network. The banner
    // request is remembered in isBannerShowed, while the interstitial request is not even counted.
    AdWorld world;
    ads().showBannerAd(true);
    ads().showInterstitialAd();
    EXPECT_TRUE(ads().isBannerShowed);
    EXPECT_EQ(ads().numInterstitials, 0);
    EXPECT_THAT(world.host.take(), IsEmpty());
}

} // namespace

namespace {

TEST(AdLists, TheChinaDefaultsRotateThreeNetworksAndShareTheBannerWithBaidu) {
    AdWorld world;
    // InMobi has slot 3 but is switched off, so the slots in use are 1, 2 and 4 and the step from
    // 2 below ends at 4. The banner weights are 100 for AdMob and 900 for Baidu.
    world.manifest() = AdManifest_china();
    world.start();
    EXPECT_THAT(rotation(), ElementsAre("admob", "chartboost", "baidu"));
    EXPECT_THAT(bannerList(), ElementsAre("admob", "baidu")) << "by rising weight";
    ads().curRation = 2;
    ads().increaseRation();
    EXPECT_EQ(ads().curRation, 4);
}

TEST(AdLists, AlignmentMoreGamesAndAReReadManifest) {
    AdWorld world;
    world.start();
    // The alignment is kept until a banner is shown and then goes out as the first argument of
    // that call.
    ads().setBannerAligh(2);
    ads().showBannerAd();
    EXPECT_THAT(world.host.take(), Contains(ADMOB + " admobShowBanner [2,\"\"]"));
    ads().showMoreApps();
    EXPECT_THAT(world.activity.take(), Contains("ad \"showMoreApps\""));
    EXPECT_THAT(world.system().openedUrls,
                Contains("https://play.google.com/store/apps/details?id=com.tessamor.rooms"))
        << "more games";

    // Both edits made after start() are followed by updateManifest(), which carries ad_enable_all
    // over into enable().
    world.manifest().ad_enable_all = false;
    ads().updateManifest();
    EXPECT_FALSE(ads().enable());
    ads().showMoreApps();
    ads().showInterstitialAd();
    EXPECT_THAT(world.activity.take(), Not(Contains("service \"ShareUtil\" \"MOREGAMES\"")));
    EXPECT_THAT(world.host.take(), IsEmpty()) << "switched off";

    world.manifest().ad_enable_all = true;
    world.manifest().ad_interstitial_times_chartboost = 0;
    ads().updateManifest();
    // Two requests are needed: the first uses up AdMob's limit of 1, and the second gets to
    // Chartboost, whose limit is now 0.
    ads().showInterstitialAd();
    ads().showInterstitialAd();
    EXPECT_THAT(rotation(), IsEmpty()) << "Chartboost re-read its limit of 0 and left";
}

} // namespace
