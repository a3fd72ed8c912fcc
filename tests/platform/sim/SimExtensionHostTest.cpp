/*
 * Exercises simulated ad networks, the host that opens them and the screen that draws their
 * adverts. A small device class joins a scheduler, an activity record and the host, and notes the
 * status messages its opened extensions send. The tests make native calls, move the scheduler's
 * time forward or drain its queue, and then look at the messages, the readiness answers and the
 * positions on the stage. Further tests cover hidden ids in the call record, settings read from
 * JSON and the pixels of the drawn overlays.
 */
#include "platform/sim/SimExtensionHost.h"
#include "platform/cairo/PngCanvas.h"
#include "platform/headless/RecordingActivityLog.h"
#include "support/RecordingSystemServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::SimAdNetwork;
using platform::SimExtensionHost;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string ADMOB = "com.rw.ane.ad.admob";
const std::string CHARTBOOST = "com.rw.ane.ad.chartboost";
const std::string BAIDU = "com.rw.ane.ad.baidu";
const std::string UNIT = "ca-app-pub-0000000000000000/0000000002";
constexpr double FETCH_MS = 1000;

// One stand-in device: an Android phone of 1280 x 800 whose networks always fill, or never.
class SimDevice {
public:
    explicit SimDevice(double fillRate = 1)
        : host(activity, scheduler, system, SimAdNetwork::Settings{fillRate, FETCH_MS, 7, 1280, 800}) {}

    std::shared_ptr<engine::ExtensionContext> open(const std::string& id) {
        auto context = host.open(id);
        // Writes a message down as id, code and level with spaces between, so an empty level
        // leaves a space at the end, as in "onInterstitialReceive ". The listener holds the
        // device's address, so the device must stay where it is while its contexts are in use.
        context->onStatus([this, id](const std::string& code, const std::string& level) {
            heard.push_back(id + " " + code + " " + level);
        });
        return context;
    }
    // advanceTo takes an absolute time, hence the sum.
    void wait(double ms) { scheduler.advanceTo(scheduler.now() + ms); }
    // Hands over the messages and leaves the list empty, so a test sees just what came since its
    // last take.
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    engine::Scheduler scheduler;
    platform::RecordingActivityLog activity;
    RecordingSystemServices system;
    // Must stay declared after activity, scheduler and system, which its initialiser uses.
    SimExtensionHost host;
    std::vector<std::string> heard;
};

// Naming the array makes a call without values yield [] where plain braces would give null.
template <typename... Values> nlohmann::json args(const Values&... values) {
    return nlohmann::json::array({nlohmann::json(values)...});
}

TEST(SimAdNetwork, AFetchCompletesAfterTheDelayAndReadinessTellsTheTruth) {
    SimDevice device;
    auto admob = device.open(ADMOB);
    admob->call("admobInitInterstitial", args(UNIT));
    admob->call("admobCacheInterstitial", args(""));
    EXPECT_EQ(admob->call("admobIsInterstitialReady", args()), false);
    // After 999 ms nothing has come; the one millisecond more below completes the fetch.
    device.wait(FETCH_MS - 1);
    EXPECT_THAT(device.take(), IsEmpty());
    device.wait(1);
    EXPECT_THAT(device.take(), ElementsAre(ADMOB + " onInterstitialReceive "));
    EXPECT_EQ(admob->call("admobIsInterstitialReady", args()), true);
}

TEST(SimAdNetwork, WithoutFillEveryFetchFails) {
    // A fill rate of 0 turns down all three requests, and each failure gives its reason as the
    // level.
    SimDevice device(0);
    auto admob = device.open(ADMOB);
    admob->call("admobInitInterstitial", args(UNIT));
    for (int i = 0; i < 3; ++i) {
        admob->call("admobCacheInterstitial", args(""));
        device.wait(FETCH_MS);
    }
    EXPECT_THAT(device.take(), ElementsAre(ADMOB + " onInterstitialFailedReceive no fill",
                                           ADMOB + " onInterstitialFailedReceive no fill",
                                           ADMOB + " onInterstitialFailedReceive no fill"));
}

