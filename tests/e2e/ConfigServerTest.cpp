/*
 * Runs the headless game against a real nginx and checks both ends: command answers and request
 * events on the game's side, the access log and raw responses on the server's. The fixture's
 * constructor first lays out the manifests, the promotion list and a logo, then starts the server
 * over that tree, so each test begins with the files in place. Some tests start the game with a
 * command script and pick answers by command position; the others send bare requests without the
 * game.
 */
#include "support/HeadlessProcess.h"
#include "support/NginxServer.h"
#include "support/TempFolder.h"

#include <cairo.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Tests read the answers by position in this list, counted from 0: 1 is the events, 2 the manifest
// value, 3 the stored manifest text and 6 the game state. Inserting or moving a command shifts
// those numbers.
const std::vector<std::string> START = {"netwait",
                                        "events",
                                        "manifest interstitial_frequency",
                                        "store tessamor_nlp_so game_ad_manifest",
                                        "wait 5000",
                                        "tick",
                                        "get gameState"};

// The frequency 3 differs from the 5, 4 and 6 of the other served manifests, so the answer alone
// tells which file the game got.
constexpr const char* MANIFEST = R"({"interstitial_frequency": 3, "promotion_enable": true})";

// The answer of `store` to a text kept as received.
std::string kept(const std::string& text) {
    // Dumping the text as a JSON string adds outer quotes and escapes the inner ones. The spaces
    // survive, so a store that parsed the manifest and rewrote it compactly would not match.
    return nlohmann::json(text).dump();
}

const nlohmann::json& shippedSettings() {
    // Parsed on the first call and shared by the later ones. A missing or malformed file makes
    // parse throw instead of giving empty ids.
    static const nlohmann::json settings =
        nlohmann::json::parse(std::ifstream(std::string(TESSAMOR_SOURCE_DIR) + "/config/settings.json"));
    return settings;
}

std::string playId() {
    // operator[] on a const json object needs the key to exist, and the conversion to std::string
    // needs a text value.
    return shippedSettings()["store_package_id"];
}

std::string appleId() {
    return shippedSettings()["apple_app_id"];
}

void writePng(const std::filesystem::path& file, int size) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 0.8, 0.5, 0.1);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(image, file.c_str());
    cairo_surface_destroy(image);
}

// The site of docs/server.md served by a real nginx over a tree laid out as that page says, and the
// headless game started against it.
class ConfigServer : public ::testing::Test {
protected:
    // The tree is complete before nginx starts. The four manifests cover Android and iOS, each
    // with a plain and a _china file, and the ids in their names come from the shipped settings.
    ConfigServer() {
        const std::string config = "android/config/" + playId(), iosConfig = "ios/config/" + appleId();
        serve(config + ".manifest.json", MANIFEST);
        serve(config + "_china.manifest.json", R"({"interstitial_frequency": 5})");
        serve(iosConfig + ".manifest.json", R"({"interstitial_frequency": 4})");
        serve(iosConfig + "_china.manifest.json", R"({"interstitial_frequency": 6})");
        serve("android/promotion/" + playId() + ".json", PROMOTION_LIST);
        std::filesystem::create_directories(project() / "logo" / "com.tessamor.rooms");
        writePng(project() / "logo" / "com.tessamor.rooms" / "72.png", 72);
        server = std::make_unique<NginxServer>(std::filesystem::path(TESSAMOR_SOURCE_DIR) / "docs" / "nginx" /
                                                   "tessamor.conf",
                                               folder.path() / "www", folder.path() / "nginx");
    }

    static constexpr const char* PROMOTION_LIST =
        R"({"apps": [{"index": 1, "id": "com.tessamor.rooms", "name_en": "Rooms", "name_cn": "房间"}]})";

    std::filesystem::path project() const { return folder.path() / "www" / "public" / "project"; }

    void serve(const std::string& path, const std::string& body) {
        std::filesystem::create_directories((project() / path).parent_path());
        // The temporary stream closes at the end of this statement, so a request made afterwards
        // finds the whole file.
        std::ofstream(project() / path) << body;
    }

    std::vector<std::string> start(const std::string& device, const std::string& language) {
        return game.run(START, {"--device", device, "--lang", language, "--manifest-url", base()});
    }

    std::string base() const { return server->url("/public/project/"); }

