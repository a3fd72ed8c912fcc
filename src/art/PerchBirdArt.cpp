/*
 * Defines three bird clips that rest on frame 1 and turn the current frame into a pose each time
 * they are drawn. Since no motion is stored, a jump to any frame gives the right picture. The
 * perch bird holds four moves one after another, each with a label at its start and a stop at its
 * end; the other two play a single run. The frame arithmetic in the drawing and in define must
 * agree.
 */
#include "art/PerchBirdArt.h"

#include "art/ArtKit.h"
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <cmath>
#include <numbers>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;
constexpr double PI = std::numbers::pi;

// How far through its animation a frame is (0 at rest), and which of the four it belongs to.
struct Move {
    int index; // -1 at rest
    double t;
};

// With 12 frames a move, frame 2 gives move 0 at 1/12, frame 13 gives move 0 at 1, and frame 14
// starts move 1.
Move moveAt(int frame) {
    if (frame <= 1) {
        return {-1, 0};
    }
    const int index = (frame - 2) / PerchBirdArt::MOVE_FRAMES;
    const int within = (frame - 2) % PerchBirdArt::MOVE_FRAMES + 1;
    return {index, double(within) / PerchBirdArt::MOVE_FRAMES};
}

// b1 hops, b2 flaps, b3 looks up, b4 pecks; each ends as it began.
ArtKit::BirdPose poseOf(const Move& move, double& lift) {
    // Rises from 0 to 1 halfway and returns to 0, so a move's last frame matches the rest picture.
    const double swing = std::sin(move.t * PI);
    ArtKit::BirdPose pose{0, 0, Color::rgb(0xC9643A), Color::rgb(0xF6D8A8)};
    lift = 0;
    switch (move.index) {
    case 0:
        lift = 14 * swing;
        break;
    case 1:
        // Three wing beats in one move; the absolute value keeps the opening from going negative.
        pose.wings = std::abs(std::sin(move.t * 3 * PI));
        break;
    case 2:
        pose.headLift = swing;
        break;
    case 3:
        pose.headLift = -swing;
        break;
    default:
        break;
    }
    return pose;
}

void drawPerchBird(Painter& p, const engine::Clip& clip) {
    p.fillRect(-4, 0, 8, 70, Paint::solid(Color::rgb(0x6A4426)));
    p.fillRect(-34, -4, 68, 8, Paint::solid(Color::rgb(0x8A5A36)));
    ArtKit::softShadow(p, 0, 70, 26, 5, 0.3);
    double lift = 0;
    const ArtKit::BirdPose pose = poseOf(moveAt(clip.currentFrame()), lift);
    p.save();
    // The bar's top edge is at -4. Moving before scaling keeps the lift in unscaled units.
    p.translate(0, -4 - lift);
    p.scale(1.2, 1.2);
    ArtKit::bird(p, pose);
    p.restore();
}

// The bird bounces on its ball while the ball rocks under it.
void drawBirdAndBall(Painter& p, const engine::Clip& clip) {
    const int frame = clip.currentFrame();
    const double t = frame <= 1 ? 0 : double(frame - 1) / PerchBirdArt::BOUNCE_FRAMES;
    // Three hops to one full rock of the ball. Both are back at zero on the last frame, 25, where
    // t is 1.
    const double hop = 22 * std::abs(std::sin(t * 3 * PI)), rock = 0.12 * std::sin(t * 2 * PI);
    p.fillRect(-62, -92, 124, 124, Paint::solid(Color::rgb(0x6A4426)));
    ArtKit::verticalGradient(p, -52, -82, 104, 104, Palette::cream, Color::rgb(0xEADCC2));
    p.save();
    p.translate(0, 2);
    p.rotate(rock);
    p.fillCircle(0, 0, 20,
                 Paint::radial(-6, -7, 2, 0, 0, 20, {{0, Palette::accentGlow}, {1, Palette::accent}}));
    p.restore();
    p.save();
    // The ball's centre is at 2 and its radius 20, so its top, where the bird lands, is at -18.
    p.translate(0, -18 - hop);
    p.scale(1.1, 1.1);
    ArtKit::bird(p, {0.2, hop > 8 ? 1.0 : 0.0, Palette::accent, Palette::accentGlow});
    p.restore();
}

// Flapping harder as it climbs out of the room, smaller as it goes.
void drawPosterBird(Painter& p, const engine::Clip& clip) {
    const int frame = clip.currentFrame();
    // Frame 31 is the last one and stays empty, so the bird is gone when the clip stops.
    if (frame > PerchBirdArt::FLIGHT_FRAMES) {
        return;
    }
    const double t = frame <= 1 ? 0 : double(frame - 1) / PerchBirdArt::FLIGHT_FRAMES;
    p.save();
    // The squared term makes the climb speed up: halfway, at t = 0.5, the bird is 45 across and
    // 42.5 up, at three quarters of its size.
    p.translate(90 * t, -130 * t * t - 20 * t);
    p.scale(1 - 0.5 * t, 1 - 0.5 * t);
    const double wings = frame <= 1 ? 0 : 0.5 + 0.5 * std::sin(frame * 1.6);
    ArtKit::bird(p, {0.4, wings, Palette::accent, Palette::accentGlow});
    p.restore();
}
} // namespace

void PerchBirdArt::define(engine::SymbolLibrary& library) {
    engine::Symbol perch;
    perch.name = PERCH_BIRD;
    perch.totalFrames = 1 + static_cast<int>(PERCH_MOVES.size()) * MOVE_FRAMES;
    SymbolKit::stopOn(perch, 1);
    for (std::size_t i = 0; i < PERCH_MOVES.size(); ++i) {
        // The labels fall on frames 2, 14, 26 and 38, and the stops on 13, 25, 37 and 49, the last
        // being totalFrames.
        const int first = 2 + static_cast<int>(i) * MOVE_FRAMES;
        perch.labels[PERCH_MOVES[i]] = first;
        SymbolKit::stopOn(perch, first + MOVE_FRAMES - 1);
    }
    perch.draw = drawPerchBird;
    library.define(std::move(perch));

    engine::Symbol bounce;
    bounce.name = BIRD_AND_BALL;
    bounce.totalFrames = 1 + BOUNCE_FRAMES;
    SymbolKit::stopOn(bounce, 1);
    SymbolKit::stopOn(bounce, bounce.totalFrames);
    bounce.draw = drawBirdAndBall;
    library.define(std::move(bounce));

    engine::Symbol flight;
    flight.name = POSTER_BIRD;
    flight.totalFrames = 1 + FLIGHT_FRAMES;
    SymbolKit::stopOn(flight, 1);
    SymbolKit::stopOn(flight, flight.totalFrames);
    flight.draw = drawPosterBird;
    library.define(std::move(flight));
}
