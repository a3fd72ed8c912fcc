/*
 * Checks that changed rectangles of an SDL window surface reach the X11 screen when they are
 * pushed directly, and that pushes of the wrong size or pixel layout are refused. The fixture
 * starts a virtual display, opens an SDL window on it and shows a first pattern. The tests then
 * paint a second pattern, push it and read the window back from the X server, comparing it pixel
 * by pixel with what the two patterns should give.
 */
#include "platform/sdl/X11AreaPush.h"

#include "platform/sdl/X11Window.h"

#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

// After the test framework: Xlib's macros (None, Bool) would clash with its names.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using platform::X11AreaPush;
using platform::X11Window;

constexpr int WIDTH = 400, HEIGHT = 300;

// A window of SDL's own on a display of the test's own, its surface shown once through SDL.
class X11AreaPushTest : public ::testing::Test {
protected:
    // The order matters: DISPLAY must name the virtual display before SDL's video starts, since
    // SDL connects to the server at that point.
    void SetUp() override {
        if (!VirtualDisplay::toolsInstalled()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        display_ = std::make_unique<VirtualDisplay>(WIDTH + 100, HEIGHT + 100, folder_.path());
        setenv("DISPLAY", display_->name().c_str(), 1);
        // Keeps SDL from putting the window surface on top of a 3D renderer. It has to be set
        // before the surface is asked for.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        ASSERT_TRUE(video_) << SDL_GetError();
        window_ = SDL_CreateWindow("push", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_SHOWN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        SDL_Event event;
        // Handles the events of the new window until 200 ms pass without one, because a change of
        // the window's size would make a surface fetched earlier invalid.
        while (SDL_WaitEventTimeout(&event, 200) != 0) {
        }
        surface_ = SDL_GetWindowSurface(window_);
        ASSERT_NE(surface_, nullptr) << SDL_GetError();
        ASSERT_EQ(surface_->format->BytesPerPixel, 4);
        paint(*surface_, 0);
        ASSERT_EQ(SDL_UpdateWindowSurface(window_), 0) << SDL_GetError();
        push_ = std::make_unique<X11AreaPush>(window_);
    }
    // This also runs after a skip or a failed assertion in SetUp, hence the checks. The pusher
    // goes before the window it was built on, and SDL leaves the display before display_ is
    // destroyed with the fixture.
    void TearDown() override {
        push_.reset();
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        if (video_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    // A pattern in which every pixel differs from its neighbours and from the other pattern's.
    static Uint32 patterned(int x, int y, int pattern) {
        // One byte per channel, red highest. For x = 10, y = 20 and pattern 1 the red is 70 + 101
        // = 171, the green 100 + 53 = 153 and the blue 10 + 20 + 29 = 59, giving 0xAB993B.
        return (static_cast<Uint32>(x * 7 + pattern * 101) & 0xff) << 16 |
               (static_cast<Uint32>(y * 5 + pattern * 53) & 0xff) << 8 |
               (static_cast<Uint32>(x + y + pattern * 29) & 0xff);
    }
    static bool inside(const std::vector<SDL_Rect>& rects, int x, int y) {
        for (const SDL_Rect& r : rects) {
            if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) {
                return true;
            }
        }
        return false;
    }
    // Paints the pattern over the whole surface, or only inside the rectangles.
    static void paint(SDL_Surface& surface, int pattern, const std::vector<SDL_Rect>* only = nullptr) {
        SDL_LockSurface(&surface);
        for (int y = 0; y < surface.h; ++y) {
            auto* row =
                reinterpret_cast<Uint32*>(static_cast<unsigned char*>(surface.pixels) + y * surface.pitch);
            for (int x = 0; x < surface.w; ++x) {
                if (only == nullptr || inside(*only, x, y)) {
                    // Mapping black yields just the format's alpha bits, if it has them. The
                    // pattern is then put in directly, which takes for granted that red, green and
                    // blue lie in the low three bytes in that order.
                    row[x] = SDL_MapRGB(surface.format, 0, 0, 0) | patterned(x, y, pattern);
                }
            }
        }
        SDL_UnlockSurface(&surface);
    }
    Display* x() const { return X11Window::of(window_)->display(); }
    Window xWindow() const { return X11Window::of(window_)->window(); }
    // How many of the window's pixels on the screen differ from the surface drawn with the first
    // pattern and then the second inside the pushed rectangles.
    int wrongPixelsAfter(const std::vector<SDL_Rect>& pushed) const {
        // Waits until the server has handled the requests sent on this connection; False keeps the
        // queued events.
        XSync(x(), False);
        XImage* shown = XGetImage(x(), xWindow(), 0, 0, WIDTH, HEIGHT, AllPlanes, ZPixmap);
        // A failed read gives -1, which can't be mistaken for a picture without wrong pixels.
        if (shown == nullptr) {
            return -1;
        }
        int wrong = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                const Uint32 expected = patterned(x, y, inside(pushed, x, y) ? 1 : 0);
                // The mask drops the top byte, which holds no colour and is zero in the expected
                // value.
                wrong += (XGetPixel(shown, x, y) & 0xffffff) != expected ? 1 : 0;
            }
        }
        XDestroyImage(shown);
        return wrong;
    }

    TempFolder folder_;
    std::unique_ptr<VirtualDisplay> display_;
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<X11AreaPush> push_;
};

TEST_F(X11AreaPushTest, TheScreenShowsTheSurfaceAfterItsChangedAreasArePushed) {
    struct Case {
        const char* name;
        std::vector<SDL_Rect> rects;
    };
    const std::vector<Case> cases = {
        {"one tile", {{32, 64, 32, 32}}},
        {"a run and a span below it", {{0, 0, 96, 32}, {64, 32, 32, 64}}},
        {"two tiles apart", {{0, 0, 32, 32}, {96, 128, 32, 32}}},
        {"the far corner", {{WIDTH - 16, HEIGHT - 12, 16, 12}}},
        {"a single pixel", {{200, 150, 1, 1}}},
    };
    for (const Case& c : cases) {
        // Surface and screen both go back to the first pattern, so what the case before pushed
        // can't pass for this one's result.
        paint(*surface_, 0);
        ASSERT_EQ(SDL_UpdateWindowSurface(window_), 0) << SDL_GetError();
        paint(*surface_, 1, &c.rects);
        ASSERT_TRUE(push_->push(*surface_, c.rects)) << c.name;
        EXPECT_EQ(wrongPixelsAfter(c.rects), 0) << c.name;
    }
}

TEST_F(X11AreaPushTest, LargePushesAndOtherLayoutsAreLeftToSdl) {
    // The surface now holds the second pattern while the screen still shows the first from SetUp.
    // Pixels that slipped through a refused push would therefore be counted by the last check.
    paint(*surface_, 1);
    const std::vector<SDL_Rect> whole = {{0, 0, WIDTH, HEIGHT}};
    // The whole window takes 400 * 300 * 4 = 480000 bytes. If the limit were raised to that or
    // beyond, the refusal below would no longer be about size.
    ASSERT_GT(static_cast<std::size_t>(WIDTH * HEIGHT * 4), X11AreaPush::MAX_BYTES);
    EXPECT_FALSE(push_->push(*surface_, whole)) << "more than a push carries";
    SDL_Surface* packed = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 16, SDL_PIXELFORMAT_RGB565);
    ASSERT_NE(packed, nullptr) << SDL_GetError();
    EXPECT_FALSE(push_->push(*packed, {{0, 0, 16, 16}})) << "16-bit pixels";
    SDL_FreeSurface(packed);
    // These pixels are 32 bits wide like the window's, so their size alone doesn't give them away;
    // the channel order has to be compared as well.
    SDL_Surface* swapped = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_BGR888);
    ASSERT_NE(swapped, nullptr) << SDL_GetError();
    EXPECT_FALSE(push_->push(*swapped, {{0, 0, 16, 16}})) << "red and blue swapped";
    SDL_FreeSurface(swapped);
    EXPECT_EQ(wrongPixelsAfter({}), 0) << "nothing reached the screen";
}

} // namespace
