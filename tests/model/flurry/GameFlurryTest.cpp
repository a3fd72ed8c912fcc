/*
 * Checks the analytics layer by the calls that arrive at a native extension. The static functions
 * of GameFlurry go through the MyFlurry singleton to the Android or the iOS extension, and a
 * recording host notes each call as the function's name and its arguments in JSON. The fixture
 * installs a platform made of the test platform's services and that host. Because the layer's
 * state is static, it is reset before and after each test.
 */
#include "model/flurry/GameFlurry.h"

#include "model/LibConsts.h"
#include "model/flurry/MyFlurry.h"
#include "model/flurry/MyFlurryForAndroid.h"
#include "model/flurry/MyFlurryForIos.h"
#include "platform/common/DeviceProfile.h"

#include "support/CapturedDebugOutput.h"
#include "support/RecordingExtensionHost.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* ANDROID = MyFlurryForAndroid::EXTENSION_ID;
constexpr const char* IOS = MyFlurryForIos::EXTENSION_ID;
// The calls that setting up makes, in their order and in the host's text form. The version is the
// default of LibConsts::app_version.
const std::vector<std::string> SET_UP = {R"(setAppVersion ["1.0.0"])", "setEventLoggingEnabled [true]",
                                         "setSessionContinueSeconds [100]"};

// The analytics layer over recording extensions on an emulated device, from its first state.
class GameFlurryTest : public ::testing::Test {
protected:
    // Borrows the services of test_ and the recording host, so both are declared before platform_
    // and outlive it. The device name selects the profile, and value() throws if make gives none
    // for that name.
    explicit GameFlurryTest(const std::string& device = "android")
        : platform_(engine::Platform{
              test_.scheduler, test_.platform.stage, test_.symbols, test_.sound, test_.stores, test_.http,
              test_.pictures, host, test_.system, test_.activity, test_.lifecycle, test_.random,
              platform::DeviceProfile::make(device, 600, 480).value(), nlohmann::json::object()}) {
        engine::Platform::install(&platform_);
        LibConsts::FLURRY_API_KEY_ANDROID = "ANDROIDKEY0000000001";
        // Puts the static state back to nothing set up and no extension chosen, whatever an
        // earlier test in the same process did.
        GameFlurry::restoreDefaults();
    }
    ~GameFlurryTest() override {
        // The reset comes first, while the recording host is still installed. Then the platform of
        // test_ goes back in, because platform_ is about to be destroyed and must not remain the
        // installed one.
        GameFlurry::restoreDefaults();
        engine::Platform::install(&test_.platform);
    }

    // The first list is taken by value, so appending to it leaves SET_UP as it was.
    static std::vector<std::string> with(std::vector<std::string> first,
                                         const std::vector<std::string>& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    }

    TestPlatform test_;
    RecordingExtensionHost host;
    engine::Platform platform_;
};

// The event reports 1280 by 800 from the device profile, not the 600 by 480 that the fixture
// passes when it makes the profile.
TEST_F(GameFlurryTest, TheSessionStartsWithTheAndroidKeyThenGameStartedHasTheScreenSize) {
    GameFlurry::startSession();
    EXPECT_THAT(host.takeOf(ANDROID),
                ElementsAre(SET_UP[0], SET_UP[1], SET_UP[2], R"(startSession ["ANDROIDKEY0000000001"])",
                            R"(logEvent ["Game started",{"width":1280,"height":800}])"));
    EXPECT_EQ(host.opened(), 1) << "only the Android extension";
    EXPECT_TRUE(GameFlurry::inited);
}

class GameFlurryOnIos : public GameFlurryTest {
protected:
    // The flag is set after the base constructor has reset the layer and before anything uses it,
    // in time for the choice of platform made at set-up.
    GameFlurryOnIos() : GameFlurryTest("iphone") { LibConsts::isIOS = true; }
};

// The iOS key is empty in this app; it is passed as it is.
TEST_F(GameFlurryOnIos, TheIosExtensionGetsTheIosKey) {
    GameFlurry::startSession();
    EXPECT_THAT(host.takeOf(IOS), ElementsAre(SET_UP[0], SET_UP[1], SET_UP[2], R"(startSession [""])",
                                              R"(logEvent ["Game started",{"width":1136,"height":640}])"));
    EXPECT_EQ(host.opened(), 1) << "only the iOS extension";
}

