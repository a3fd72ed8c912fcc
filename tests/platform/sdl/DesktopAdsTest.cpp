/*
 * Runs the real game binary on a virtual display as an emulated Android phone and judges the
 * adverts by the colours of single pixels in screenshots. A local server supplies the manifest
 * that switches the adverts on, and a settings copy makes them arrive quickly. Points are given on
 * the 600 x 480 stage and scaled to the display for both clicks and pixel checks. The steps are
 * timed by sleeps, so they depend on the splash length and the fetch delay.
 */
#include "platform/sim/SimAdScreen.h"

#include "support/CannedHttpServer.h"
#include "support/ChildProcess.h"
#include "support/DisplayClient.h"
#include "support/HeadlessProcess.h"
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

constexpr int SCREEN_W = 1280, SCREEN_H = 1024;
// The Android profile's screen, in whose pixels the networks size their banners.
constexpr int DEVICE_W = 1280, DEVICE_H = 800;
const engine::Color CARD_PICTURE = engine::Color::rgb(0x24506B);
const engine::Color BANNER = engine::Color::rgb(0x1D6F5C);

// Whether the screenshot's pixel at a stage point has the colour, give or take a little.
bool showsAt(const std::filesystem::path& png, engine::Point stage, engine::Color colour) {
    // Cairo returns an error surface rather than null when the file can't be read. The answer is
    // then false, which would also satisfy a check that a colour is absent, so the tests assert
    // that the screenshot was taken first.
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    bool near = false;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        // Scales the stage to the screen: (120, 200) becomes x = 120 * 1280 / 600 = 256 and y =
        // 200 * 1024 / 480 = 426, cut to whole pixels.
        const int x = static_cast<int>(stage.x * SCREEN_W / 600),
                  y = static_cast<int>(stage.y * SCREEN_H / 480);
        // The stride is in bytes and may exceed the width, so the row is found on the byte pointer
        // before it is read as 32-bit pixels.
        const auto* row = cairo_image_surface_get_data(image) + cairo_image_surface_get_stride(image) * y;
        const std::uint32_t rgb = reinterpret_cast<const std::uint32_t*>(row)[x];
        const auto channel = [](double value) { return static_cast<int>(value * 255 + 0.5); };
        // Red, green and blue lie in bits 16, 8 and 0 upwards; each may be off by at most 5 of
        // 255.
        near = std::abs(static_cast<int>((rgb >> 16) & 0xff) - channel(colour.r)) < 6 &&
               std::abs(static_cast<int>((rgb >> 8) & 0xff) - channel(colour.g)) < 6 &&
               std::abs(static_cast<int>(rgb & 0xff) - channel(colour.b)) < 6;
    }
    cairo_surface_destroy(image);
    return near;
}

// The centre of an instance on the stage, as the headless run of the same screen reports it.
engine::Point centreOf(const std::string& path) {
    HeadlessProcess headless;
    const auto out = headless.run({"wait 5000", "tick", "bounds " + path});
    // Index 2 picks the answer to the third command, the bounds.
    const auto answer = HeadlessProcess::answerOf(out, 2);
    std::istringstream box(answer.empty() ? "" : answer.front());
    double x = 0, y = 0, w = 0, h = 0;
    // The answer reads left, top, width, height. With no answer all four stay 0 and the centre is
    // (0, 0).
    box >> x >> y >> w >> h;
    return {x + w / 2, y + h / 2};
}

// The window on an emulated Android phone: the stand-in networks' interstitial card over the
// splash, closed by its button, then their banner over the first room.
class DesktopAdsTest : public ::testing::Test {
protected:
    DesktopAdsTest() {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
        char pattern[] = "/tmp/tessamor-desktop-ads-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    ~DesktopAdsTest() override {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void SetUp() override {
        if (!VirtualDisplay::toolsInstalled() || !VirtualDisplay::clickToolInstalled()) {
            // A skip in SetUp keeps the test body from running.
            GTEST_SKIP() << "Xvfb, ImageMagick's import or xdotool is not installed";
        }
    }

    std::filesystem::path settings() const {
        std::ifstream in(std::string(TESSAMOR_SOURCE_DIR) + "/config/settings.json");
        nlohmann::json values = nlohmann::json::parse(in);
        // Every request is filled and takes 300 ms, so the advert is up well before the first
        // screenshot.
        values["sim_ad_fill_rate"] = 1;
        values["sim_ad_fetch_ms"] = 300;
        const auto path = folder_ / "settings.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the game is given its path.
        std::ofstream(path) << values.dump();
        return path;
    }

    // Shots are kept beside the binary, for a person to look at.
    static std::filesystem::path kept(const char* name) {
        return std::filesystem::path(TESSAMOR_BINARY).parent_path() / name;
    }

    // The same scaling as in showsAt, for clicks.
    static engine::Point window(engine::Point stage) {
        return {stage.x * SCREEN_W / 600, stage.y * SCREEN_H / 480};
    }

    std::filesystem::path folder_;
};

