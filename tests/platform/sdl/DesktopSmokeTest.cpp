#include "support/ChildProcess.h"
#include "support/DisplayClient.h"
#include "support/HeadlessProcess.h"
#include "support/VirtualDisplay.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr int SCREEN_W = 1280, SCREEN_H = 1024;
// The grid of cells a screenshot is reduced to for comparing it with another.
constexpr int CELLS_X = 40, CELLS_Y = 32;
// The window's run and the headless references share these.
constexpr const char* SEED = "7";
constexpr const char* NO_MANIFEST_SERVER = "http://127.0.0.1:9/";

// What a screenshot shows, in a few numbers.
struct ScreenSummary {
    bool loaded = false;
    std::size_t colours = 0;
    double meanBrightness = 0; // 0 to 255
    bool cornersLit = false;   // no corner is pure black: the window covers the screen
    // The mean red, green and blue of each grid cell, row by row: the picture with its fine detail
    // (anti-aliasing, a few pixels of motion) smoothed away.
    std::vector<double> cells;
};

std::uint32_t rgbAt(cairo_surface_t* image, int x, int y) {
    const auto* row = cairo_image_surface_get_data(image) + cairo_image_surface_get_stride(image) * y;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffffu;
}

ScreenSummary summarise(const std::filesystem::path& png) {
    ScreenSummary summary;
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
        std::set<std::uint32_t> colours;
        double brightness = 0;
        std::vector<double> cells(3 * CELLS_X * CELLS_Y, 0.0);
        std::vector<int> counts(CELLS_X * CELLS_Y, 0);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::uint32_t rgb = rgbAt(image, x, y);
                colours.insert(rgb);
                brightness += ((rgb >> 16) + ((rgb >> 8) & 0xff) + (rgb & 0xff)) / 3.0;
                const int cell = (y * CELLS_Y / h) * CELLS_X + x * CELLS_X / w;
                cells[3 * cell] += rgb >> 16;
                cells[3 * cell + 1] += (rgb >> 8) & 0xff;
                cells[3 * cell + 2] += rgb & 0xff;
                ++counts[cell];
            }
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i] /= std::max(counts[i / 3], 1);
        }
        summary = {true, colours.size(), brightness / (static_cast<double>(w) * h),
                   rgbAt(image, 0, 0) != 0 && rgbAt(image, w - 1, 0) != 0 && rgbAt(image, 0, h - 1) != 0 &&
                       rgbAt(image, w - 1, h - 1) != 0,
                   std::move(cells)};
    }
    cairo_surface_destroy(image);
    return summary;
}

// How far apart two pictures are: the mean difference of their cells' colour channels, 0 to 255.
double difference(const ScreenSummary& a, const ScreenSummary& b) {
    if (a.cells.size() != b.cells.size() || a.cells.empty()) {
        return 255;
    }
    double sum = 0;
    for (std::size_t i = 0; i < a.cells.size(); ++i) {
        sum += std::abs(a.cells[i] - b.cells[i]);
    }
    return sum / static_cast<double>(a.cells.size());
}

// The real binary, with a folder of its own for its stores and logs.
class DesktopBinaryTest : public ::testing::Test {
protected:
    DesktopBinaryTest() {
        char pattern[] = "/tmp/tessamor-desktop-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    ~DesktopBinaryTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path folder_;
};

class DesktopSmokeTest : public DesktopBinaryTest {
protected:
    void SetUp() override {
        if (!VirtualDisplay::toolsInstalled()) {
            GTEST_SKIP() << "Xvfb or ImageMagick's import is not installed";
        }
    }