TEST_F(GameFlurryTest, TheLayerIsSetUpOnceAndThePlatformChosenOnce) {
    GameFlurry::startSession();
    // Changing the flag between two starts must have no effect. The second start logs "Game
    // started" again, hence the count of 2, but repeats no set-up call and still goes to the
    // Android extension.
    LibConsts::isIOS = true;
    GameFlurry::startSession();
    const auto calls = host.takeOf(ANDROID);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), SET_UP[0]), 1);
    EXPECT_EQ(
        std::count(calls.begin(), calls.end(), R"(logEvent ["Game started",{"width":1280,"height":800}])"),
        2);
    EXPECT_THAT(host.takeOf(IOS), IsEmpty());
}

TEST_F(GameFlurryTest, EachLoggingCallSetsTheLayerUpFirstAndLogsItsEvent) {
    struct Case {
        std::function<void()> call;
        const char* logged;
    };
    // An event without parameters still passes a second argument, null, so the extension receives
    // the same number of arguments for every event.
    const Case cases[] = {
        {GameFlurry::logWhenClickFacebook, R"(logEvent ["logWhenClickFacebook",null])"},
        {GameFlurry::logWhenClickTwitter, R"(logEvent ["logWhenClickTwitter",null])"},
        {GameFlurry::logWhenClickWeibo, R"(logEvent ["logWhenClickWeibo",null])"},
        {GameFlurry::logWhenClickWeixin, R"(logEvent ["logWhenClickWeixin",null])"},
        {GameFlurry::logWhenClickRate, R"(logEvent ["logWhenClickRate",null])"},
        {GameFlurry::logWhenClickRateLater, R"(logEvent ["logWhenClickRateLater",null])"},
        {GameFlurry::logWhenClickRateCancel, R"(logEvent ["logWhenClickRateCancel",null])"},
        {[] { GameFlurry::logWhenClickInstall("com.example.app"); },
         R"(logEvent ["logWhenClickInstall",{"app":"com.example.app"}])"},
        {[] { GameFlurry::logWhenClickMoreGames("https://x.example/more"); },
         R"(logEvent ["logWhenClickMoreGames",{"url":"https://x.example/more"}])"},
    };
    for (const Case& c : cases) {
        // After this reset the first call has to bring the set-up calls ahead of its event, even
        // though no session was started. The second call finds the layer ready and sends the event
        // alone.
        GameFlurry::restoreDefaults();
        c.call();
        EXPECT_EQ(host.takeOf(ANDROID), with(SET_UP, {c.logged}));
        c.call();
        EXPECT_THAT(host.takeOf(ANDROID), ElementsAre(c.logged)) << "set up once";
    }
}

TEST_F(GameFlurryTest, EndingTheSessionLogsFirstThenLetsTheExtensionGo) {
    GameFlurry::startSession();
    // Throws away the calls of the start, so that only what endSession causes is compared.
    host.take();
    GameFlurry::endSession();
    EXPECT_THAT(host.takeOf(ANDROID), ElementsAre(R"(logEvent ["Flurry stoped",null])", "endSession []"));
    EXPECT_EQ(host.closed(), 1);
    // The layer still counts as set up, so this call does not open the extension again; the event
    // is dropped.
    GameFlurry::logWhenClickRate();
    EXPECT_THAT(host.take(), IsEmpty()) << "the chosen extension stays let go";
}

TEST_F(GameFlurryTest, WithoutTheExtensionTheAppGoesOn) {
    // Removed before the first use, so the layer meets the absence while it sets itself up. It has
    // to log an error and go on, and queries then give the plain values false and 0.
    host.remove(ANDROID);
    CapturedDebugOutput output;
    GameFlurry::startSession();
    EXPECT_TRUE(
        output.contains("Error Log:\tanalytics: no extension com.rw.ane.flurry.android on this device "));
    EXPECT_FALSE(MyFlurry::getInstance().isSupported());
    EXPECT_EQ(MyFlurry::getInstance().sessionContinueSeconds(), 0);
}

TEST_F(GameFlurryTest, BeforeItIsSetUpTheLayerDoesNothing) {
    // Fetching the singleton opens no extension, so the event has nowhere to go and is not kept
    // for later.
    MyFlurry::getInstance().logEvent("early");
    EXPECT_FALSE(MyFlurry::getInstance().eventLoggingEnabled());
    EXPECT_EQ(host.opened(), 0);
}

// Each operation reaches the extension's function of the same name, a setter as "set" and the name;
// the answers come back when they are of the operation's type.
TEST_F(GameFlurryTest, EveryOperationPassesOneToOneToTheExtension) {
    MyFlurry& flurry = MyFlurry::getInstance();
    // Opens the extension without the set-up calls: the first case below expects to find its own
    // call and nothing before it.
    flurry.initialize();
    struct Case {
        std::function<void(Iflurry&)> call;
        const char* called;
    };
    // Object keys keep the order they were given in, "b" before "a", and are not sorted.
    // Coordinates are sent as floating-point numbers, so 2 appears as 2.0. The queries at the end
    // are recorded like the other calls, although no answer has been prepared for them yet.
    const Case cases[] = {
        {[](Iflurry& f) { f.setAppVersion("2.0"); }, R"(setAppVersion ["2.0"])"},
        {[](Iflurry& f) { f.setSessionContinueSeconds(30); }, "setSessionContinueSeconds [30]"},
        {[](Iflurry& f) { f.setSecureTransportEnabled(true); }, "setSecureTransportEnabled [true]"},
        {[](Iflurry& f) { f.setEventLoggingEnabled(false); }, "setEventLoggingEnabled [false]"},
        {[](Iflurry& f) { f.startSession("K"); }, R"(startSession ["K"])"},
        {[](Iflurry& f) { f.endSession(); }, "endSession []"},
        {[](Iflurry& f) {
             f.logEvent("e", {{"b", 1}, {"a", 2}});
         },
         R"(logEvent ["e",{"b":1,"a":2}])"},
        {[](Iflurry& f) { f.logError("id", "text"); }, R"(logError ["id","text"])"},
        {[](Iflurry& f) { f.startTimedEvent("t"); }, R"(startTimedEvent ["t",null])"},
        {[](Iflurry& f) {
             f.endTimedEvent("t", {{"n", 1}});
         },
         R"(endTimedEvent ["t",{"n":1}])"},
        {[](Iflurry& f) { f.setUserId("u"); }, R"(setUserId ["u"])"},
        {[](Iflurry& f) { f.setUserAge(40); }, "setUserAge [40]"},
        {[](Iflurry& f) { f.setUserGender("m"); }, R"(setUserGender ["m"])"},
        {[](Iflurry& f) { f.setLocation(1.5, 2, 3, 4); }, "setLocation [1.5,2.0,3.0,4.0]"},
        {[](Iflurry& f) { f.isSupported(); }, "isSupported []"},
        {[](Iflurry& f) { f.flurryAgentVersion(); }, "flurryAgentVersion []"},
        {[](Iflurry& f) { f.sessionContinueSeconds(); }, "sessionContinueSeconds []"},
        {[](Iflurry& f) { f.secureTransportEnabled(); }, "secureTransportEnabled []"},
        {[](Iflurry& f) { f.eventLoggingEnabled(); }, "eventLoggingEnabled []"},
    };
    for (const Case& c : cases) {
        c.call(flurry);
        // Taking the calls also empties the record, so each case is compared with its own call
        // alone.
        EXPECT_THAT(host.takeOf(ANDROID), ElementsAre(c.called));
    }
    host.answer(ANDROID, "isSupported", true);
    host.answer(ANDROID, "flurryAgentVersion", "6.2");
    host.answer(ANDROID, "sessionContinueSeconds", 100);
    // A string where a boolean is expected. The query has to give false, just as it would with no
    // answer, and must not read the text as true.
    host.answer(ANDROID, "eventLoggingEnabled", "yes");
    EXPECT_TRUE(flurry.isSupported());
    EXPECT_EQ(flurry.flurryAgentVersion(), "6.2");
    EXPECT_EQ(flurry.sessionContinueSeconds(), 100);
    EXPECT_FALSE(flurry.eventLoggingEnabled()) << "an answer of another type counts as none";
}

} // namespace