TEST_F(DesktopAdsTest, AnInterstitialCardThenABannerOverARoom) {
    const engine::Point play = centreOf("menu.playbutton");
    // The server and display come before the game, which gets their addresses at launch, and being
    // declared first they outlive it.
    CannedHttpServer server({CannedReply::http(
        200, R"({"is_show_interstitial_on_start": true, "is_show_banner_on_game_view": true})")});
    VirtualDisplay display(SCREEN_W, SCREEN_H, folder_);
    ChildProcess game({{TESSAMOR_BINARY, "--device", "android", "--data-dir", (folder_ / "data").string(),
                        "--window-size", std::to_string(SCREEN_W) + "x" + std::to_string(SCREEN_H),
                        "--settings", settings().string(), "--manifest-url", server.url("/public/project/")},
                       {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"},
                       folder_ / "game.log",
                       std::nullopt});

    // The start-up interstitial: fetched, then shown as soon as it arrives.
    std::this_thread::sleep_for(2500ms);
    ASSERT_TRUE(game.running()) << game.errorOutput();
    // Built for the device's pixels, the layout gives its close button in stage points, which
    // window() then scales for the click.
    const platform::SimAdScreen layout(DEVICE_W, DEVICE_H);
    ASSERT_TRUE(display.screenshot(kept("desktop-ads-interstitial.png")));
    EXPECT_TRUE(showsAt(kept("desktop-ads-interstitial.png"), {120, 200}, CARD_PICTURE))
        << game.errorOutput();

    const engine::Point close = window(layout.closeButton().centre());
    ASSERT_TRUE(display.click(static_cast<int>(close.x), static_cast<int>(close.y)));
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(display.screenshot(folder_ / "closed.png"));
    EXPECT_FALSE(showsAt(folder_ / "closed.png", {120, 200}, CARD_PICTURE)) << "the close button closed it";

    // The splash ends at 5 s and the banner comes; Play leads to the first room under it.
    std::this_thread::sleep_for(4000ms);
    // The waits add up to 2.5 + 0.5 + 4 = 7 s, past the splash's 5 s.
    const engine::Point button = window(play);
    ASSERT_TRUE(display.click(static_cast<int>(button.x), static_cast<int>(button.y)));
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(display.screenshot(kept("desktop-ads-banner.png")));
    // Stage y 470 lies 10 units above the bottom edge, at screen pixel (640, 1002).
    EXPECT_TRUE(showsAt(kept("desktop-ads-banner.png"), {300, 470}, BANNER))
        << "a strip at the bottom centre";
    // The middle of the stage must not have the banner's colour, or a full-screen fill would pass
    // as a strip.
    EXPECT_FALSE(showsAt(kept("desktop-ads-banner.png"), {300, 200}, BANNER));
    EXPECT_EQ(game.stop(10s), 0) << game.errorOutput();
}

// As on a phone, Escape (the back key) over the advert closes it, and only then opens the quit dialog.
TEST_F(DesktopAdsTest, EscapeClosesTheAdvertBeforeItAsksToQuit) {
    // Only the interstitial is switched on, so no banner takes part in this test.
    CannedHttpServer server({CannedReply::http(200, R"({"is_show_interstitial_on_start": true})")});
    VirtualDisplay display(SCREEN_W, SCREEN_H, folder_);
    ChildProcess game({{TESSAMOR_BINARY, "--device", "android", "--data-dir", (folder_ / "data").string(),
                        "--window-size", std::to_string(SCREEN_W) + "x" + std::to_string(SCREEN_H),
                        "--settings", settings().string(), "--manifest-url", server.url("/public/project/")},
                       {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"},
                       folder_ / "game.log",
                       std::nullopt});
    // Late enough for the fetched card, yet before the splash ends at 5 s.
    std::this_thread::sleep_for(2500ms);
    ASSERT_TRUE(game.running()) << game.errorOutput();
    ASSERT_TRUE(display.screenshot(folder_ / "card.png"));
    ASSERT_TRUE(showsAt(folder_ / "card.png", {120, 200}, CARD_PICTURE)) << game.errorOutput();
    const DisplayClient client(display.name());
    // This local hides the fixture's window() function for the rest of the test; keys go to the
    // window found by its title.
    const auto window = client.findWindow("Tessamor");
    ASSERT_TRUE(window.has_value());

    const engine::Color dialogPanel = engine::Color::rgb(0xF4F4F6);
    client.pressKey(*window, "Escape");
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(display.screenshot(folder_ / "escaped.png"));
    EXPECT_FALSE(showsAt(folder_ / "escaped.png", {120, 200}, CARD_PICTURE)) << "the advert is closed";
    // The same point is checked again after the second Escape, where it must show the panel. That
    // proves the point and colour can detect the dialog, so their absence here means something.
    EXPECT_FALSE(showsAt(folder_ / "escaped.png", {100, 240}, dialogPanel)) << "and no dialog asked";
    client.pressKey(*window, "Escape");
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(display.screenshot(folder_ / "quit.png"));
    EXPECT_TRUE(showsAt(folder_ / "quit.png", {100, 240}, dialogPanel)) << "the quit dialog";
    EXPECT_EQ(game.stop(10s), 0) << game.errorOutput();
}

} // namespace
