#include "platform/sdl/EventWait.h"

#include "platform/sdl/X11Window.h"

#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

// After the test framework: Xlib's macros (None, Bool) would clash with its names.
#include <SDL_syswm.h>

#include <cstdlib>
#include <memory>

namespace {

using platform::EventWait;
using platform::X11Window;

// A window of SDL's own on a display of the test's own, and the wait over it.
class EventWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!VirtualDisplay::toolsInstalled() || !VirtualDisplay::clickToolInstalled()) {
            GTEST_SKIP() << "Xvfb or xdotool is not installed";
        }
        display_ = std::make_unique<VirtualDisplay>(400, 300, folder_.path());
        setenv("DISPLAY", display_->name().c_str(), 1);
        video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        ASSERT_TRUE(video_) << SDL_GetError();
        window_ = SDL_CreateWindow("wait", 0, 0, 200, 150, SDL_WINDOW_SHOWN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        wait_ = std::make_unique<EventWait>(window_);
        SDL_Event event;
        while (wait_->next(event, 200, true)) {
        }
    }
    void TearDown() override {
        wait_.reset();
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        if (video_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    Display* x() const {
        const auto x11 = X11Window::of(window_);
        return x11 ? x11->display() : nullptr;
    }
    // Waits, without a frame shown, for the press of a click, as long as events keep coming.
    bool pressComes() {
        SDL_Event event;
        while (wait_->next(event, 2000, false)) {
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                return true;
            }
        }
        return false;
    }

    TempFolder folder_;
    std::unique_ptr<VirtualDisplay> display_;
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<EventWait> wait_;
};

TEST_F(EventWaitTest, NothingComingRunsOutTheTime) {
    SDL_Event event;
    EXPECT_FALSE(wait_->next(event, 50, false));
    EXPECT_FALSE(wait_->next(event, 0, false));
}

TEST_F(EventWaitTest, AnEventAlreadyInSdlsQueueIsTakenWithoutLookingAtTheDisplay) {
    SDL_Event pushed{};
    pushed.type = SDL_USEREVENT;
    ASSERT_EQ(SDL_PushEvent(&pushed), 1);
    SDL_Event event;
    ASSERT_TRUE(wait_->next(event, 50, false));
    EXPECT_EQ(event.type, SDL_USEREVENT);
}

TEST_F(EventWaitTest, AClickWakesTheWait) {
    ASSERT_TRUE(display_->click(100, 75));
    EXPECT_TRUE(pressComes());
}

// A round trip to the display reads what has come into Xlib's queue, where the socket no longer shows it.
TEST_F(EventWaitTest, AClickReadInByARoundTripIsTaken) {
    ASSERT_TRUE(display_->click(100, 75));
    ASSERT_NE(x(), nullptr);
    XSync(x(), False);
    ASSERT_GT(XEventsQueued(x(), QueuedAlready), 0);
    EXPECT_TRUE(pressComes());
}

} // namespace
