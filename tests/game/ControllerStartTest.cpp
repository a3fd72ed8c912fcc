/*
 * Starts the game through GameDriver on an in-memory disk and checks the start-up: settings and
 * device go into the LibConsts and GameURLs statics, the splash gives way to the menu after 5000
 * ms, and the app reacts to going to the background and coming back. The statics outlive a run, so
 * each test starts its own driver before it reads them. Time moves with wait() and tick(), and
 * whatever the game asks of the platform comes back as text lines from events(), which hands out
 * the lines since its last call.
 */
#include "support/GameDriver.h"

#include "ads/model/AdManifest.h"
#include "game/qLOMVIL.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::Contains;
using ::testing::Not;

// Only the Chinese titles are set here, so the first test can see both cases: CN and TW take their
// own text, while RU and IT fall back to "Tessamor".
const nlohmann::json releaseSettings = {{"store_package_id", "com.example.rooms"},
                                        {"apple_app_id", "1000000009"},
                                        {"app_name_cn", "简体标题"},
                                        {"app_name_tw", "繁體標題"},
                                        {"flurry_api_key_android", "ABCDEFGHIJ0123456789"}};

// Each test gets a new fixture and so an empty disk. Drivers are locals of the test body and are
// gone before the disk is.
class ControllerStart : public ::testing::Test {
protected:
    engine::MemoryStoreBackend disk;

    // Returns with the splash still showing and its five seconds not yet run; a test that needs
    // the menu has to wait 5000 ms itself.
    std::unique_ptr<GameDriver> startOn(const std::string& device) {
        auto driver = std::make_unique<GameDriver>(disk, GameDriver::Options{device, "en", releaseSettings});
        driver->start();
        return driver;
    }
};

TEST_F(ControllerStart, WritesTheAppsSettingsIntoTheRegistry) {
    auto driver = startOn("desktop");
    EXPECT_EQ(LibConsts::SHARED_OBJECT_NAME, "tessamor_nlp_so");
    EXPECT_EQ(LibConsts::frameRate, 24);
    EXPECT_EQ(LibConsts::targetAppStore, "google");
    EXPECT_EQ(LibConsts::root, &driver->game());
    EXPECT_EQ(LibConsts::stage.get(), &driver->session().stage());
    EXPECT_EQ(LibConsts::WIDTH_FLA, 600);
    EXPECT_EQ(LibConsts::HEIGHT_FLA, 480);
    EXPECT_EQ(LibConsts::SCALE_Y_DEFAULT, 1);
    EXPECT_EQ(GameURLs::PLAY_APP_ID, "com.example.rooms");
    EXPECT_EQ(GameURLs::APPLE_APP_ID, "1000000009");
    EXPECT_EQ(LibConsts::app_version, "1.0.0");
    EXPECT_EQ(LibConsts::APP_NAME_EN, "Tessamor");
    EXPECT_EQ(LibConsts::APP_NAME_RU, "Tessamor");
    EXPECT_EQ(LibConsts::APP_NAME_IT, "Tessamor");
    EXPECT_EQ(LibConsts::APP_NAME_CN, "简体标题");
    EXPECT_EQ(LibConsts::APP_NAME_TW, "繁體標題");
    EXPECT_TRUE(LibConsts::isLandscape);
    EXPECT_FALSE(LibConsts::isDebug);
    EXPECT_EQ(LibConsts::SPLASH_TIME, 5000);
    EXPECT_EQ(LibConsts::FLURRY_API_KEY_ANDROID, "ABCDEFGHIJ0123456789");
    ASSERT_NE(LibConsts::statistics, nullptr);
    ASSERT_NE(LibConsts::manifest, nullptr);
    EXPECT_EQ(LibConsts::manifest->interstitial_frequency, 1);
    // The statistics' defaults reach the disk on the first tick, after the first frame.
    EXPECT_FALSE(disk.load("tessamor_nlp_so").has_value());
    // The first tick performs the save, so the store is absent just before it and holds hands = 1
    // just after.
    driver->tick();
    EXPECT_EQ(disk.load("tessamor_nlp_so").value().at("hands"), 1);
}