TEST(SimAdNetwork, NoIdMeansAFailedFetchAtOnce) {
    SimDevice device;
    auto admob = device.open(ADMOB);
    admob->call("admobCacheInterstitial", args(""));
    // Draining the queue without moving the clock is enough here: a missing id is reported without
    // the fetch delay.
    device.scheduler.queue().drain();
    EXPECT_THAT(device.take(), ElementsAre(ADMOB + " onInterstitialFailedReceive no ad id"));
}

TEST(SimAdNetwork, AShowPutsUpTheCardAndItsCloseButtonDismissesIt) {
    SimDevice device;
    auto admob = device.open(ADMOB);
    // Nothing is loaded yet, so no card goes up and the call yields just a LOGGING message.
    admob->call("admobShowInterstitial", args(""));
    device.scheduler.queue().drain();
    EXPECT_THAT(device.take(), ElementsAre(ADMOB + " LOGGING nothing loaded to show"));
    admob->call("admobInitInterstitial", args(UNIT));
    admob->call("admobCacheInterstitial", args(""));
    device.wait(FETCH_MS);
    admob->call("admobShowInterstitial", args(""));
    device.scheduler.queue().drain();
    auto& screen = device.host.adScreen();
    EXPECT_EQ(screen.cardNetwork(), ADMOB);
    EXPECT_EQ(admob->call("admobIsInterstitialReady", args()), false) << "it is on screen, not waiting";

    const engine::Point close = screen.closeButton().centre();
    // The close button acts only when the pointer goes down and up on it. A press at (300, 400)
    // released on the button leaves the card up, though the card takes both events.
    EXPECT_TRUE(screen.pointerDown({300, 400})) << "the card takes the pointer";
    EXPECT_TRUE(screen.pointerUp(close)) << "released elsewhere than pressed";
    EXPECT_TRUE(screen.cardShown());
    EXPECT_TRUE(screen.wantsHandCursor(close));
    screen.pointerDown(close);
    screen.pointerUp(close);
    device.scheduler.queue().drain();
    EXPECT_FALSE(screen.cardShown());
    // With the card gone the same point is no longer taken, so the pointer passes to the game
    // below.
    EXPECT_FALSE(screen.pointerDown(close)) << "the stage has the pointer again";
    EXPECT_THAT(device.take(),
                ElementsAre(ADMOB + " onInterstitialReceive ", ADMOB + " onInterstitialPresent ",
                            ADMOB + " onInterstitialDismiss "));
}

TEST(SimAdNetwork, AnInjectedDismissTakesTheCardDown) {
    SimDevice device;
    auto chartboost = device.open(CHARTBOOST);
    chartboost->call("initInterstitial", args("000000000000000000000001", "sig"));
    chartboost->call("cacheMoreApp", args());
    device.wait(FETCH_MS);
    chartboost->call("showMoreApp", args());
    ASSERT_TRUE(device.host.adScreen().cardShown());
    // The injected message does two things: it takes the card down as a tap on the close button
    // would, and it reaches the app's listener with its level "-" unchanged.
    device.host.status(CHARTBOOST, "onMoreAppDismiss", "-");
    device.scheduler.queue().drain();
    EXPECT_FALSE(device.host.adScreen().cardShown());
    EXPECT_THAT(device.take(),
                ElementsAre(CHARTBOOST + " onMoreAppReceive ", CHARTBOOST + " onMoreAppPresent ",
                            CHARTBOOST + " onMoreAppDismiss -"));
}

TEST(SimAdNetwork, AnInjectedReceiveMakesTheAdvertReady) {
    // With no fill and no fetch asked for, the injected message is all that can make the advert
    // ready.
    SimDevice device(0);
    auto admob = device.open(ADMOB);
    admob->call("admobInitInterstitial", args(UNIT));
    device.host.status(ADMOB, "onInterstitialReceive", "-");
    EXPECT_EQ(admob->call("admobIsInterstitialReady", args()), true);
}