    ChildProcess::Launch game(const VirtualDisplay& display, int width = SCREEN_W, int height = SCREEN_H,
                              const std::vector<std::string>& options = {}) const {
        std::vector<std::string> argv = {TESSAMOR_BINARY,
                                         "--data-dir",
                                         (folder_ / "data").string(),
                                         "--window-size",
                                         std::to_string(width) + "x" + std::to_string(height),
                                         "--seed",
                                         SEED,
                                         "--manifest-url",
                                         NO_MANIFEST_SERVER};
        argv.insert(argv.end(), options.begin(), options.end());
        return {argv,
                {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy", "TESSAMOR_REPORT_FIRST_FRAME=1"},
                folder_ / "game.log",
                std::nullopt};
    }

    // The headless binary's own drawing of the splash at 1 s and of the menu at 7 s, at the window's size.
    std::pair<ScreenSummary, ScreenSummary> referenceSplashAndMenu(int width = SCREEN_W,
                                                                   int height = SCREEN_H) const {
        const std::string size = std::to_string(width) + " " + std::to_string(height);
        const std::filesystem::path splash = folder_ / "splash-reference.png";
        const std::filesystem::path menu = folder_ / "menu-reference.png";
        HeadlessProcess headless;
        headless.run({"wait 1000", "screenshot " + splash.string() + " " + size, "wait 6000",
                      "screenshot " + menu.string() + " " + size, "quit"},
                     {"--seed", SEED, "--manifest-url", NO_MANIFEST_SERVER});
        EXPECT_EQ(headless.exitCode(), 0) << headless.errorOutput();
        return {summarise(splash), summarise(menu)};
    }

    // The centre of one of the menu's buttons, in stage units, as the headless binary lays the menu out.
    static std::pair<double, double> menuButtonCentre(const std::string& button) {
        HeadlessProcess headless;
        const auto output = headless.run({"wait 7000", "bounds menu." + button, "quit"}, {"--seed", SEED});
        const auto answer = HeadlessProcess::answerOf(output, 1);
        double x = -1, y = -1, w = 0, h = 0;
        if (!answer.empty()) {
            std::istringstream(answer.front()) >> x >> y >> w >> h;
        }
        return {x + w / 2, y + h / 2};
    }

    // Both front-ends draw through the same painter, so the window's shot matches the headless drawing
    // of the same screen all but exactly. The two screens lie more than twice this apart, so a shot
    // within it of one is further than it from the other.
    static constexpr double MATCH = 5;

    static void expectShows(const std::string& screen, const ScreenSummary& shot,
                            const ScreenSummary& expected, const ScreenSummary& other) {
        EXPECT_LT(difference(shot, expected), MATCH)
            << "the window does not show the " << screen << "; the other screen is "
            << difference(shot, other) << " away";
    }

    // The exit code of a run that ends by itself; none when it is still up after the limit, and stopped.
    static std::optional<int> endsWithin(ChildProcess& process, std::chrono::milliseconds limit) {
        if (staysUpFor(process, limit)) {
            process.stop(5s);
            return std::nullopt;
        }
        return process.wait();
    }

    // Lets real time pass while watching that the game stays up.
    static bool staysUpFor(ChildProcess& process, std::chrono::milliseconds time) {
        const auto until = std::chrono::steady_clock::now() + time;
        while (process.running() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(50ms);
        }
        return process.running();
    }
};

TEST_F(DesktopSmokeTest, WindowShowsTheSplashThenTheMenuAndClosesCleanly) {
    const auto [splashReference, menuReference] = referenceSplashAndMenu();
    ASSERT_TRUE(splashReference.loaded && menuReference.loaded);
    ASSERT_GT(difference(splashReference, menuReference), 2 * MATCH) << "the two screens tell apart";

    VirtualDisplay display(SCREEN_W, SCREEN_H, folder_);
    ChildProcess process(game(display));
    ASSERT_TRUE(process.waitForErrorOutput("first frame after", 30s)) << process.errorOutput();

    ASSERT_TRUE(staysUpFor(process, 1s)) << process.errorOutput();
    ASSERT_TRUE(display.screenshot(folder_ / "splash.png"));
    const ScreenSummary splash = summarise(folder_ / "splash.png");
    ASSERT_TRUE(splash.loaded);
    EXPECT_GT(splash.colours, 100u) << "the splash art";
    EXPECT_GT(splash.meanBrightness, 20);
    EXPECT_TRUE(splash.cornersLit) << "the stage is stretched over the whole window";
    expectShows("splash", splash, splashReference, menuReference);

    ASSERT_TRUE(staysUpFor(process, 6s)) << process.errorOutput();
    ASSERT_TRUE(display.screenshot(folder_ / "menu.png"));
    const ScreenSummary menu = summarise(folder_ / "menu.png");
    ASSERT_TRUE(menu.loaded);
    EXPECT_GT(menu.colours, 8u) << "not a blank frame";
    EXPECT_GT(menu.meanBrightness, 10) << "not a black frame";
    EXPECT_TRUE(menu.cornersLit);
    expectShows("menu", menu, menuReference, splashReference);

    EXPECT_EQ(process.stop(10s), 0) << process.errorOutput();
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / "data")) << "the stores live in --data-dir";
}

