/*
 * Checks the exact calls the ad bridges send to their native extensions, and the events and debug
 * text they make of the status messages that come back. A test that uses a bridge builds its
 * AdWorld first, because the device and the extensions the bridge meets come from that world.
 * Calls are read from world.host as text, the function name and then its arguments as a JSON
 * array, so an expected list fixes both content and order. Status messages run the other way, from
 * world.host through the bridge to the listeners that Heard adds.
 */
#include "ads/model/AdEvent.h"
#include "native/admob/Admob.h"
#include "native/baidu/BaiduAds.h"
#include "native/chartboost/Chartboost.h"
#include "native/inmobi/Inmobi.h"

#include "support/AdWorld.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string ADMOB = Admob::EXTENSION_ID;
const std::string INMOBI = Inmobi::EXTENSION_ID;
const std::string CHARTBOOST = Chartboost::EXTENSION_ID;
const std::string UNIT = "ca-app-pub-1234567890123456/1234567890";

// The events a bridge raised, as "TYPE DATA".
class Heard {
public:
    // One listener goes on for each name in AdEvent::NAMES, so an event missing from the list was
    // not raised under any of those names. The listeners keep this, so a Heard has to stay in
    // place and alive while events are still being raised.
    explicit Heard(EventDispatcher& source) {
        for (const char* type : AdEvent::NAMES) {
            source.addEventListener(type, [this](const RwEvent& event) {
                // The data is written as JSON, so a text keeps its quotes: the message no fill is
                // stored as onInterstitialFailedReceive "no fill".
                events.push_back(event.type + " " + event.params.dump());
            });
        }
    }
    std::vector<std::string> events;
};

// The same operations on each bridge reach its extension under its own function names.
struct BridgeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing. It is called
    // inside the test, once the world stands, and not while the table is being built.
    std::shared_ptr<AdBridge> (*make)();
    std::string id;
    const char* readyFunction;
    std::vector<std::string> interstitialCalls;
};

// GoogleTest finds this by argument type and prints the row's name when a case fails, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const BridgeCase& row, std::ostream* out) {
    *out << row.name;
}

class BridgeCalls : public ::testing::TestWithParam<BridgeCase> {};

TEST_P(BridgeCalls, SetsTheInterstitialUpOnceThenCachesShowsAndAsks) {
    AdWorld world;
    const BridgeCase& bridgeCase = GetParam();
    // The extension would answer true from the start, so the false expected below has to come from
    // the bridge itself while it has no keys.
    world.host.answer(bridgeCase.id, bridgeCase.readyFunction, true);
    auto bridge = bridgeCase.make();
    EXPECT_FALSE(bridge->isInterstitialReady()) << "not set up yet";
    EXPECT_THAT(world.host.take(), IsEmpty()) << "and nothing asked";
    // Both keys are given to each bridge, but the expected lists differ: Admob and Inmobi pass on
    // only the first, Chartboost passes on both.
    bridge->setInterstitialKeys("0123456789abcdef01234567", "signature");
    bridge->cacheInterstitial();
    // The second request repeats the cache call but not the init call, which is why each expected
    // list holds one init and two caches.
    bridge->cacheInterstitial();
    bridge->showInterstitial();
    EXPECT_TRUE(bridge->isInterstitialReady()) << "the extension's answer";
    EXPECT_EQ(world.host.takeOf(bridgeCase.id), bridgeCase.interstitialCalls);
}

