/*
 * Paints the closing screen, with an arch open to the sky, a floor, confetti, stars and a gold
 * cup, and offers it as the single entry of a room list. drawEndScreen layers the parts from back
 * to front, and rooms() stores that function in the entry beside the level and its placements.
 * Nothing here is random or animated, so the picture comes out the same on each drawing.
 */
#include "art/rooms/EndScreenArt.h"

#include "art/ArtKit.h"
#include "art/Palette.h"
#include "engine/Painter.h"

#include <cmath>
#include <numbers>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;

constexpr double W = RoomShell::WIDTH, FLOOR_Y = RoomShell::FLOOR_Y;
constexpr double PI = std::numbers::pi;

void drawOpenSky(Painter& p) {
    ArtKit::verticalGradient(p, 0, 0, W, FLOOR_Y, Color::rgb(0xFFF4DA), Color::rgb(0xFFE2B0));
    // The arch spans x 150 to 450; with radius 150 its curve starts at y = 210 and peaks at 60.
    const double x = 150, y = 60, w = 300, h = FLOOR_Y - y;
    p.beginPath();
    p.moveTo(x, FLOOR_Y);
    p.lineTo(x, y + w / 2);
    p.arc(x + w / 2, y + w / 2, w / 2, PI, 2 * PI);
    p.lineTo(x + w, FLOOR_Y);
    p.closePath();
    p.fill(Paint::linear(0, y, 0, y + h, {{0, Color::rgb(0x7EC8F0)}, {1, Color::rgb(0xDDF3FA)}}));
    ArtKit::glow(p, 380, 130, 60, Color::rgb(0xFFF2A0, 0.9));
    p.fillCircle(380, 130, 26, Paint::solid(Color::rgb(0xFFE066)));
    p.beginPath();
    p.moveTo(x, 330);
    // The hill's outline keeps to the arch's own sides and foot, so it needs no clip to stay
    // inside.
    p.quadraticCurveTo(x + 110, 270, x + w, 320);
    p.lineTo(x + w, FLOOR_Y);
    p.lineTo(x, FLOOR_Y);
    p.closePath();
    p.fill(Paint::solid(Color::rgb(0x7CC36A)));
}

void drawStar(Painter& p, double cx, double cy, double r, Color colour) {
    p.beginPath();
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting straight up, alternate between the full radius
        // and 0.45 of it, which gives five points. For r = 20 the inner corners lie at 9.
        const double a = -PI / 2 + i * PI / 5, rr = i % 2 == 0 ? r : r * 0.45;
        if (i == 0) {
            p.moveTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
        } else {
            p.lineTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
    }
    p.closePath();
    p.fill(Paint::solid(colour));
}

void drawCup(Painter& p, double cx, double baseY) {
    // The gradient runs only sideways, and the stem, handles and bowl share it, so they shade as
    // one piece of metal.
    const Paint gold =
        Paint::linear(cx - 50, 0, cx + 50, 0,
                      {{0, Color::rgb(0xE0952A)}, {0.4, Color::rgb(0xFFE08A)}, {1, Color::rgb(0xC47A1A)}});
    ArtKit::softShadow(p, cx, baseY, 70, 10, 0.35);
    p.fillRect(cx - 40, baseY - 22, 80, 22, Paint::solid(Color::rgb(0x6A4426)));
    // The stem reaches 2 into the base, so no gap shows between them.
    p.fillRect(cx - 8, baseY - 60, 16, 40, gold);
    for (double side : {-1.0, 1.0}) {
        p.beginPath();
        // The handles are whole rings, drawn before the bowl so that it hides their inner parts.
        p.arc(cx + side * 44, baseY - 120, 20, 0, 2 * PI);
        p.stroke(gold, 8);
    }
    p.beginPath();
    p.moveTo(cx - 50, baseY - 150);
    p.lineTo(cx + 50, baseY - 150);
    p.quadraticCurveTo(cx + 46, baseY - 64, cx, baseY - 60);
    p.quadraticCurveTo(cx - 46, baseY - 64, cx - 50, baseY - 150);
    p.fill(gold);
    drawStar(p, cx, baseY - 112, 20, Palette::cream);
}

void drawConfetti(Painter& p) {
    const unsigned colours[] = {0xF5A03A, 0x4F81BD, 0xD45DB8, 0x9BBB59, 0xFFE45A};
    for (int i = 0; i < 36; ++i) {
        // Multiplying and wrapping scatters the pieces without a random source: i = 6 gives x = 30
        // + 582 % 540 = 72 and y = 30 + 318 = 348. No two of the 36 share an x or a y.
        const double x = 30 + (i * 97) % 540, y = 30 + (i * 53) % 330;
        p.save();
        p.translate(x, y);
        p.rotate(i * 0.7);
        p.fillRect(-5, -2.5, 10, 5, Paint::solid(Color::rgb(colours[i % 5])));
        p.restore();
    }
}

void drawEndScreen(Painter& p) {
    drawOpenSky(p);
    RoomShell::drawFloor(p, RoomShell::Floor::Boards, Color::rgb(0xC8A070));
    drawConfetti(p);
    for (int i = 0; i < 3; ++i) {
        // The middle star stands 8 higher and is larger, at x = 300 between 230 and 370.
        drawStar(p, 230 + i * 70, 62 + (i == 1 ? -8 : 0), i == 1 ? 30 : 24, Palette::accent);
    }
    drawCup(p, W / 2, 330);
}
} // namespace

const std::vector<RoomLook>& EndScreenArt::rooms() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<RoomLook> looks = {
        {LEVEL,
         std::nullopt,
         drawEndScreen,
         {{MORE_GAMES, MORE_GAMES, MORE_GAMES_X, MORE_GAMES_Y}},
         {{"vogelhuptescape", 60, 392}}},
    };
    return looks;
}
