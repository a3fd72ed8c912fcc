/*
 * Checks what AdIosUtil reports to the activity log when its entry points are called. The second
 * test puts a recording log behind the ad object, calls the entry points in turn and compares the
 * whole log, order included. That log holds arguments and network names, but not the banner id
 * from the settings.
 */
#include "ads/AdIosUtil.h"

#include "ads/model/AdManifest.h"
#include "platform/headless/RecordingActivityLog.h"

#include "support/TestPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST(AdIosUtil, NetworkNamesComeFromTheInterstitialSwitches) {
    // The standard manifest switches inmobi and baidu off, yet both are listed: the names do not
    // depend on the switch values.
    EXPECT_THAT(AdIosUtil::networkNames(AdManifest()),
                UnorderedElementsAre("admob", "chartboost", "inmobi", "baidu", "iad"));
}

TEST(AdIosUtil, EachEntryPointIsReportedByItsNameWithoutTheIds) {
    TestPlatform test;
    platform::RecordingActivityLog activity;
    engine::Platform recording{
        test.scheduler,        test.platform.stage,
        test.symbols,          test.sound,
        test.stores,           test.http,
        test.pictures,         test.extensions,
        test.system,           activity,
        test.lifecycle,        test.random,
        engine::DeviceFacts{}, {{"admob_banner_id", "ca-app-pub-1111111111111111/0000000001"}}};
    // Only the pointer is handed over, so line order matters: the other platform goes back in
    // before this one is destroyed.
    engine::Platform::install(&recording);
    auto& ads = AdIosUtil::getInstance();
    ads.enable(false);
    EXPECT_FALSE(ads.enable());
    AdManifest manifest;
    ads.init(manifest);
    EXPECT_TRUE(ads.enable()) << "init takes ad_enable_all";
    ads.setBannerAligh(8);
    ads.showGameStartInterstitial();
    ads.showInterstitialAd();
    ads.showBannerAd();
    engine::Platform::install(&test.platform);
    EXPECT_THAT(activity.take(), ElementsAre("ad \"enable\" false",
                                             R"(ad "init" ["admob","baidu","chartboost","iad","inmobi"])",
                                             "ad \"setBannerAligh\" 8", "ad \"showGameStartInterstitial\"",
                                             "ad \"showInterstitialAd\"", "ad \"showBannerAd\" false"));
}

} // namespace
