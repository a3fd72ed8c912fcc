/*
 * Checks how the binary builds the address of its manifest, what it keeps of the reply and which
 * values it then works with. A canned server plays the remote side and records the paths it was
 * asked for, while the game reports its own view through a script of commands. The fixture's
 * process object keeps its data folder between runs, so a test can run the game twice to see
 * whether a stored copy survives. A bound socket supplies an address for the case where no server
 * answers.
 */
#include "support/CannedHttpServer.h"
#include "support/HeadlessProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// The tests refer to these answers as 0 to 4. `netwait` must come first: the commands after it
// would otherwise race the download.
const std::vector<std::string> SCRIPT = {"netwait", "events", "store tessamor_nlp_so game_ad_manifest",
                                         "manifest interstitial_frequency", "manifest ad_enable_all"};

// The language matters here beyond texts, since it also selects which manifest file is requested.
std::vector<std::string> options(const std::string& manifestUrl, const std::string& language = "en") {
    return {"--device", "android", "--lang", language, "--manifest-url", manifestUrl};
}

std::string httpLine(const std::string& url) {
    return "http \"GET\" \"" + url + "\"";
}

// The shipped binary downloads the manifest from a server on 127.0.0.1, keeps it, and uses it again.
class ManifestHeadless : public ::testing::Test {
protected:
    // The socket is held until the test ends, so that its port cannot be given to another program
    // that might answer on it.
    ~ManifestHeadless() override { ::close(refused); }

    std::string unreachable() const {
        return "http://127.0.0.1:" + std::to_string(CannedHttpServer::portOf(refused)) + "/public/project/";
    }

    int refused = CannedHttpServer::bindLoopback();
    HeadlessProcess game;
};

TEST_F(ManifestHeadless, ADownloadedManifestIsStoredAsReceivedAndUsedOnTheNextStart) {
    const std::string body = R"({"interstitial_frequency": 3})";
    {
        // The block ends this server before the second run, which therefore has nothing but the
        // stored copy to go by.
        CannedHttpServer server({CannedReply::http(200, body)});
        const std::string base = server.url("/public/project/");
        const auto out = game.run(SCRIPT, options(base));
        EXPECT_EQ(game.exitCode(), 0);
        EXPECT_THAT(HeadlessProcess::answerOf(out, 0), ElementsAre("ok"));
        const auto events = HeadlessProcess::answerOf(out, 1);
        EXPECT_THAT(events, Contains(httpLine(base + "android/config/com.tessamor.escape.manifest.json")));
        EXPECT_THAT(events, Contains("ad \"enable\" true"));
        // The body is stored as one string, so its quotes appear escaped. The blank after the
        // colon survives, which shows that the text was kept and not written anew from parsed
        // values.
        EXPECT_THAT(HeadlessProcess::answerOf(out, 2),
                    ElementsAre(R"("{\"interstitial_frequency\": 3}")", "ok"));
        EXPECT_THAT(HeadlessProcess::answerOf(out, 3), ElementsAre("3", "ok"));
    }
    // The value is asked for before and after `netwait`: first to see that the stored copy serves
    // at once, then to see that the failed download leaves it alone. The language differs from the
    // first run, and the copy is used all the same.
    const auto out = game.run({"manifest interstitial_frequency", "netwait",
                               "manifest interstitial_frequency", "store tessamor_nlp_so game_ad_manifest"},
                              options(unreachable(), "zh-CN"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 0), ElementsAre("3", "ok")) << "at once, from the stored copy";
    EXPECT_THAT(HeadlessProcess::answerOf(out, 2), ElementsAre("3", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 3), ElementsAre(R"("{\"interstitial_frequency\": 3}")", "ok"));
}

TEST_F(ManifestHeadless, AChineseDeviceAsksForTheChinaFile) {
    // The reply is a 404 because the requested path is what counts here; it also shows the state
    // without any manifest.
    CannedHttpServer server({CannedReply::http(404, "")});
    const std::string base = server.url("/public/project/");
    const auto out = game.run(SCRIPT, options(base, "zh-CN"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 1),
                Contains(httpLine(base + "android/config/com.tessamor.escape_china.manifest.json")));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 2), ElementsAre("null", "ok"));
    // Nothing was stored, so this 1 is the game's own default.
    EXPECT_THAT(HeadlessProcess::answerOf(out, 3), ElementsAre("1", "ok"));
}

TEST_F(ManifestHeadless, ABaseWithoutATrailingSlashGetsOne) {
    CannedHttpServer server({CannedReply::http(200, R"({"interstitial_frequency": 4})")});
    const auto out = game.run(SCRIPT, options(server.url("/cfg")));
    const std::string path = "/cfg/android/config/com.tessamor.escape.manifest.json";
    EXPECT_THAT(HeadlessProcess::answerOf(out, 1), Contains(httpLine(server.url(path))));
    // The exact list also shows that there was a single request, with one slash between the base
    // and the rest.
    EXPECT_THAT(server.paths(), ElementsAre(path));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 3), ElementsAre("4", "ok"));
}

// The desktop is not iOS, so it takes the Android paths; an iPhone asks under its App Store id.
TEST_F(ManifestHeadless, EachDeviceAsksForItsPlatformsFile) {
    const struct {
        const char* device;
        const char* path;
    } cases[] = {
        {"desktop", "/public/project/android/config/com.tessamor.escape.manifest.json"},
        {"iphone", "/public/project/ios/config/1357924680.manifest.json"},
    };
    // The game is shared by both cases, which works because a 404 leaves no stored copy behind.
    // The server is new for each, so its list of paths holds that case's request alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        CannedHttpServer server({CannedReply::http(404, "")});
        game.run({"netwait"},
                 {"--device", c.device, "--lang", "en", "--manifest-url", server.url("/public/project/")});
        EXPECT_THAT(server.paths(), ElementsAre(c.path));
    }
}

TEST_F(ManifestHeadless, AdsSwitchedOffByTheServer) {
    CannedHttpServer server({CannedReply::http(200, R"({"ad_enable_all": false})")});
    const auto out = game.run(SCRIPT, options(server.url("/public/project/")));
    // The counterpart of the first test, where a manifest without this key leaves adverts enabled.
    EXPECT_THAT(HeadlessProcess::answerOf(out, 1), Contains("ad \"enable\" false"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 4), ElementsAre("false", "ok"));
}

TEST_F(ManifestHeadless, ANonJsonBodyNeitherReplacesNorChangesTheGoodCopy) {
    const std::string good = R"({"interstitial_frequency": 3})";
    {
        // The first run puts a good copy into the store, which the second run could then lose.
        CannedHttpServer server({CannedReply::http(200, good)});
        game.run(SCRIPT, options(server.url("/public/project/")));
    }
    // The status is 200, so the body's content is the one thing that tells this reply from a good
    // one.
    CannedHttpServer server({CannedReply::http(200, "<html>maintenance</html>")});
    const auto out = game.run(SCRIPT, options(server.url("/public/project/")));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 2), ElementsAre(R"("{\"interstitial_frequency\": 3}")", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 3), ElementsAre("3", "ok"));
    EXPECT_THAT(game.errorOutput(), ::testing::HasSubstr("Error Log:\tupdateAdManifest not JSON"));
}

} // namespace
