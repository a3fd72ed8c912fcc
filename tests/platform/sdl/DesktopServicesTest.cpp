/*
 * Runs the real game binary in a window on a private virtual display and checks it from outside,
 * through key presses, a click, screenshots, its exit code and the files it writes. The fixture
 * owns a temporary folder holding the game's data, its log and most of the shots. The single test
 * is one long sequence in which each step relies on the screen the previous one left. Screenshots
 * are judged by single pixels, so the fixed waits matter: a shot taken too early would show the
 * previous screen.
 */
#include "platform/common/AlertOverlay.h"
#include "utils/AneUtil.h"

#include "support/ChildProcess.h"
#include "support/DisplayClient.h"
#include "support/VirtualDisplay.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Larger than the window on purpose-relevant axes: the last check can then tell the display's size
// from the window's.
constexpr int SCREEN_W = 1024, SCREEN_H = 768;
// The window shows the stage at its own size, so a stage point is a window pixel.
constexpr int W = 600, H = 480;

// A file that cannot be opened yields an empty string rather than an error.
std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Gives the pixel as 0xRRGGBB, or 0 (black) when the PNG cannot be loaded. The point must lie
// inside the image, as it is not checked.
std::uint32_t rgbOf(const std::filesystem::path& png, int x, int y) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    std::uint32_t rgb = 0;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        // The stride counts bytes, so the row is found on the byte pointer before the cast to
        // 32-bit pixels.
        const auto* row = cairo_image_surface_get_data(image) + cairo_image_surface_get_stride(image) * y;
        rgb = reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffffu;
    }
    cairo_surface_destroy(image);
    return rgb;
}

// The sum of the three channels, 0 to 765: 0xf4f4f6 gives 244 + 244 + 246 = 734. Red is not
// masked, so the top byte must already be clear.
int brightness(std::uint32_t rgb) {
    return static_cast<int>((rgb >> 16) + ((rgb >> 8) & 0xff) + (rgb & 0xff));
}

// The window in a debug run on a display of its own: the monitor on the menu key, the quit dialog on
// Escape, Escape again to cancel it, and Yes to end the game.
class DesktopServicesTest : public ::testing::Test {
protected:
    DesktopServicesTest() {
        // mkdtemp writes the final name into this array, so it cannot be a string literal.
        char pattern[] = "/tmp/tessamor-desktop-services-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    ~DesktopServicesTest() override {
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    void SetUp() override {
        if (!VirtualDisplay::toolsInstalled() || !VirtualDisplay::clickToolInstalled()) {
            GTEST_SKIP() << "Xvfb, ImageMagick's import or xdotool is not installed";
        }
    }
    ChildProcess::Launch game(const VirtualDisplay& display) const {
        return {{TESSAMOR_BINARY, "--debug", "--data-dir", data().string(), "--window-size",
                 std::to_string(W) + "x" + std::to_string(H), "--manifest-url", "http://127.0.0.1:9/"},
                {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"},
                folder_ / "game.log",
                std::nullopt};
    }
    std::filesystem::path data() const { return folder_ / "data"; }
    std::filesystem::path shot(const std::string& name) const { return folder_ / (name + ".png"); }
    // Shots a person may look at are kept beside the binary.
    static std::filesystem::path kept(const char* name) {
        // Outside folder_, so the destructor does not delete it.
        return std::filesystem::path(TESSAMOR_BINARY).parent_path() / name;
    }
    // Polls until the process ends or the limit passes. On a timeout the process is left running.
    static bool endsWithin(ChildProcess& process, std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (process.running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(20ms);
        }
        return !process.running();
    }

    std::filesystem::path folder_;
};

TEST_F(DesktopServicesTest, TheMenuKeyShowsTheMonitorAndEscapeOpensTheQuitDialog) {
    std::filesystem::create_directories(data());
    // The temporary stream closes at the end of this statement, so the text is on disk when it is
    // read back below.
    std::ofstream(data() / "escapeshared_rw_so.json") << R"({"savedlevel":12})";
    const std::string saved = textOf(data() / "escapeshared_rw_so.json");
    VirtualDisplay display(SCREEN_W, SCREEN_H, folder_);
    ChildProcess process(game(display));
    const DisplayClient client(display.name());
    std::optional<unsigned long> window;
    // Up to 300 tries 20 ms apart, so at least 6 s before giving up.
    for (int i = 0; i < 300 && !window; ++i) {
        std::this_thread::sleep_for(20ms);
        window = client.findWindow("Tessamor");
    }
    ASSERT_TRUE(window.has_value()) << process.errorOutput();
    std::this_thread::sleep_for(6500ms);
    ASSERT_TRUE(display.screenshot(shot("menu"), *window));

    client.pressKey(*window, "Menu");
    std::this_thread::sleep_for(2500ms);
    ASSERT_TRUE(display.screenshot(kept("desktop-monitor.png"), *window));
    EXPECT_LT(brightness(rgbOf(kept("desktop-monitor.png"), 60, 150)),
              brightness(rgbOf(shot("menu"), 60, 150)) / 3)
        << "the monitor's dark box in the top left corner";

    // Built here only for its layout, which gives the places to probe and click. It must have the
    // same texts and buttons as the game's dialog.
    const platform::AlertOverlay quit(AneUtil::QUIT_TITLE, AneUtil::QUIT_MESSAGE,
                                      {AneUtil::MORE_GAMES, AneUtil::YES, AneUtil::NO});
    const engine::Rect panel = quit.panel();
    const int panelX = static_cast<int>(panel.x + 10), panelY = static_cast<int>(panel.y + panel.h / 2);
    client.pressKey(*window, "Escape");
    std::this_thread::sleep_for(700ms);
    ASSERT_TRUE(display.screenshot(shot("dialog"), *window));
    EXPECT_EQ(rgbOf(shot("dialog"), panelX, panelY), 0xf4f4f6u) << "the dialog's panel";
    client.pressKey(*window, "Escape");
    std::this_thread::sleep_for(700ms);
    ASSERT_TRUE(display.screenshot(shot("cancelled"), *window));
    EXPECT_NE(rgbOf(shot("cancelled"), panelX, panelY), 0xf4f4f6u) << "Escape cancelled it";
    ASSERT_TRUE(process.running()) << process.errorOutput();

    // The previous Escape closed the dialog, so this one opens it again.
    client.pressKey(*window, "Escape");
    std::this_thread::sleep_for(700ms);
    const auto geometry = client.geometry(*window);
    ASSERT_TRUE(geometry.has_value());
    // Index 1 is YES in the button list above.
    const engine::Point yes = quit.button(1).centre();
    // The click takes display coordinates: with the window at (100, 50), a centre of (300, 260) is
    // clicked at (400, 310).
    ASSERT_TRUE(display.click(geometry->x + static_cast<int>(yes.x), geometry->y + static_cast<int>(yes.y)));
    ASSERT_TRUE(endsWithin(process, 5s)) << "Yes ends the game";
    EXPECT_EQ(process.exitCode(), 0) << process.errorOutput();
    EXPECT_EQ(textOf(data() / "escapeshared_rw_so.json"), saved);

    // The window's own screen, in pixels: the display's.
    std::istringstream log(textOf(data() / "analytics.log"));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(log, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    // Stops the test here if the count differs, since the next line indexes the second entry.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["params"], (nlohmann::json{{"width", SCREEN_W}, {"height", SCREEN_H}}));
}

} // namespace