    // One request for a path of the server; the answer as sent.
    std::string get(const std::string& path, const std::string& method = "GET") const {
        // HTTP/1.0 makes nginx close the connection after its answer and keeps chunked coding out
        // of the body, so a test can compare the end of the text with the file. The path is sent
        // without resolving ../, which ServesNothingElse relies on.
        return server->exchange(method + " " + path + " HTTP/1.0\r\nHost: config.tessamor.example\r\n\r\n");
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlives the server
    // working in it.
    TempFolder folder;
    std::unique_ptr<NginxServer> server;
    HeadlessProcess game;
};

// The manifest turns the promotion strip on, so the start goes on to the list and the logo.
TEST_F(ConfigServer, AStartDownloadsTheServedFilesKeepsTheManifestAndReachesTheMenu) {
    const auto out = start("android", "en");
    EXPECT_EQ(game.exitCode(), 0) << game.errorOutput();
    const std::string manifest = "/public/project/android/config/" + playId() + ".manifest.json";
    const std::string list = "/public/project/android/promotion/" + playId() + ".json";
    const std::string logo = "/public/project/logo/com.tessamor.rooms/72.png";
    const auto events = HeadlessProcess::answerOf(out, 1);
    for (const auto& path : {manifest, list, logo}) {
        EXPECT_THAT(events, Contains("http \"GET\" \"" + server->url(path) + "\""));
        // The event above shows that the game asked; the 200 in the log shows that nginx found the
        // file.
        EXPECT_THAT(server->accessLog(), HasSubstr("\"GET " + path + " HTTP/1.1\" 200"));
    }
    EXPECT_THAT(events, Contains("ad \"enable\" true"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 2), ElementsAre("3", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 3), ElementsAre(kept(MANIFEST), "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 6), ElementsAre("gameState=70", "ok"));
    EXPECT_THAT(game.errorOutput(), HasSubstr("load app logo 1 complete."));
}

TEST_F(ConfigServer, EachDeviceAndLanguageGetsItsOwnFile) {
    const struct {
        const char* device;
        const char* language;
        const char* frequency;
    } cases[] = {
        {"desktop", "en", "3"},
        {"android", "zh-CN", "5"},
        {"iphone", "en", "4"},
        {"ipad", "zh-CN", "6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.language);
        // A new process for each case: with the fixture's game, a manifest kept from an earlier
        // case could answer in place of a failed download.
        HeadlessProcess fresh;
        const auto out = fresh.run({"netwait", "manifest interstitial_frequency"},
                                   {"--device", c.device, "--lang", c.language, "--manifest-url", base()});
        EXPECT_THAT(HeadlessProcess::answerOf(out, 1), ElementsAre(c.frequency, "ok"));
    }
}

// The publisher takes the file away: the server answers 404, and the player keeps the last copy.
TEST_F(ConfigServer, AFileTakenAwayLeavesThePlayerTheCopyKept) {
    // Both runs use the fixture's game, so the second finds the copy that this one stored.
    start("android", "en");
    std::filesystem::remove(project() / "android" / "config" / (playId() + ".manifest.json"));
    const auto out = start("android", "en");
    EXPECT_THAT(HeadlessProcess::answerOf(out, 2), ElementsAre("3", "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 3), ElementsAre(kept(MANIFEST), "ok"));
    EXPECT_THAT(game.errorOutput(), HasSubstr("HTTP status 404"));
    EXPECT_THAT(server->accessLog(), HasSubstr(".manifest.json HTTP/1.1\" 404"));
}

TEST_F(ConfigServer, ServesThePromotionListAndTheLogosWithTheirTypes) {
    const std::string list = get("/public/project/android/promotion/" + playId() + ".json");
    EXPECT_THAT(list, StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(list, HasSubstr("\r\nContent-Type: application/json; charset=utf-8\r\n"));
    EXPECT_THAT(list, HasSubstr("\r\nCache-Control: no-cache\r\n"));
    EXPECT_THAT(list, EndsWith(std::string("\r\n\r\n") + PROMOTION_LIST));
    const std::string logo = get("/public/project/logo/com.tessamor.rooms/72.png");
    EXPECT_THAT(logo, StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(logo, HasSubstr("\r\nContent-Type: image/png\r\n"));
    EXPECT_THAT(logo, HasSubstr("\r\n\r\n\x89PNG"));
}

TEST_F(ConfigServer, ServesNothingElse) {
    // Two requests climb with ../ from /public/project, which is two levels deep: three steps up
    // leave the root and give 400, while two steps end at /nginx/nginx.conf inside it and give a
    // plain 404. POST and DELETE name a file that exists, so their 403 comes from the method, not
    // the path.
    const struct {
        std::string request;
        std::string method;
        const char* status;
    } cases[] = {
        {"/public/project/logo/", "GET", "404"},
        {"/public/project/", "GET", "404"},
        {"/", "GET", "404"},
        {"/public/project/../../../nginx/nginx.conf", "GET", "400"},
        {"/public/project/../../nginx/nginx.conf", "GET", "404"},
        {"/public/project/missing.json", "GET", "404"},
        {"/public/project/android/promotion/" + playId() + ".json", "POST", "403"},
        {"/public/project/android/promotion/" + playId() + ".json", "DELETE", "403"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method + " " + c.request);
        EXPECT_THAT(get(c.request, c.method), StartsWith(std::string("HTTP/1.1 ") + c.status + " "));
    }
    const std::string head = get("/public/project/android/promotion/" + playId() + ".json", "HEAD");
    EXPECT_THAT(head, StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(head, EndsWith("\r\n\r\n")) << "no body";
}

} // namespace