// One start on one device, with the values the start must read from it. The name becomes the end
// of the test's name, so it must be unique in the table and made of letters, digits or
// underscores.
struct DeviceCase {
    const char* name;
    std::string device;
    std::string quality;
    bool ios;
    std::string osVersion;
    bool ios7;
    bool tablet;
};

// Takes the fixture from ControllerStart and adds the parameter, so the table's cases start the
// game the same way as the plain tests.
class DeviceTable : public ControllerStart, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceTable, ReadsTheDeviceAtStart) {
    const DeviceCase& c = GetParam();
    auto driver = startOn(c.device);
    EXPECT_EQ(driver->session().stage().quality, c.quality);
    EXPECT_EQ(LibConsts::isIOS, c.ios);
    EXPECT_EQ(LibConsts::os_version, c.osVersion);
    EXPECT_EQ(LibConsts::isIOS7, c.ios7);
    EXPECT_EQ(LibConsts::isTablet, c.tablet);
}

// The rows pin the edges of the device reading. Version 10.2 gets high quality, which comparing it
// with 7 as text would not give, yet it does not count as iOS 7. OldIpad has "iPhone" in its
// system name and is still a tablet, because of its model word. A doubled blank leaves the version
// empty, and quality drops to low.
INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceTable,
    ::testing::Values(
        DeviceCase{"Desktop", "desktop", "high", false, "", false, false},
        DeviceCase{"Android", "android", "low", false, "", false, false},
        DeviceCase{"CurrentIphone", "iphone", "high", true, "7.1", true, false},
        DeviceCase{"CurrentIpad", "ipad", "high", true, "7.1", true, true},
        DeviceCase{"OldIphone", "ios:iPhone OS 6.1 iPhone3,1", "low", true, "6.1", false, false},
        DeviceCase{"OldIpad", "ios:iPhone OS 6.0 iPad2,5", "low", true, "6.0", false, true},
        DeviceCase{"TwoDigitVersion", "ios:iPhone OS 10.2 iPhone9,1", "high", true, "10.2", false, false},
        DeviceCase{"TwoBlanksSplitOffAnEmptyWord", "ios:iPhone  OS 7.1 iPhone6,1", "low", true, "", false,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerStart, SplashShowsForFiveSecondsThenTheMenuComes) {
    auto driver = startOn("desktop");
    qLOMVIL& game = driver->game();
    ASSERT_NE(game.splash, nullptr);
    EXPECT_EQ(game.splash->parent(), &game);
    EXPECT_EQ(game.currentFrame(), 1);
    EXPECT_FALSE(game.isPlaying());
    // One millisecond short of the splash time: the splash must still be there and the state still
    // 0, so that the next wait(1) proves the exact limit.
    driver->wait(4999);
    EXPECT_NE(game.splash, nullptr);
    EXPECT_EQ(game.gameState, 0);
    driver->wait(1);
    EXPECT_EQ(game.splash, nullptr);
    ASSERT_EQ(game.numChildren(), 1u);
    EXPECT_EQ(game.childAt(0), game.mymenuscherm.get());
    EXPECT_EQ(game.currentFrame(), 4);
    EXPECT_FALSE(game.isPlaying());
    // The tick due at 5000 ms runs after both timers, so the menu is already built.
    EXPECT_EQ(game.gameState, qLOMVIL::STATE_MENU);
}

TEST_F(ControllerStart, MenuLettersBlinkEveryElevenTicks) {
    auto driver = startOn("desktop");
    qLOMVIL& game = driver->game();
    driver->wait(5000);
    // Puts the blink at a known point, lit with its counter at zero, since the 5000 ms wait may
    // have left it anywhere.
    game.flipon = true;
    game.flipteller = 0;
    std::vector<bool> lit;
    for (int i = 0; i < 22; ++i) {
        driver->tick();
        lit.push_back(game.flipon);
    }
    // Ten lit ticks, the switch on the 11th, ten more dark ones, and the switch back on the 22nd.
    const std::vector<bool> expected = {true,  true,  true,  true,  true,  true,  true,  true,
                                        true,  true,  false, false, false, false, false, false,
                                        false, false, false, false, false, true};
    EXPECT_EQ(lit, expected);
}

TEST_F(ControllerStart, BannerAtSplashEndOnlyWhenTheManifestAsks) {
    for (bool banner : {false, true}) {
        auto driver = startOn("desktop");
        // Set after the start and still obeyed, because the flag is read when the splash ends.
        LibConsts::manifest->is_show_banner_on_game_view = banner;
        // A value other than the default 1, so the game's scale tells the two cases apart: 1 with
        // the banner, 0.5 without it.
        LibConsts::SCALE_Y = 0.5;
        // Drops the lines logged by the start, so the check sees just what the splash's end asks
        // for.
        driver->events();
        driver->wait(5000);
        const auto events = driver->events();
        if (banner) {
            EXPECT_THAT(events, Contains("ad \"showBannerAd\" true"));
            EXPECT_EQ(driver->game().scaleY, 1);
        } else {
            EXPECT_THAT(events, Not(Contains("ad \"showBannerAd\" true")));
            EXPECT_EQ(driver->game().scaleY, 0.5);
        }
    }
}

TEST_F(ControllerStart, PromotionAtSplashEndOnlyWhenTheManifestAsks) {
    auto driver = startOn("desktop");
    LibConsts::manifest->is_show_promotion_on_start = true;
    driver->wait(5000);
    EXPECT_THAT(
        driver->events(),
        Contains(
            R"(dialog {"title":"Next Tessamor","message":"Continue to challenge the second part! <<Tessamor>>","buttons":["No","Yes"]})"));
}

TEST_F(ControllerStart, BackgroundMutesAndTheReturnUnmutes) {
    auto driver = startOn("desktop");
    EXPECT_TRUE(driver->system().keepAwake());
    EXPECT_TRUE(LibConsts::isActvated);
    driver->platform().lifecycle.deactivate();
    EXPECT_EQ(driver->sound().globalVolume(), 0);
    EXPECT_FALSE(LibConsts::isActvated);
    EXPECT_EQ(driver->game().m_lastDeactiveTime, 0);
    // One second away is far below the two minutes that bring an interstitial, so the return must
    // only unmute.
    driver->wait(1000);
    driver->platform().lifecycle.activate();
    EXPECT_EQ(driver->sound().globalVolume(), 1);
    EXPECT_TRUE(LibConsts::isActvated);
    EXPECT_THAT(driver->events(), Not(Contains("ad \"showInterstitialAd\"")));
}

TEST_F(ControllerStart, InterstitialAfterExactlyTwoMinutesAway) {
    // The limit is inclusive: 119999 ms away brings no advert, 120000 ms brings one.
    for (double away : {119999.0, 120000.0}) {
        auto driver = startOn("desktop");
        driver->wait(10);
        driver->platform().lifecycle.deactivate();
        driver->wait(away);
        // The splash also ends during the absence; its lines are dropped so that the count covers
        // the return alone.
        driver->events();
        driver->platform().lifecycle.activate();
        const auto events = driver->events();
        EXPECT_EQ(std::count(events.begin(), events.end(), "ad \"showInterstitialAd\""),
                  away >= 120000 ? 1 : 0)
            << "away " << away;
    }
}

TEST_F(ControllerStart, BackKeyIsHeldFromTheSplashOn) {
    auto driver = startOn("desktop");
    driver->session().key(engine::KeyPhase::Down, "back");
    EXPECT_FALSE(driver->system().exitRequested());
}

TEST_F(ControllerStart, AFreshRunStartsItsCountersAgain) {
    {
        auto first = startOn("desktop");
        // winTimes is static and survives the first driver, which ends with this block; the second
        // start has to set it back to 0.
        qLOMVIL::winTimes = 7;
    }
    auto second = startOn("desktop");
    EXPECT_EQ(qLOMVIL::winTimes, 0);
}

} // namespace
