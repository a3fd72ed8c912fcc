#pragma once

#include "engine/DamageTracker.h"
#include "platform/common/GameSession.h"
#include "platform/sim/SimAdScreen.h"
#include "platform/web/PageCanvas.h"
#include "platform/web/WebSystemServices.h"

#include <optional>
#include <string>

namespace platform {

// The page's run of a started game, driven by the browser's frames: each frame moves the scheduler to
// the real time (so the game ticks at its own 24 a second whatever the screen's rate) and draws what
// changed, the stand-in adverts over the stage as a phone shows an ad SDK's views over the game.
// Input arrives between frames from the page's event handlers and is handled at once, at its real
// time; an advert card takes the pointer while it is up.
class WebLoop {
public:
    enum class Pointer { Move = 0, Down = 1, Up = 2, Leave = 3 };

    struct Parts {
        GameSession& session;
        WebSystemServices& system;
        SimAdScreen& ads;
    };

    explicit WebLoop(Parts parts);
    // Hands the loop to the browser's frames; it stops when the game exits.
    void start();

    // x and y are fractions of the canvas.
    void pointer(Pointer kind, double x, double y);
    // key is the browser's KeyboardEvent.key.
    void key(bool down, const std::string& key);
    void visibility(bool visible);
    // The canvas was resized, which blanks it.
    void resized() { redraw_ = true; }

private:
    static void frameOf(void* loop);
    void frame();
    double elapsedMs() const;
    void advanceClock();
    void pointerAt(Pointer kind, engine::Point point);
    void drawIfChanged();
    void drawFrame(engine::Painter& painter);
    void updateCursor();

    Parts parts_;
    PageCanvas canvas_;
    engine::DamageTracker damage_;
    double startMs_;
    bool redraw_ = true;
    bool firstShown_ = false;
    bool visible_ = true;
    std::optional<bool> handShown_;
    std::optional<std::size_t> shownAds_;
    engine::Point pointer_;
};

} // namespace platform