TEST(SimAdNetwork, ABannerLoadsOncePerSizeAndShowsAtItsAlignment) {
    SimDevice device;
    auto admob = device.open(ADMOB);
    auto& screen = device.host.adScreen();
    // Showing comes before any size and id were given, which is answered with a LOGGING message.
    admob->call("admobShowBanner", args(8, ""));
    device.scheduler.queue().drain();
    EXPECT_THAT(device.take(), ElementsAre(ADMOB + " LOGGING no banner set up"));
    admob->call("admobInitBanner", args(468, 60, UNIT));
    // This show begins the load, and the banner appears by itself once the load is done; no second
    // show is needed.
    admob->call("admobShowBanner", args(8, ""));
    EXPECT_FALSE(screen.bannerRect(ADMOB)) << "still loading";
    device.wait(FETCH_MS);
    EXPECT_THAT(device.take(), ElementsAre(ADMOB + " onBannerReceive 468_60"));
    const auto bottom = screen.bannerRect(ADMOB);
    ASSERT_TRUE(bottom);
    // 468 x 60 of 1280 x 800 pixels, in the 600 x 480 stage: centred on the bottom edge.
    EXPECT_DOUBLE_EQ(bottom->w, 468 * 600.0 / 1280);
    // In numbers: 468 * 600 / 1280 = 219.375 wide and 60 * 480 / 800 = 36 high, so the left edge
    // is at (600 - 219.375) / 2 = 190.3125 and the top at 480 - 36 = 444.
    EXPECT_DOUBLE_EQ(bottom->h, 60 * 480.0 / 800);
    EXPECT_DOUBLE_EQ(bottom->x, (600 - bottom->w) / 2);
    EXPECT_DOUBLE_EQ(bottom->y, 480 - bottom->h);

    // Alignment 1 is the top left corner, as 8 was the middle of the bottom edge.
    admob->call("admobShowBanner", args(1, ""));
    EXPECT_DOUBLE_EQ(screen.bannerRect(ADMOB)->x, 0);
    EXPECT_DOUBLE_EQ(screen.bannerRect(ADMOB)->y, 0);
    // The absolute position is in device pixels and sets the banner's top left corner: 640 * 600 /
    // 1280 = 300 and 400 * 480 / 800 = 240.
    admob->call("admobShowBannerAbsolute", args(640, 400, ""));
    EXPECT_DOUBLE_EQ(screen.bannerRect(ADMOB)->x, 300);
    EXPECT_DOUBLE_EQ(screen.bannerRect(ADMOB)->y, 240);
    EXPECT_THAT(device.take(), IsEmpty()) << "a loaded banner moves without loading again";

    admob->call("admobHideBanner", args());
    EXPECT_FALSE(screen.bannerRect(ADMOB));
    // The size differs from the loaded 468 x 60, so the banner has to be fetched again, and the
    // message names the new size as its level.
    admob->call("admobInitBanner", args(320, 50, UNIT));
    admob->call("admobShowBanner", args(8, ""));
    device.wait(FETCH_MS);
    EXPECT_THAT(device.take(), ElementsAre(ADMOB + " onBannerReceive 320_50")) << "a new size loads again";
}

TEST(SimAdNetwork, TheBaiduBannerCarriesItsSizeAndSitsAtTheBottomCentre) {
    SimDevice device;
    auto baidu = device.open(BAIDU);
    baidu->call("baiduSetKeys", args("00000001", "00000001"));
    // The size comes with the show call, without a banner being set up first, and no alignment is
    // given.
    baidu->call("baiduShowBanner", args(320, 50));
    device.wait(FETCH_MS);
    const auto banner = device.host.adScreen().bannerRect(BAIDU);
    ASSERT_TRUE(banner);
    EXPECT_DOUBLE_EQ(banner->y + banner->h, 480);
}

TEST(SimExtensionHost, RecordsEveryCallWithTheIdsHidden) {
    SimDevice device;
    // Only the ids are replaced in the record; the banner's width and height stay readable. An
    // unknown extension can be opened as well, and its arguments are recorded as they are.
    device.open(ADMOB)->call("admobInitBanner", args(468, 60, UNIT));
    device.open(CHARTBOOST)->call("initInterstitial", args("000000000000000000000001", "secret"));
    device.open(BAIDU)->call("baiduSetKeys", args("00000001", "00000001"));
    device.open("com.example.other")->call("hello", args("world"));
    EXPECT_THAT(
        device.activity.take(),
        ElementsAre(R"x(native "com.rw.ane.ad.admob" "admobInitBanner" [468,60,"(hidden)"])x",
                    R"x(native "com.rw.ane.ad.chartboost" "initInterstitial" ["(hidden)","(hidden)"])x",
                    R"x(native "com.rw.ane.ad.baidu" "baiduSetKeys" ["(hidden)","(hidden)"])x",
                    R"(native "com.example.other" "hello" ["world"])"));
}

