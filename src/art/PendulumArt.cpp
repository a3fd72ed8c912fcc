#include "art/PendulumArt.h"

#include "art/ArtKit.h"
#include "art/Palette.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;

constexpr double FACE_R = 34;
const Color WOOD = Color::rgb(0x6A4426), WOOD_DARK = Color::rgb(0x4A2E18);
const Color BRASS = Color::rgb(0xD8A848), BRASS_DARK = Color::rgb(0x8A6420);

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// A pointer arrow as a mouse shows it, tip up and to the left of the origin.
void arrowPath(Painter& p) {
    p.beginPath();
    p.moveTo(-6, -12);
    p.lineTo(-6, 8);
    p.lineTo(-1, 3);
    p.lineTo(3, 12);
    p.lineTo(7, 10);
    p.lineTo(3, 1);
    p.lineTo(10, 1);
    p.closePath();
}

void pointerArrow(Painter& p) {
    arrowPath(p);
    p.fill(Paint::solid(Color::rgb(0xFFFFFF)));
    arrowPath(p);
    p.stroke(Paint::solid(Palette::ink), 2);
}

// The rod, the bob and its pointer, turned by the angle (degrees) about the pivot at the origin. The
// rod and the bob are one shape each, kept once for each angle they swing through, their ghosts put
// back from them. The bob is kept upright, only its shine and its pointer turned, so its layer is no
// larger than the bob; its look differs at each angle, so the angle is in its fingerprint. The pointer
// lies inside the bob, so a ghost fades bob and pointer as one picture.
void drawRodAndBob(Painter& p, double angle, double alpha) {
    constexpr std::uint64_t ROD_SHAPE = 1, BOB_SHAPE = 2;
    const double turn = -radians(angle), r = PendulumArt::BOB_RADIUS;
    p.save();
    p.multiplyAlpha(alpha);
    p.rotate(turn);
    p.drawKeptShape(ROD_SHAPE, {-3, 0, 6, PendulumArt::ROD}, [](Painter& q) {
        q.fillRect(-3, 0, 6, PendulumArt::ROD, Paint::linear(-3, 0, 3, 0, {{0, BRASS}, {1, BRASS_DARK}}));
    });
    p.translate(0, PendulumArt::ROD);
    p.rotate(-turn);
    std::uint64_t angleBits = 0;
    std::memcpy(&angleBits, &angle, sizeof angleBits);
    const std::uint64_t bobAtAngle = angleBits * 0x9E3779B97F4A7C15ULL ^ BOB_SHAPE;
    p.drawKeptShape(bobAtAngle, {-r, -r, 2 * r, 2 * r}, [turn, r](Painter& q) {
        q.save();
        q.rotate(turn);
        q.fillCircle(0, 0, r,
                     Paint::radial(-r / 3, -r / 3, 2, 0, 0, r,
                                   {{0, Color::rgb(0xFFE6A0)}, {0.6, BRASS}, {1, BRASS_DARK}}));
        pointerArrow(q);
        q.restore();
    });
    p.restore();
}

void drawFace(Painter& p) {
    ArtKit::softShadow(p, 4, 6, FACE_R + 6, FACE_R + 6, 0.3);
    p.fillCircle(0, 0, FACE_R + 7, Paint::linear(0, -FACE_R, 0, FACE_R, {{0, WOOD}, {1, WOOD_DARK}}));
    p.fillCircle(0, 0, FACE_R, Paint::solid(Palette::cream));
    for (int hour = 0; hour < 12; ++hour) {
        const double a = hour * std::numbers::pi / 6;
        p.fillCircle((FACE_R - 6) * std::sin(a), -(FACE_R - 6) * std::cos(a), hour % 3 == 0 ? 2.5 : 1.5,
                     Paint::solid(Palette::ink));
    }
    p.beginPath();
    p.moveTo(0, 0);
    p.lineTo(0, -24);
    p.moveTo(0, 0);
    p.lineTo(15, 8);
    p.stroke(Paint::solid(Palette::ink), 3);
    p.fillCircle(0, 0, 3.5, Paint::solid(BRASS_DARK));
}

// The bob swings through the two frames before this one as fading ghosts, so even a still picture
// shows that it moves and which way.
void drawPendulum(Painter& p, const engine::Clip& clip) {
    const int frame = clip.currentFrame();
    for (int back : {2, 1, 0}) {
        const int earlier = (frame - 1 - back + PendulumArt::FRAMES) % PendulumArt::FRAMES + 1;
        drawRodAndBob(p, PendulumArt::angleAt(earlier), back == 0 ? 1.0 : 0.35 / back);
    }
}
} // namespace

// Worked out from the first quarter of the swing, so that an angle passed on the way there and on the
// way back, or mirrored, comes out to the same bits and its kept layers serve each time.
double PendulumArt::angleAt(int frame) {
    const int phase = ((frame - 1) % FRAMES + FRAMES) % FRAMES, half = FRAMES / 2;
    const int intoHalf = phase % half;
    const double angle =
        AMPLITUDE * std::sin(2 * std::numbers::pi * std::min(intoHalf, half - intoHalf) / FRAMES);
    return phase > half ? -angle : angle;
}

double PendulumArt::bobXAt(int frame) {
    return ROD * std::sin(radians(angleAt(frame)));
}

void PendulumArt::define(engine::SymbolLibrary& library) {
    engine::Symbol pendulum;
    pendulum.name = PENDULUM;
    pendulum.totalFrames = FRAMES;
    pendulum.draw = drawPendulum;
    library.define(std::move(pendulum));
    engine::Symbol face;
    face.name = FACE;
    face.draw = [](Painter& p, const engine::Clip&) { drawFace(p); };
    library.define(std::move(face));
}
