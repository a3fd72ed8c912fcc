#include "support/ChildProcess.h"
#include "support/HeadlessProcess.h"
#include "support/VirtualDisplay.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>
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

    ChildProcess::Launch game(const VirtualDisplay& display) const {
        return {{TESSAMOR_BINARY, "--data-dir", (folder_ / "data").string(), "--window-size",
                 std::to_string(SCREEN_W) + "x" + std::to_string(SCREEN_H), "--seed", SEED, "--manifest-url",
                 NO_MANIFEST_SERVER},
                {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy", "TESSAMOR_REPORT_FIRST_FRAME=1"},
                folder_ / "game.log",
                std::nullopt};
    }

    // Polls the game's error output for a text while it runs.
    static bool waitForOutput(ChildProcess& process, const std::string& text,
                              std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (process.running() && std::chrono::steady_clock::now() < deadline) {
            if (process.errorOutput().find(text) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return process.errorOutput().find(text) != std::string::npos;
    }

    // The headless binary's own drawing of the splash at 1 s and of the menu at 7 s, at the window's size.
    std::pair<ScreenSummary, ScreenSummary> referenceSplashAndMenu() const {
        const std::string size = std::to_string(SCREEN_W) + " " + std::to_string(SCREEN_H);
        const std::filesystem::path splash = folder_ / "splash-reference.png";
        const std::filesystem::path menu = folder_ / "menu-reference.png";
        HeadlessProcess headless;
        headless.run({"wait 1000", "screenshot " + splash.string() + " " + size, "wait 6000",
                      "screenshot " + menu.string() + " " + size, "quit"},
                     {"--seed", SEED, "--manifest-url", NO_MANIFEST_SERVER});
        EXPECT_EQ(headless.exitCode(), 0) << headless.errorOutput();
        return {summarise(splash), summarise(menu)};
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
    ASSERT_TRUE(waitForOutput(process, "first frame after", 30s)) << process.errorOutput();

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