TEST(SimExtensionHost, AClosedContextIsNeitherCalledNorHeard) {
    SimDevice device;
    auto admob = device.open(ADMOB);
    admob->close();
    // After the close neither a call from the app nor a status from the host gets through: nothing
    // is recorded and the listener stays silent.
    admob->call("admobInitInterstitial", args(UNIT));
    device.host.status(ADMOB, "onInterstitialReceive", "");
    device.scheduler.queue().drain();
    EXPECT_THAT(device.activity.take(), IsEmpty());
    EXPECT_THAT(device.take(), IsEmpty());
}

struct SettingsCase {
    nlohmann::json settings;
    double fillRate;
    double fetchMs;
};

// GoogleTest finds this function through the type's namespace and shows a failing row as its JSON
// instead of raw bytes.
void PrintTo(const SettingsCase& row, std::ostream* out) {
    *out << row.settings.dump();
}

class SimSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SimSettings, TakesValuesInRangeAndKeepsTheDefaultOtherwise) {
    engine::DeviceFacts facts;
    // The screen's size comes from the device facts and the seed from the last argument; the JSON
    // provides just the fill rate and the fetch time.
    facts.screenWidth = 2048;
    facts.screenHeight = 1536;
    const auto chosen = SimAdNetwork::Settings::from(GetParam().settings, facts, 9);
    EXPECT_EQ(chosen.fillRate, GetParam().fillRate);
    EXPECT_EQ(chosen.fetchMs, GetParam().fetchMs);
    EXPECT_EQ(chosen.seed, 9u);
    EXPECT_EQ(chosen.screenWidth, 2048);
}

// The defaults are 0.9 and 1500 ms. They replace missing values, a rate above 1, a negative or far
// too long time and a text where a number belongs; 0.25 and 10 are in range and kept.
INSTANTIATE_TEST_SUITE_P(
    Files, SimSettings,
    ::testing::Values(SettingsCase{{{"sim_ad_fill_rate", 0.25}, {"sim_ad_fetch_ms", 10}}, 0.25, 10},
                      SettingsCase{nlohmann::json::object(), 0.9, 1500},
                      SettingsCase{{{"sim_ad_fill_rate", 1.5}, {"sim_ad_fetch_ms", -1}}, 0.9, 1500},
                      SettingsCase{{{"sim_ad_fill_rate", "all"}, {"sim_ad_fetch_ms", 1e9}}, 0.9, 1500}));

// Pixel colours of the drawn overlays, at 600 x 480.
std::uint32_t pixel(platform::PngCanvas& canvas, int x, int y) {
    // The stride counts bytes, so the row is found before the cast to 32-bit pixels. The mask
    // drops the top byte and leaves the colour as 0xRRGGBB.
    const unsigned char* row = canvas.pixels() + canvas.stride() * y;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffffu;
}

TEST(SimAdScreen, DrawsTheCardOverADimmedStageAndTheBannerStrip) {
    platform::SimAdScreen screen(1280, 800);
    platform::PngCanvas canvas(600, 480);
    canvas.clear(engine::Color::rgb(0xFFFFFF));
    // By the same scaling as above, this banner covers about x 190 to 410 and y 444 to 480, so the
    // point (300, 470) lies in it and (300, 100) well above.
    screen.showBanner(ADMOB, {"AdMob", 468, 60, 8, std::nullopt});
    screen.draw(canvas.painter());
    EXPECT_EQ(pixel(canvas, 300, 470), 0x1D6F5Cu) << "the banner strip";
    EXPECT_EQ(pixel(canvas, 300, 100), 0xFFFFFFu) << "nothing above it";
    screen.showCard(ADMOB, "AdMob", "Headline", nullptr);
    // Cleared again so that the dimming is measured on plain white: the blue byte must fall from
    // 0xFF to below half.
    canvas.clear(engine::Color::rgb(0xFFFFFF));
    screen.draw(canvas.painter());
    EXPECT_LT(pixel(canvas, 10, 10) & 0xff, 0x80u) << "the stage is dimmed";
    EXPECT_EQ(pixel(canvas, 120, 200), 0x24506Bu) << "the card's picture";
}

} // namespace