// With no window manager nothing grants full screen: F11 leaves the window as it is, and the game
// goes on drawing for that size and mapping the pointer by it, however often F11 is pressed.
TEST_F(DesktopSmokeTest, FullScreenKeyWithoutAWindowManagerKeepsTheWholeStageInTheWindow) {
    if (!VirtualDisplay::clickToolInstalled()) {
        GTEST_SKIP() << "xdotool is not installed";
    }
    constexpr int W = 800, H = 640;
    const auto [splashReference, menuReference] = referenceSplashAndMenu(W, H);
    ASSERT_TRUE(splashReference.loaded && menuReference.loaded);
    const auto [playX, playY] = menuButtonCentre("playbutton");
    ASSERT_GT(playX, 0);

    VirtualDisplay display(SCREEN_W, SCREEN_H, folder_);
    ChildProcess process(game(display, W, H));
    ASSERT_TRUE(process.waitForErrorOutput("first frame after", 30s)) << process.errorOutput();
    const DisplayClient client(display.name());
    const auto window = client.findWindow("Tessamor");
    ASSERT_TRUE(window.has_value());
    ASSERT_TRUE(staysUpFor(process, 7s)) << process.errorOutput();

    for (int presses = 0; presses <= 3; ++presses) {
        SCOPED_TRACE("after " + std::to_string(presses) + " presses of F11");
        if (presses > 0) {
            client.pressKey(*window, "F11");
            ASSERT_TRUE(staysUpFor(process, 700ms)) << process.errorOutput();
        }
        const auto geometry = client.geometry(*window);
        ASSERT_TRUE(geometry.has_value());
        EXPECT_EQ(geometry->width, W);
        EXPECT_EQ(geometry->height, H);
        const auto shot = folder_ / ("menu-" + std::to_string(presses) + ".png");
        ASSERT_TRUE(display.screenshot(shot, *window));
        const ScreenSummary menu = summarise(shot);
        ASSERT_TRUE(menu.loaded);
        EXPECT_TRUE(menu.cornersLit) << "the stage fills the window";
        expectShows("whole menu", menu, menuReference, splashReference);
    }

    const auto geometry = client.geometry(*window);
    ASSERT_TRUE(geometry.has_value());
    ASSERT_TRUE(display.click(geometry->x + static_cast<int>(playX * W / 600),
                              geometry->y + static_cast<int>(playY * H / 480)));
    ASSERT_TRUE(staysUpFor(process, 2s)) << process.errorOutput();
    ASSERT_TRUE(display.screenshot(folder_ / "after-play.png", *window));
    EXPECT_GT(difference(summarise(folder_ / "after-play.png"), menuReference), 2 * MATCH)
        << "a press on Play, where the window shows it, leaves the menu";
    EXPECT_EQ(process.stop(10s), 0) << process.errorOutput();
}

// A player who starts the game from a terminal sees what went wrong there; what the game does is
// kept in the data folder's log, and shown too with --verbose. The unreachable manifest server
// makes an error line in every run.
TEST_F(DesktopSmokeTest, TraceLinesGoToTheLogFileAndToStandardErrorOnlyWhenVerbose) {
    VirtualDisplay display(SCREEN_W, SCREEN_H, folder_);
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "not verbose");
        std::vector<std::string> options = {"--quit-after", "3000"};
        if (verbose) {
            options.push_back("--verbose");
        }
        ChildProcess process(game(display, 600, 480, options));
        ASSERT_EQ(endsWithin(process, 60s), 0) << process.errorOutput();
        const std::string errors = process.errorOutput();
        EXPECT_NE(errors.find("Error Log:\tioErrorHandler"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("Traced Log:\tonActivate") != std::string::npos, verbose) << errors;
    }
    std::ifstream file(folder_ / "data" / "tessamor.log");
    const std::string log(std::istreambuf_iterator<char>(file), {});
    const auto count = [&log](const std::string& text) {
        std::size_t n = 0;
        for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("Traced Log:\tonActivate"), 2u) << "both runs, one after the other: " << log;
    EXPECT_EQ(count("Error Log:\tioErrorHandler"), 2u) << log;
}

// Without a session bus, SDL's start would fork a process to launch one; a dbus-launch first on the path
// would then run. (Where the system has its own dbus-launch, that one is tried first and this sees nothing.)
TEST_F(DesktopSmokeTest, WithoutASessionBusNoneIsLaunched) {
    const std::filesystem::path tools = folder_ / "tools";
    const std::filesystem::path launched = folder_ / "dbus-launch-ran";
    std::filesystem::create_directories(tools);
    std::ofstream(tools / "dbus-launch") << "#!/bin/sh\ntouch '" << launched.string() << "'\nexit 1\n";
    std::filesystem::permissions(tools / "dbus-launch", std::filesystem::perms::owner_all);
    VirtualDisplay display(SCREEN_W, SCREEN_H, folder_);
    ChildProcess::Launch launch = game(display, 600, 480, {"--quit-after", "2000"});
    launch.environment.push_back("PATH=" + tools.string() + ":" + std::getenv("PATH"));
    launch.environment.push_back("DBUS_SESSION_BUS_ADDRESS=");
    ChildProcess process(launch);
    ASSERT_EQ(endsWithin(process, 60s), 0) << process.errorOutput();
    EXPECT_FALSE(std::filesystem::exists(launched)) << "the game started a session bus";
}