INSTANTIATE_TEST_SUITE_P(
    EachBridge, BridgeCalls,
    ::testing::Values(BridgeCase{"admob",
                                 [] { return std::shared_ptr<AdBridge>(Admob::getInstance()); },
                                 ADMOB,
                                 "admobIsInterstitialReady",
                                 {R"(admobInitInterstitial ["0123456789abcdef01234567"])",
                                  R"(admobCacheInterstitial [""])", R"(admobCacheInterstitial [""])",
                                  R"(admobShowInterstitial [""])", "admobIsInterstitialReady []"}},
                      BridgeCase{"inmobi",
                                 [] { return std::shared_ptr<AdBridge>(Inmobi::getInstance()); },
                                 INMOBI,
                                 "inmobiIsInterstitialReady",
                                 {R"(inmobiInitInterstitial ["0123456789abcdef01234567"])",
                                  R"(inmobiCacheInterstitial [""])", R"(inmobiCacheInterstitial [""])",
                                  R"(inmobiShowInterstitial [""])", "inmobiIsInterstitialReady []"}},
                      BridgeCase{"chartboost",
                                 [] { return std::shared_ptr<AdBridge>(Chartboost::getInstance()); },
                                 CHARTBOOST,
                                 "isInterstitialReady",
                                 {R"(initInterstitial ["0123456789abcdef01234567","signature"])",
                                  R"(cacheInterstitial [""])", R"(cacheInterstitial [""])",
                                  R"(showInterstitial [""])", "isInterstitialReady []"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdmobBridge, SetsTheBannerUpOnlyWhenItsSizeChanges) {
    AdWorld world;
    auto admob = Admob::getInstance();
    admob->hideBanner();
    EXPECT_THAT(world.host.take(), IsEmpty()) << "no banner to hide yet";
    admob->setBannerKeys(UNIT, UNIT);
    admob->showBanner(Admob::IAB_BANNER, 8);
    // An equal size built by hand counts as the same banner. Sizes are compared by value, so only
    // the show call with position 2 is sent.
    admob->showBanner(AdSize(468, 60), 2);
    // Going from 468 x 60 to 320 x 50 brings a second init before the show. The coordinates are
    // sent as floating point, 10.0 and 20.0, while the position of showBanner stays a whole
    // number.
    admob->showBannerAbsolute(Admob::BANNER, 10, 20);
    admob->hideBanner();
    EXPECT_THAT(world.host.takeOf(ADMOB),
                ElementsAre("admobInitBanner [468,60,\"" + UNIT + "\"]", R"(admobShowBanner [8,""])",
                            R"(admobShowBanner [2,""])", "admobInitBanner [320,50,\"" + UNIT + "\"]",
                            R"(admobShowBannerAbsolute [10.0,20.0,""])", "admobHideBanner []"));
}

TEST(AdmobBridge, NothingIsSentBeforeThereIsAnIdNorWithAnEmptyOne) {
    AdWorld world;
    auto admob = Admob::getInstance();
    // Empty keys count as no keys: each operation below is then dropped in the bridge, and the
    // ready question is answered false without a call.
    admob->setBannerKeys("", "");
    admob->setInterstitialKeys("", "");
    admob->showBanner(Admob::IAB_BANNER, 8);
    admob->cacheInterstitial();
    admob->showInterstitial();
    admob->hideBanner();
    EXPECT_FALSE(admob->isInterstitialReady());
    EXPECT_THAT(world.host.take(), IsEmpty());
}

TEST(AdmobBridge, OnePairFillsTheKindsThatHaveNone) {
    AdWorld world;
    auto admob = Admob::getInstance();
    // Only the interstitial pair is set, yet the banner can be set up with its first key. No
    // admobInitInterstitial is expected, which shows that setting keys sends nothing by itself:
    // the init waits for the first use of that kind.
    admob->setInterstitialKeys(UNIT, "second");
    admob->showBanner(Admob::BANNER, 8);
    EXPECT_THAT(world.host.takeOf(ADMOB),
                ElementsAre("admobInitBanner [320,50,\"" + UNIT + "\"]", R"(admobShowBanner [8,""])"));
}

TEST(AdmobBridge, TheTwoSettingsAndTheTestingText) {
    AdWorld world;
    auto admob = Admob::getInstance();
    admob->showLogFromNativeSide(true);
    admob->cacheInterstitialAfterDismissInterstitial(false);
    // Admob turns a missing testing text into "", so the cache call below carries [""]. Chartboost
    // keeps the difference and sends null.
    admob->setTesting(std::nullopt);
    admob->setInterstitialKeys(UNIT, UNIT);
    admob->cacheInterstitial();
    EXPECT_THAT(world.host.takeOf(ADMOB),
                ElementsAre("admobShowLogFromNativeSide [true]",
                            "admobSetCacheInterstitialAfterDismissInterstitial [false]",
                            "admobInitInterstitial [\"" + UNIT + "\"]", R"(admobCacheInterstitial [""])"))
        << "no testing text is the empty text";
}

TEST(AdmobBridge, StatusEventsBecomeAdEvents) {
    AdWorld world;
    auto admob = Admob::getInstance();
    Heard heard(*admob);
    CapturedDebugOutput debug;
    world.host.status(ADMOB, "onBannerReceive", "468_60");
    world.host.status(ADMOB, "onInterstitialFailedReceive", "no fill");
    // LOGGING is no ad event. Its text goes to the debug output behind the [Admob native] prefix,
    // and the listeners hear nothing.
    world.host.status(ADMOB, "LOGGING", "native says hello");
    world.host.status(ADMOB, "onSomethingElse", "x");
    // A size must be two positive whole numbers joined by one underscore. These lack the
    // underscore, lack a half, have a zero side, have a third part or are not numbers, and each is
    // dropped without an event, so only the 468_60 above is heard.
    for (const char* unreadable : {"468x60", "468_", "_60", "0_50", "468_60_1", "a_b"}) {
        world.host.status(ADMOB, "onBannerReceive", unreadable);
    }
    EXPECT_THAT(heard.events, ElementsAre(R"(onBannerReceive {"height":60,"width":468})",
                                          R"(onInterstitialFailedReceive "no fill")"));
    EXPECT_TRUE(debug.contains("[Admob native]\tnative says hello"));
}

TEST(AdmobBridge, OnADesktopOrWithoutItsExtensionNothingIsCalled) {
    // The first pass has a desktop device, the second an Android device whose extension was
    // removed. Both must give the same silence, although keys are set and the calls would
    // otherwise go out.
    for (const bool missing : {false, true}) {
        AdWorld world(missing ? "android" : "desktop");
        if (missing) {
            world.host.remove(ADMOB);
        }
        auto admob = Admob::getInstance();
        admob->setInterstitialKeys(UNIT, UNIT);
        admob->cacheInterstitial();
        admob->showBanner(Admob::BANNER, 8);
        admob->showLogFromNativeSide(true);
        EXPECT_FALSE(admob->isInterstitialReady());
        EXPECT_FALSE(admob->supportDevice());
        EXPECT_THAT(world.host.take(), IsEmpty());
    }
}

TEST(AdmobBridge, DisposeClosesTheExtensionAndTheNextUseOpensItAgain) {
    AdWorld world;
    auto first = Admob::getInstance();
    EXPECT_EQ(Admob::getInstance(), first) << "one instance";
    // The test still holds first after this, so its address cannot be reused and the comparison
    // with second really tells two objects apart.
    first->dispose();
    EXPECT_EQ(world.host.closed(), 1);
    EXPECT_FALSE(first->supportDevice());
    auto second = Admob::getInstance();
    EXPECT_NE(second, first);
    // One opening for each of the two instances: asking twice before dispose did not open the
    // extension again.
    EXPECT_EQ(world.host.opened(), 2);
    EXPECT_TRUE(second->supportDevice());
}

TEST(InmobiBridge, BannersUnderItsOwnNamesAndTheBannerSizeRaised) {
    AdWorld world;
    auto inmobi = Inmobi::getInstance();
    Heard heard(*inmobi);
    inmobi->setBannerKeys("0123456789abcdef0123456789abcdef", "x");
    inmobi->showBanner(Inmobi::IPAD_LEADERBOARD, 8);
    inmobi->hideBanner();
    // The size text is split as for Admob, so 728_90 becomes width 728 and height 90, with the
    // height written first in the JSON.
    world.host.status(INMOBI, "onBannerReceive", "728_90");
    EXPECT_THAT(world.host.takeOf(INMOBI),
                ElementsAre(R"(inmobiInitBanner [728,90,"0123456789abcdef0123456789abcdef"])",
                            R"(inmobiShowBanner [8,""])", "inmobiHideBanner []"));
    EXPECT_THAT(heard.events, ElementsAre(R"(onBannerReceive {"height":90,"width":728})"));
    EXPECT_FALSE(inmobi->supportedMoreApp());
}

struct ChartboostDevice {
    const char* device;
    bool supported;
};

void PrintTo(const ChartboostDevice& row, std::ostream* out) {
    *out << row.device;
}

class ChartboostSupport : public ::testing::TestWithParam<ChartboostDevice> {};

TEST_P(ChartboostSupport, StopsBelowIosSix) {
    AdWorld world(GetParam().device);
    CapturedDebugOutput debug;
    // The version limit lets 6.0 itself pass and stops 5.1. A device text without an OS version,
    // such as iPad3,1, counts as supported, and the debug line must appear exactly when the answer
    // is false.
    EXPECT_EQ(Chartboost::getInstance()->supportDevice(), GetParam().supported);
    EXPECT_EQ(debug.contains("[Chartboost]\tchartboost crash on ios low than ios 6,so return false "),
              !GetParam().supported);
}

INSTANTIATE_TEST_SUITE_P(Devices, ChartboostSupport,
                         ::testing::Values(ChartboostDevice{"ios:iPhone OS 5.1 iPhone3,1", false},
                                           ChartboostDevice{"ios:iPhone OS 6.0 iPhone4,1", true},
                                           ChartboostDevice{"ios:iPhone OS 7.0.4 iPhone6,1", true},
                                           ChartboostDevice{"ios:iPad3,1", true},
                                           ChartboostDevice{"android", true}));

TEST(ChartboostBridge, ReadsTheIosVersionAfterOs) {
    // Only the major and minor numbers are read, so 7.0.4 gives 7.0.
    EXPECT_EQ(Chartboost::iosVersion("iPhone OS 7.0.4 iPhone6,1"), 7.0);
    // The case of the letters does not matter. The comparison is exact, so the result has to be
    // the double nearest to 5.1.
    EXPECT_EQ(Chartboost::iosVersion("IPHONE OS 5.1 iPhone3,1"), 5.1);
    EXPECT_EQ(Chartboost::iosVersion("Android 4.4.2"), std::nullopt);
    // With OS present but no number after it there is no version, the same result as for a text
    // without OS.
    EXPECT_EQ(Chartboost::iosVersion("iPhone OS beta"), std::nullopt);
}

TEST(ChartboostBridge, MoreAppsShareTheInterstitialSetUpAndNoBanners) {
    AdWorld world;
    auto chartboost = Chartboost::getInstance();
    EXPECT_FALSE(chartboost->isMoreAppReady());
    // The more-apps keys alone are enough for initInterstitial, which is sent once, ahead of the
    // first more-apps call.
    chartboost->setMoreAppKeys("0123456789abcdef01234567", "sig");
    chartboost->setTesting(std::nullopt);
    chartboost->cacheMoreApp();
    chartboost->showMoreApp();
    chartboost->isMoreAppReady();
    // Leaves no trace in the expected list: a banner request to Chartboost is dropped in the
    // bridge.
    chartboost->showBanner(AdSize(), 8);
    chartboost->setAnimationsOff(true);
    chartboost->displayLoadingViewForMoreApps(false);
    chartboost->cacheMoreAppsAfterDismissMoreApps(true);
    EXPECT_THAT(world.host.takeOf(CHARTBOOST),
                ElementsAre(R"(initInterstitial ["0123456789abcdef01234567","sig"])", "cacheMoreApp []",
                            "showMoreApp []", "isMoreAppReady []", "setAnimationsOff [true]",
                            "displayLoadingViewForMoreApps [false]",
                            "cacheMoreAppsAfterDismissMoreApps [true]"));
    // No second initInterstitial comes before this call, because the set-up made for more apps
    // also serves interstitials.
    chartboost->cacheInterstitial();
    EXPECT_THAT(world.host.takeOf(CHARTBOOST), ElementsAre("cacheInterstitial [null]"))
        << "no testing text stays none";
}

TEST(ChartboostBridge, RaisesOnlyItsInterstitialAndMoreAppsEvents) {
    AdWorld world;
    auto chartboost = Chartboost::getInstance();
    Heard heard(*chartboost);
    // Well formed, and Admob would raise it, but Chartboost drops banner messages. Heard listens
    // for that name too, so its absence below is a real result.
    world.host.status(CHARTBOOST, "onBannerReceive", "468_60");
    world.host.status(CHARTBOOST, "onMoreAppReceive", "");
    world.host.status(CHARTBOOST, "onInterstitialDismiss", "closed");
    EXPECT_THAT(heard.events, ElementsAre(R"(onMoreAppReceive "")", R"(onInterstitialDismiss "closed")"));
}

TEST(BaiduExtension, TwoKeysThenItsAdvertsAndNothingBefore) {
    AdWorld world;
    auto baidu = BaiduAds::getInstance();
    baidu->loadInterstitial();
    baidu->showBanner(468, 60);
    baidu->hideBanner();
    EXPECT_FALSE(baidu->isInterstitialReady());
    baidu->setKeys("", "");
    EXPECT_THAT(world.host.take(), IsEmpty()) << "no id yet";
    // Accepting the keys only stores them. The next request, loadInterstitial, sends baiduSetKeys
    // first, and the later requests do not repeat it.
    baidu->setKeys("0000abcd", "0000abcd");
    EXPECT_THAT(world.host.take(), IsEmpty()) << "the keys go with the first request";
    baidu->loadInterstitial();
    // The answer is ignored here; what counts is that the question now reaches the extension,
    // unlike the one asked before the keys.
    baidu->isInterstitialReady();
    baidu->showInterstitial();
    baidu->showBanner(468, 60);
    baidu->showBannerAt(320, 50, 4, 5);
    baidu->hideBanner();
    EXPECT_THAT(world.host.takeOf(BaiduAds::EXTENSION_ID),
                ElementsAre(R"(baiduSetKeys ["0000abcd","0000abcd"])", "baiduLoadInterstitial []",
                            "baiduIsInterstitialReady []", "baiduShowInterstitial []",
                            "baiduShowBanner [468,60]", "baiduShowBannerAt [320,50,4.0,5.0]",
                            "baiduHideBanner []"));
}

} // namespace
