#pragma once

#include "engine/DamageTracker.h"
#include "platform/common/GameSession.h"
#include "platform/sdl/EventWait.h"
#include "platform/sdl/ForegroundTracker.h"
#include "platform/sdl/SdlSoundSystem.h"
#include "platform/sdl/SdlSystemServices.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TickGapMeter.h"
#include "platform/sdl/WindowCanvas.h"
#include "platform/sim/SimAdScreen.h"

#include <SDL.h>

#include <chrono>
#include <optional>

namespace platform {

// The desktop's run of a started game. Real time drives the scheduler at its fixed tick rate; events
// are handled and frames drawn between ticks, a frame only when something on screen changed; in
// between, the loop sleeps until the next tick or timer falls due or an event arrives.
class DesktopLoop {
public:
    struct Parts {
        GameSession& session;
        SdlSystemServices& system;
        SdlWindow& window;
        SdlSoundSystem& sound;
        SimAdScreen& ads; // the stand-in ad networks' adverts, under the alerts
    };
    struct Options {
        std::optional<double> quitAfterMs;
        // Prints when the first frame is shown, from the process's start and from the run's.
        bool reportFirstFrame = false;
        std::chrono::steady_clock::time_point runStarted;
        // Prints at the end of the run the longest real time between two ticks, from the run's start.
        bool reportTickGaps = false;
        // Prints each frame's redrawn areas in stage units, to show what repaints on a screen at rest.
        bool reportDamage = false;
    };

    DesktopLoop(Parts parts, Options options);
    // Returns when the window is closed, the app exits or the time to quit has come.
    void run();

private:
    double elapsedMs(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now()) const;
    bool finished() const;
    void advanceClock(std::chrono::steady_clock::time_point now);
    // A crash report says where the game was.
    void noteGameForCrashes() const;
    int msUntilDue() const;
    void handleEvents();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void pointerMove(engine::Point point);
    void pointerDown(engine::Point point);
    void pointerUp(engine::Point point);
    void updateCursor();
    void drawIfChanged();
    // The stage, then what the platform shows above it; with areas, only the stage's pictures that
    // reach into them.
    void drawFrame(engine::Painter& painter, const std::vector<engine::Rect>* areas);
    void reportFirstFrame() const;
    void reportDamage(const std::vector<engine::Rect>& areas, bool whole) const;
    void reportTickGaps() const;

    Parts parts_;
    Options options_;
    WindowCanvas canvas_;
    EventWait events_;
    ForegroundTracker foreground_;
    std::chrono::steady_clock::time_point start_;
    engine::DamageTracker damage_;
    TickGapMeter tickGaps_;
    std::optional<std::size_t> shownOverlay_;
    std::optional<std::size_t> shownAds_;
    bool firstShown_ = false;
    bool frameShown_ = false; // since the last wait for events
    bool redraw_ = true;
    bool quit_ = false;
    engine::Point pointer_;
    bool mouseInWindow_ = true;          // off from the mouse leaving the window until it comes back
    std::optional<SDL_FingerID> finger_; // the touch that drives the pointer; other fingers are ignored
};

} // namespace platform
