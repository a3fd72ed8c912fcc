/*
 * Checks the process-wide settings in LibConsts: setting the manifest flag raises an event that
 * carries the value, restoring the defaults raises none, and the constants hold their values. The
 * fixture listens on the global dispatcher and collects the events in a list, which the tests
 * clear to mark where their observation starts.
 */
#include "model/LibConsts.h"

#include "ads/model/AdManifest.h"
#include "utils/Dispatcher.h"

#include "../support/TestPlatform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class LibConstsTest : public ::testing::Test {
protected:
    LibConstsTest() {
        // The lambda captures this fixture while the dispatcher is static and outlives it, so the
        // destructor has to remove the listener by the id kept here.
        listener = Dispatcher::eventDispatcher.addEventListener(
            RwEvent::LOAD_MANIFEST_AD_OK, [this](const RwEvent& e) { raised.push_back(e); });
    }
    ~LibConstsTest() override { Dispatcher::eventDispatcher.removeEventListener(listener); }

    std::vector<nlohmann::json> raisedParams() const {
        std::vector<nlohmann::json> params;
        for (const RwEvent& event : raised) {
            params.push_back(event.params);
        }
        return params;
    }

    TestPlatform test;
    std::vector<RwEvent> raised;
    EventDispatcher::ListenerId listener;
};

// Repeats count as well: {false, false} must give two events, so the setter may not swallow a
// value that is already set.
TEST_F(LibConstsTest, EverySetOfTheManifestFlagRaisesTheEventWithTheValue) {
    const std::vector<std::vector<bool>> sequences = {
        {false, false}, {true}, {true, true, false}, {false, true, false, true}};
    for (const auto& sequence : sequences) {
        // Only the list of events starts afresh. The flag itself carries over, so {true} begins
        // from the false that the first sequence left.
        raised.clear();
        std::vector<nlohmann::json> expected;
        for (const bool loaded : sequence) {
            LibConsts::setLoadMinifestOk(loaded);
            EXPECT_EQ(LibConsts::isLoadMinifestOk(), loaded);
            expected.emplace_back(loaded);
        }
        EXPECT_EQ(raisedParams(), expected);
        for (const RwEvent& event : raised) {
            EXPECT_EQ(event.type, "LOAD_MANIFEST_AD_OK");
        }
    }
}

TEST_F(LibConstsTest, RestoreDefaultsGivesTheLibraryDefaultsWithoutAnEvent) {
    LibConsts::setLoadMinifestOk(true);
    // Drops the event of the set just above, so that the last check of this test speaks only of
    // restoreDefaults.
    raised.clear();
    // Each value set here differs from the default expected below; a field that restoreDefaults
    // passed over would fail its check.
    LibConsts::SPLASH_TIME = 5000;
    LibConsts::frameRate = 24;
    LibConsts::WIDTH_FLA = 600;
    LibConsts::SCALE_Y_DEFAULT = 1;
    LibConsts::SCALE_Y = 0.5;
    LibConsts::targetAppStore = LibConsts::TARGET_APP_STORE_AMAZON;
    LibConsts::app_version = "2.0";
    LibConsts::SHARED_OBJECT_NAME = "tessamor_nlp_so";
    LibConsts::APP_NAME_EN = "Tessamor";
    LibConsts::isActvated = false;
    LibConsts::isLandscape = false;
    LibConsts::isIOS = true;
    LibConsts::stage = test.platform.stage;
    LibConsts::manifest = std::make_shared<AdManifest>();

    LibConsts::restoreDefaults();

    EXPECT_EQ(LibConsts::SPLASH_TIME, 3500);
    EXPECT_EQ(LibConsts::frameRate, 30);
    EXPECT_EQ(LibConsts::WIDTH_FLA, 640);
    EXPECT_EQ(LibConsts::HEIGHT_FLA, 480);
    // 80 / 480 is one sixth, so the default is about 0.833, compared with the tolerance that
    // doubles need.
    EXPECT_DOUBLE_EQ(LibConsts::SCALE_Y_DEFAULT, 1 - 80.0 / 480.0);
    EXPECT_EQ(LibConsts::SCALE_Y, 1);
    EXPECT_EQ(LibConsts::targetAppStore, "google");
    EXPECT_EQ(LibConsts::app_version, "1.0.0");
    EXPECT_EQ(LibConsts::SHARED_OBJECT_NAME, "");
    EXPECT_EQ(LibConsts::APP_NAME_EN, "");
    EXPECT_TRUE(LibConsts::isActvated);
    EXPECT_TRUE(LibConsts::isLandscape);
    EXPECT_FALSE(LibConsts::isIOS);
    // The flag was true before the call. Reading false here while no event was recorded shows that
    // the reset does not announce itself as a set does.
    EXPECT_FALSE(LibConsts::isLoadMinifestOk());
    EXPECT_EQ(LibConsts::stage, nullptr);
    EXPECT_EQ(LibConsts::manifest, nullptr);
    EXPECT_TRUE(raised.empty());
}

TEST(LibConstsConstants, HoldTheirFixedValues) {
    EXPECT_STREQ(LibConsts::TARGET_APP_STORE_AMAZON, "amazon");
    EXPECT_STREQ(LibConsts::TARGET_APP_STORE_GOOGLE, "google");
    EXPECT_STREQ(LibConsts::TARGET_APP_STORE_APPLE, "apple");
    EXPECT_STREQ(LibConsts::TARGET_APP_STORE_SAMSUNG, "samsung");
    EXPECT_STREQ(LibConsts::TARGET_APP_STORE_CHINA, "china");
    EXPECT_EQ(LibConsts::IOS_IPAD_RATE, 0.75);
    EXPECT_EQ(LibConsts::INTERVAL_FULLSCREEN_BETWEEN_ACTIVATTE_DEACTIVATE, 120000);
}

} // namespace