// The display opens without reading a compose table, which the game has no use for; the browser a link
// opens still gets the player's own compose setting, or none where the player set none. The player's
// table here is a pipe nobody writes to: reading it would hold the game before its first frame.
TEST_F(DesktopSmokeTest, NoComposeTableIsReadAndTheBrowserALinkOpensSeesThePlayersSetting) {
    if (!VirtualDisplay::clickToolInstalled()) {
        GTEST_SKIP() << "xdotool is not installed";
    }
    constexpr int W = 600, H = 480;
    const auto [moreX, moreY] = menuButtonCentre("kgamesbutton");
    ASSERT_GT(moreX, 0);
    const std::filesystem::path tools = folder_ / "tools";
    std::filesystem::create_directories(tools);
    std::filesystem::create_directories(folder_ / "data");
    // A copy kept from an earlier start, so More games has a store link with the server unreachable.
    std::ofstream(folder_ / "data" / "tessamor_nlp_so.json") << R"({"game_ad_manifest":"{}"})";
    const std::string pipe = (folder_ / "XCompose").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    VirtualDisplay display(SCREEN_W, SCREEN_H, folder_);
    for (const char* setting : {pipe.c_str(), static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(setting != nullptr ? "the player's own table" : "no setting");
        const std::filesystem::path seen = folder_ / "browser-environment.txt";
        std::filesystem::remove(seen);
        std::ofstream(tools / "xdg-open") << "#!/bin/sh\nenv > '" << seen.string() << ".part'\nmv '"
                                          << seen.string() << ".part' '" << seen.string() << "'\n";
        std::filesystem::permissions(tools / "xdg-open", std::filesystem::perms::owner_all);
        ChildProcess::Launch launch = game(display, W, H);
        launch.environment.push_back("PATH=" + tools.string() + ":" + std::getenv("PATH"));
        if (setting != nullptr) {
            launch.environment.push_back(std::string("XCOMPOSEFILE=") + setting);
        } else {
            launch.argv.insert(launch.argv.begin(), {"env", "-u", "XCOMPOSEFILE"});
        }
        ChildProcess process(launch);
        ASSERT_TRUE(process.waitForErrorOutput("first frame after", 30s)) << process.errorOutput();
        const DisplayClient client(display.name());
        const auto window = client.findWindow("Tessamor");
        ASSERT_TRUE(window.has_value());
        ASSERT_TRUE(staysUpFor(process, 7s)) << process.errorOutput();
        const auto geometry = client.geometry(*window);
        ASSERT_TRUE(geometry.has_value());
        ASSERT_TRUE(display.click(geometry->x + static_cast<int>(moreX * W / 600),
                                  geometry->y + static_cast<int>(moreY * H / 480)));
        for (int i = 0; i < 100 && !std::filesystem::exists(seen); ++i) {
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_EQ(process.stop(10s), 0) << process.errorOutput();
        std::ifstream in(seen);
        ASSERT_TRUE(in) << "More games opened no browser";
        std::string line, found;
        while (std::getline(in, line)) {
            if (line.rfind("XCOMPOSEFILE=", 0) == 0) {
                found = line;
            }
        }
        EXPECT_EQ(found, setting != nullptr ? std::string("XCOMPOSEFILE=") + setting : "");
    }
}

TEST_F(DesktopBinaryTest, ScriptWithoutHeadlessIsRefused) {
    ChildProcess process(
        {{TESSAMOR_BINARY, "--script", "commands.txt"}, {}, folder_ / "game.log", std::nullopt});
    EXPECT_EQ(process.wait(), 2);
    EXPECT_NE(process.errorOutput().find("--script needs --headless"), std::string::npos)
        << process.errorOutput();
}

TEST_F(DesktopBinaryTest, WithoutDisplaySaysSoAndFails) {
    ChildProcess process({{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", TESSAMOR_BINARY, "--data-dir",
                           (folder_ / "data").string()},
                          {"SDL_VIDEODRIVER=x11"},
                          folder_ / "game.log",
                          std::nullopt});
    EXPECT_EQ(process.wait(), 1);
    EXPECT_NE(process.errorOutput().find("cannot open a display"), std::string::npos)
        << process.errorOutput();
}

} // namespace
