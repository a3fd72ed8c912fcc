/*
 * Rolls a ball in from the doorway to the middle of the floor and turns a press on it into a
 * change of the controller's game state. The position is worked out from the frame number alone,
 * and the ball and its shadow use the same calculation, so they cannot drift apart. The movie
 * waits on frame 1, sounds a chime just after the ball arrives, and takes presses only from its
 * last frame.
 */
#include "art/BallArt.h"

#include "art/ArtKit.h"
#include "art/ControllerLink.h"
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <numbers>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;

constexpr double R = BallArt::RADIUS;
// It enters small in the doorway and grows as it rolls to the middle of the floor.
constexpr double START_X = 522, START_Y = 408, START_SCALE = 0.5;
constexpr double REST_X = 320, REST_Y = 392;
// About one turn over the way in, whole so that the ball comes to rest upright.
constexpr double ROLL_DEGREES = 360;
const char* const LISTENER = "okbalListener";

struct BallPlace {
    double x, y, scale, rotation;
};

BallPlace placeOn(int frame) {
    // Frame 1 gives a negative fraction and frames after 46 give more than 1; easeInOut clamps
    // both, so the ball then stays at rest. Halfway, on frame 24, it is at (421, 400) with scale
    // 0.75 and rotation -180.
    const double t = ArtKit::easeInOut(double(frame - 2) / (BallArt::ARRIVAL_FRAME - 2));
    const double scale = START_SCALE + (1 - START_SCALE) * t;
    const double x = START_X + (REST_X - START_X) * t;
    const double y = START_Y + (REST_Y - START_Y) * t;
    return {x, y, scale, -ROLL_DEGREES * t};
}

void placeBall(engine::DisplayObject& ball, int frame) {
    ball.visible = frame > 1;
    const BallPlace at = placeOn(frame);
    ball.x = at.x;
    ball.y = at.y;
    ball.scaleX = ball.scaleY = at.scale;
    ball.rotation = at.rotation;
}

void drawBall(Painter& p, const engine::Clip&) {
    p.fillCircle(0, 0, R,
                 Paint::radial(-R * 0.35, -R * 0.4, R * 0.1, 0, 0, R,
                               {{0, Palette::cream}, {0.45, Palette::accentGlow}, {1, Palette::accent}}));
    p.beginPath();
    p.arc(0, 0, R - 1.5, 0, 2 * std::numbers::pi);
    p.stroke(Paint::solid(Color::rgb(0xC97A20)), 3);
    p.beginPath();
    p.moveTo(-15, 1);
    p.lineTo(-4, 12);
    p.lineTo(17, -11);
    p.stroke(Paint::solid(Palette::cream), 8);
}

// The shadow stays on the floor under the ball, so the movie draws it, not the turning ball.
void drawShadow(Painter& p, const engine::Clip& movie) {
    const int frame = movie.currentFrame();
    if (frame <= 1) {
        return;
    }
    const BallPlace at = placeOn(frame);
    ArtKit::softShadow(p, at.x, at.y + R * at.scale * 0.92, R * 1.2 * at.scale, R * 0.28 * at.scale, 0.4);
}

void pressBall(engine::PointerEvent& event) {
    auto* movie = dynamic_cast<engine::Clip*>(event.currentTarget->parent());
    if (movie == nullptr) {
        return;
    }
    // Disarming comes first, so a second press cannot send the state again. This happens even when
    // no controller is found.
    BallArt::disarm(*movie);
    if (ControllerLink* link = ControllerLink::of(*movie)) {
        link->setField("gameState", 150);
    }
}

void arm(engine::Clip& movie) {
    // Any earlier listener is dropped first; otherwise its id would be overwritten below and it
    // could no longer be removed.
    BallArt::disarm(movie);
    if (auto* ball = movie.childByPlacement("okbal")) {
        ball->useHandCursor = true;
        movie.vars[LISTENER] = ball->addListener(engine::PointerType::Down, pressBall);
    }
}
} // namespace

void BallArt::disarm(engine::Clip& movie) {
    auto* ball = movie.childByPlacement("okbal");
    if (ball == nullptr) {
        return;
    }
    ball->useHandCursor = false;
    ball->removeListener(static_cast<int>(movie.vars[LISTENER]));
    movie.vars[LISTENER] = 0;
}

void BallArt::define(engine::SymbolLibrary& library) {
    engine::Symbol ball;
    ball.name = "okbal";
    ball.hitShape = engine::HitShape::circle(0, 0, R);
    ball.draw = drawBall;
    library.define(std::move(ball));

    engine::Symbol movie;
    movie.name = "okbalmovie";
    movie.totalFrames = FRAMES;
    engine::Placement okbal("okbal", "okbal", 1, FRAMES);
    okbal.animate = placeBall;
    movie.placements.push_back(okbal);
    // Going back to frame 1 hides the ball and also takes its listener away, so a press left
    // unused does not carry over to the next run.
    movie.scripts[1] = [](engine::Clip& clip) {
        clip.stop();
        disarm(clip);
    };
    movie.scripts[CHIME_FRAME] = [](engine::Clip& clip) { SymbolKit::playSound(clip, "sound_ok"); };
    movie.scripts[FRAMES] = [](engine::Clip& clip) {
        arm(clip);
        clip.stop();
    };
    movie.draw = drawShadow;
    library.define(std::move(movie));
}
