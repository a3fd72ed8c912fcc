/*
 * Checks the quit dialog, the analytics log and the debug monitor by running the binary and then
 * reading what it leaves behind: its answers, its store files, its log and its screenshots. A
 * process object keeps its data folder from one run to the next, and several tests rely on that to
 * compare the state before and after, or to see a log grow. Pictures from two runs can be compared
 * pixel by pixel because both runs use the same waits and keys.
 */
#include "support/HeadlessProcess.h"

#include <cairo.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string QUIT_DIALOG =
    R"(dialog {"title":"Quit Game","message":"Are you sure you want quit the game?","buttons":["More Games","Yes","No"]})";
// The shipped settings' analytics key.
constexpr const char* SHIPPED_KEY = "TESSAMOR0DEVKEY00000";

// Binary mode keeps every byte, so two results can be compared exactly. A file that cannot be
// opened reads as an empty string.
std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A line that is not JSON throws and so fails the test. An empty or missing log gives an empty
// list, and the newline that ends the file adds no further entry.
std::vector<nlohmann::json> jsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(textOf(file));
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

std::uint32_t pixelOf(const std::filesystem::path& png, int x, int y) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    std::uint32_t word = 0;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        // The row is found by the stride, since cairo may pad rows beyond 4 bytes per pixel. An
        // unreadable file skips this and leaves the word 0.
        const unsigned char* row =
            cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
        std::memcpy(&word, row + 4 * x, sizeof word);
    }
    cairo_surface_destroy(image);
    return word;
}

// The sum of the three colour channels without alpha, from 0 for black to 765 for white;
// 0xff102030 gives 16 + 32 + 48 = 96.
int brightness(std::uint32_t word) {
    return static_cast<int>(((word >> 16) & 0xff) + ((word >> 8) & 0xff) + (word & 0xff));
}

// Yes ends the binary at once with status 0: nothing after it runs, and the stores are as they were.
TEST(ServicesHeadless, YesInTheQuitDialogEndsTheRunWithTheStoresIntact) {
    HeadlessProcess game;
    // A first run writes the stores, so that there is a state to compare with; it is read before
    // the second run starts.
    game.run({"setstore escapeshared_rw_so savedlevel 12"});
    const auto stores = game.dataDir() / "stores";
    const std::string saved = textOf(stores / "escapeshared_rw_so.json");
    const std::string record = textOf(stores / "tessamor_nlp_so.json");
    const auto out = game.run({"key back", "events", "answer 1", "get lvl", "events"});
    EXPECT_EQ(game.exitCode(), 0) << game.errorOutput();
    EXPECT_THAT(HeadlessProcess::answerOf(out, 1), testing::Contains(QUIT_DIALOG)) << "from the splash";
    EXPECT_THAT(HeadlessProcess::answerOf(out, 2), ElementsAre("ok"));
    // The output may hold the answers to `key back` and `events` and the single "ok" of `answer
    // 1`; any further line would come from `get lvl` or the last `events`.
    EXPECT_EQ(out.size(),
              HeadlessProcess::answerOf(out, 0).size() + HeadlessProcess::answerOf(out, 1).size() + 1)
        << "nothing runs after Yes";
    EXPECT_EQ(textOf(stores / "escapeshared_rw_so.json"), saved);
    EXPECT_EQ(textOf(stores / "tessamor_nlp_so.json"), record);
}

// One start: one session and one "Game started" with the screen's size; the key is in no log.
TEST(ServicesHeadless, TheAnalyticsLogHoldsOneSessionAndGameStartedPerStart) {
    HeadlessProcess game;
    const auto out = game.run({"wait 6000", "events"}, {"--device", "android"});
    const auto log = game.dataDir() / "stores" / "analytics.log";
    const auto lines = jsonLines(log);
    // Fatal, because the checks below index the first two lines.
    ASSERT_EQ(lines.size(), 2u) << textOf(log);
    EXPECT_EQ(lines[0].value("session", ""), "start");
    EXPECT_EQ(lines[0].value("platform", ""), "android");
    EXPECT_EQ(lines[0].value("appVersion", ""), "1.0.0");
    EXPECT_EQ(lines[1].value("event", ""), "Game started");
    EXPECT_EQ(lines[1]["params"], (nlohmann::json{{"width", 1280}, {"height", 800}}));
    game.run({"wait 100"});
    // 2 lines from the first start and 2 from this one; a log that was rewritten would still hold
    // 2.
    EXPECT_EQ(jsonLines(log).size(), 4u) << "the next start appends its own";

    // The key is looked for in the files of the data folder, then in the answers and in the error
    // output, which are the places where a run leaves text.
    for (const auto& file : std::filesystem::recursive_directory_iterator(game.dataDir())) {
        if (file.is_regular_file() && file.path().filename() != "script.txt") {
            EXPECT_THAT(textOf(file.path()), Not(HasSubstr(SHIPPED_KEY))) << file.path();
        }
    }
    for (const auto& line : out) {
        EXPECT_THAT(line, Not(HasSubstr(SHIPPED_KEY)));
    }
    EXPECT_THAT(game.errorOutput(), Not(HasSubstr(SHIPPED_KEY)));
}

// The desktop device reports the screen it runs on; headless, that is the stage's own size.
TEST(ServicesHeadless, GameStartedHasTheScreensRealSize) {
    HeadlessProcess game;
    game.run({"wait 100"}, {"--device", "ipad"});
    const auto lines = jsonLines(game.dataDir() / "stores" / "analytics.log");
    // The session is refused as a whole, so the "Game started" event is missing from the log too.
    EXPECT_TRUE(lines.empty()) << "the iOS key is empty: the service takes no session";
    HeadlessProcess desktop;
    const auto out = desktop.run({"events"});
    // Unlike the Android run with its 1280 by 800, this takes the size from the stage, 600 by 480.
    EXPECT_THAT(HeadlessProcess::answerOf(out, 0),
                testing::Contains(R"(analytics "logEvent" ["Game started",{"width":600,"height":480}])"));
}

// With --debug the menu key shows the monitor in the top left corner: a dark box over the room.
TEST(ServicesHeadless, TheMonitorShowsInADebugRunAndInAScreenshot) {
    HeadlessProcess game;
    const auto plain = game.dataDir() / "plain.png";
    // Unlike the other two pictures, this one is written next to the binary and not into the run's
    // data folder.
    const auto shown = std::filesystem::path(TESSAMOR_BINARY).parent_path() / "headless-monitor.png";
    const auto hidden = game.dataDir() / "hidden.png";
    // The same keys without --debug: the menu key must show nothing here, and the picture is the
    // reference for the two that follow.
    game.run({"wait 5000", "tick", "key menu", "wait 3000", "screenshot " + plain.string()});
    game.run({"wait 5000", "tick", "key menu", "wait 3000", "screenshot " + shown.string(), "key menu",
              "screenshot " + hidden.string()},
             {"--debug"});
    EXPECT_EQ(game.exitCode(), 0) << game.errorOutput();
    const int room = brightness(pixelOf(plain, 60, 150));
    // Black at 80 % leaves about a fifth of the brightness, well below a third: a sum of 600 would
    // fall to 120, against a limit of 200.
    EXPECT_LT(brightness(pixelOf(shown, 60, 150)), room / 3) << "80 % black over the menu";
    EXPECT_EQ(pixelOf(hidden, 60, 150), pixelOf(plain, 60, 150)) << "hidden again";
    EXPECT_EQ(pixelOf(shown, 300, 300), pixelOf(plain, 300, 300)) << "only the corner is covered";
}

} // namespace
