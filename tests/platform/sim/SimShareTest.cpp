/*
 * Checks the desktop replacement for a phone's share extension: shared text goes to the clipboard,
 * a toast tells the user, and the activity record gets one line. The extension is opened through
 * the host by the app's own id, so the tests take the same way in as the app.
 */
#include "platform/sim/SimShare.h"

#include "model/share/MyShare.h"
#include "platform/headless/RecordingActivityLog.h"
#include "platform/sim/SimExtensionHost.h"
#include "platform/sim/SimRatePrompt.h"
#include "utils/RateUtil.h"

#include "support/CapturedDebugOutput.h"
#include "support/RecordingSystemServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SimShareTest : public ::testing::Test {
protected:
    engine::Scheduler scheduler;
    platform::RecordingActivityLog activity;
    RecordingSystemServices system;
    platform::SimExtensionHost host{activity, scheduler, system, platform::SimAdNetwork::Settings{}};
    // Opened from host, which in turn uses the three members above it, so the order of declaration
    // has to stay.
    std::shared_ptr<engine::ExtensionContext> share = host.open(MyShare::EXTENSION_ID);
};

// The app and the stand-ins name the extensions alike, as an app and its native extensions do.
TEST(SimExtensions, TheAppOpensTheStandInsByTheirIds) {
    EXPECT_STREQ(MyShare::EXTENSION_ID, platform::SimShare::EXTENSION_ID);
    EXPECT_STREQ(RateUtil::EXTENSION_ID, platform::SimRatePrompt::EXTENSION_ID);
}

// A desktop has no share sheet: the text goes to the clipboard and a short toast says so.
TEST_F(SimShareTest, ASharedTextGoesToTheClipboardWithAToast) {
    EXPECT_EQ(share->call("shareText", {"Tessamor", "Try to beat me @ https://x", "Share"}), nullptr);
    EXPECT_THAT(
        activity.take(),
        ElementsAre(R"(share {"subject":"Tessamor","text":"Try to beat me @ https://x","title":"Share"})"));
    EXPECT_EQ(system.clipboard, "Try to beat me @ https://x");
    EXPECT_THAT(system.toasts, ElementsAre("Copied to the clipboard"));
    // A direct toast is shown as given. The list of toasts isn't emptied in between, so the first
    // one is still in it.
    share->call("toast", {"Hello", true});
    EXPECT_THAT(system.toasts, ElementsAre("Copied to the clipboard", "Hello"));
}

TEST_F(SimShareTest, ABadCallIsLoggedAndDoesNothing) {
    CapturedDebugOutput output;
    // Three kinds of bad call: too few arguments, a number where text belongs, and an unknown
    // function. They are refused before the clipboard or the activity record is touched.
    share->call("shareText", {"only", "two"});
    share->call("shareText", {"a", 5, "c"});
    share->call("sendSMS", {"a", "b"});
    EXPECT_THAT(activity.take(), IsEmpty());
    EXPECT_TRUE(system.clipboard.empty());
    EXPECT_TRUE(output.contains("Error Log:\tshare extension: bad call shareText "));
    EXPECT_TRUE(output.contains("Error Log:\tshare extension: bad call sendSMS "));
}

TEST_F(SimShareTest, AClosedExtensionDoesNothing) {
    // Once closed, even a well-formed share is dropped, with no record and no toast.
    share->close();
    share->call("shareText", {"a", "b", "c"});
    EXPECT_THAT(activity.take(), IsEmpty());
    EXPECT_THAT(system.toasts, IsEmpty());
}

} // namespace
