#include "art/rooms/Levels21to25Art.h"

#include "art/ArtKit.h"
#include "art/KeyArt.h"
#include "art/LetterArt.h"
#include "art/LevelScreenArt.h"
#include "art/Palette.h"
#include "art/PendulumArt.h"
#include "art/WheelArt.h"
#include "art/rooms/Props.h"
#include "engine/Painter.h"

#include <cmath>
#include <numbers>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;
using namespace Levels21to25Art;

constexpr double DEGREE = std::numbers::pi / 180;

// A filled arrowhead at (x, y) pointing along the angle (radians, 0 to the right).
void arrowhead(Painter& p, double x, double y, double angle, double size, const Paint& paint) {
    p.save();
    p.translate(x, y);
    p.rotate(angle);
    p.beginPath();
    p.moveTo(size, 0);
    p.lineTo(-size * 0.6, -size * 0.75);
    p.lineTo(-size * 0.6, size * 0.75);
    p.closePath();
    p.fill(paint);
    p.restore();
}

// Room 21: the pendulum clock hangs high on the wall; a dotted arc wider than the room counts shows
// how far its bob swings, with an arrowhead at each end.
constexpr double PIVOT_X = 235, PIVOT_Y = 140;

void drawSwingPath(Painter& p) {
    const double reach = PendulumArt::AMPLITUDE + 8, r = PendulumArt::ROD;
    const Paint dot = Paint::solid(Palette::cream.withAlpha(0.55));
    for (double a = -reach; a <= reach; a += 4) {
        p.fillCircle(PIVOT_X + r * std::sin(a * DEGREE), PIVOT_Y + r * std::cos(a * DEGREE), 2.5, dot);
    }
    const Paint head = Paint::solid(Palette::cream.withAlpha(0.8));
    for (double side : {-1.0, 1.0}) {
        const double a = side * (reach + 4) * DEGREE;
        // Along the arc, outwards: the tangent turns with the angle.
        arrowhead(p, PIVOT_X + r * std::sin(a), PIVOT_Y + r * std::cos(a),
                  side > 0 ? -a : std::numbers::pi - a, 11, head);
    }
}

void drawRoom21(Painter& p) {
    drawSwingPath(p);
    Props::plant(p, 60, 392);
}

// Room 22: two displays side by side, large enough that every bar is a fingertip wide, and the
// calendar on its day.
constexpr double DISPLAY_SCALE = 5.0 / 3, DISPLAY_Y = 235;
constexpr std::array<double, 2> DISPLAY_X = {100, 282};

std::vector<RoomLook::Control> level22Displays() {
    std::vector<RoomLook::Control> displays;
    for (std::size_t i = 0; i < LEVEL22_DISPLAYS.size(); ++i) {
        displays.push_back(
            {LEVEL22_DISPLAYS[i], SegmentDisplayArt::DISPLAY, DISPLAY_X[i], DISPLAY_Y, DISPLAY_SCALE});
    }
    return displays;
}

void drawRoom22(Painter& p) {
    Props::calendar(p, 422, 205, "22");
}

// Room 23: each letter of the row is tied to the letters beside it by a bow with an arrowhead at
// both ends, and a poster shows a press on the middle of three tiles lighting the two outer ones
// while the pressed one stays dark.
void drawNudges(Painter& p) {
    const double y = LevelScreenArt::LETTER_Y + LetterArt::HEIGHT / 2 + 4;
    const Paint ink = Paint::solid(Palette::accentGlow.withAlpha(0.85));
    for (std::size_t i = 0; i + 1 < LevelScreenArt::LETTERS.size(); ++i) {
        const double from = LevelScreenArt::letterX(i) + 10, to = LevelScreenArt::letterX(i + 1) - 10;
        p.beginPath();
        p.moveTo(from, y + 4);
        p.quadraticCurveTo((from + to) / 2, y + 30, to, y + 4);
        p.stroke(ink, 2.5);
        arrowhead(p, from, y + 2, -1.9, 7, ink);
        arrowhead(p, to, y + 2, -1.24, 7, ink);
    }
}

// Three letter tiles in a row from the origin (Props::tile), the outer two lit when `outerLit`.
void tileRow(Painter& p, bool outerLit) {
    for (int tile = 0; tile < 3; ++tile) {
        Props::tile(p, tile * 24, 0, outerLit && tile != 1);
    }
}

// After the press: the pressed middle tile still dark, with small arrows from it to the two it lit.
void nudgedRow(Painter& p) {
    tileRow(p, true);
    const Paint ink = Paint::solid(Palette::ink);
    for (double side : {-1.0, 1.0}) {
        const double from = 34 + side * 5, to = 34 + side * 22;
        p.beginPath();
        p.moveTo(from, -3);
        p.quadraticCurveTo((from + to) / 2, -13, to, -5);
        p.stroke(ink, 2);
        arrowhead(p, to, -4, side > 0 ? 0.6 : std::numbers::pi - 0.6, 4, ink);
    }
}

void drawRoom23(Painter& p) {
    drawNudges(p);
    Props::lamp(p, 80, 300);
    Props::pressPoster(
        p, 270, 240, 1, [](Painter& p) { tileRow(p, false); }, nudgedRow);
    Props::rug(p, 280, 415);
}

// Room 24: the four keys stand as the points of a compass rose, north up, and the morning paper
// on the wall beside them has its headline.
constexpr double COMPASS_X = 150, COMPASS_Y = 262, COMPASS_REACH = 68;

// The keys' letters, n, w, e, s: up, left, right, down.
constexpr char POINTS[] = {'n', 'w', 'e', 's'};

std::vector<RoomLook::Control> level24Keys() {
    const double dx[] = {0, -1, 1, 0}, dy[] = {-1, 0, 0, 1};
    std::vector<RoomLook::Control> keys;
    for (std::size_t i = 0; i < LEVEL24_KEYS.size(); ++i) {
        keys.push_back({LEVEL24_KEYS[i], KeyArt::letteredKey(POINTS[i]), COMPASS_X + dx[i] * COMPASS_REACH,
                        COMPASS_Y + dy[i] * COMPASS_REACH});
    }
    return keys;
}

// An eight-pointed star under the keys, its long points on the keys.
void drawCompassRose(Painter& p) {
    p.fillCircle(COMPASS_X, COMPASS_Y, COMPASS_REACH + 40, Paint::solid(Color{0, 0, 0, 0.12}));
    p.beginPath();
    p.arc(COMPASS_X, COMPASS_Y, COMPASS_REACH + 36, 0, 2 * std::numbers::pi);
    p.stroke(Paint::solid(Palette::cream.withAlpha(0.5)), 3);
    for (int point = 0; point < 8; ++point) {
        const double a = point * std::numbers::pi / 4, len = point % 2 == 0 ? COMPASS_REACH + 30 : 46;
        const double side = a + std::numbers::pi / 2, w = point % 2 == 0 ? 14 : 9;
        p.beginPath();
        p.moveTo(COMPASS_X + len * std::cos(a), COMPASS_Y + len * std::sin(a));
        p.lineTo(COMPASS_X + w * std::cos(side), COMPASS_Y + w * std::sin(side));
        p.lineTo(COMPASS_X - w * std::cos(side), COMPASS_Y - w * std::sin(side));
        p.closePath();
        p.fill(Paint::solid(point % 2 == 0 ? Palette::cream.withAlpha(0.85) : Color::rgb(0xB8A888)));
    }
}

void drawNewspaper(Painter& p, double cx, double cy) {
    constexpr double W = 186, H = 150;
    p.save();
    p.translate(cx, cy);
    p.rotate(2 * DEGREE);
    ArtKit::raisedPanel(p, -W / 2, -H / 2, W, H, 3, Color::rgb(0xF4F0E6), Color::rgb(0xDCD6C8));
    p.fillText("The Daily Tick", 0, -H / 2 + 16, engine::Font{13, true}, Paint::solid(Color::rgb(0x5A5650)),
               engine::TextAlign::Center, engine::TextBaseline::Middle);
    p.fillRect(-W / 2 + 10, -H / 2 + 27, W - 20, 2, Paint::solid(Color::rgb(0x5A5650)));
    p.fillText("NEW NEWS", 0, -H / 2 + 52, engine::Font{24, true}, Paint::solid(Palette::ink),
               engine::TextAlign::Center, engine::TextBaseline::Middle);
    const Paint print = Paint::solid(Color::rgb(0xB4AEA2));
    for (int column = 0; column < 3; ++column) {
        for (int line = 0; line < 6; ++line) {
            const double x = -W / 2 + 14 + column * 56, w = line == 5 ? 26 : 46;
            p.fillRect(x, -H / 2 + 78 + line * 10, w, 4, print);
        }
    }
    p.restore();
}

void drawRoom24(Painter& p) {
    drawCompassRose(p);
    drawNewspaper(p, 355, 205);
}

// Room 25: a shelf over the wheels carries a pile of coins over each: one, nine and five.
constexpr double WHEEL_Y = 300, WHEEL_GAP = 120, FIRST_WHEEL_X = 130, SHELF_Y = 232;

double wheelX(std::size_t i) {
    return FIRST_WHEEL_X + static_cast<double>(i) * WHEEL_GAP;
}

std::vector<RoomLook::Control> level25Wheels() {
    std::vector<RoomLook::Control> wheels;
    for (std::size_t i = 0; i < LEVEL25_WHEELS.size(); ++i) {
        wheels.push_back({LEVEL25_WHEELS[i], WheelArt::NUMBER_WHEEL, wheelX(i), WHEEL_Y});
    }
    return wheels;
}

// Each coin a band with its own rim, a little off the one under it, so that the pile can be counted.
void coinPile(Painter& p, double cx, double baseY, int coins) {
    constexpr double RX = 17, RY = 5, STEP = 9;
    const Color gold = Color::rgb(0xE8B84A), goldDark = Color::rgb(0x8A5E12),
                goldLight = Color::rgb(0xFFE08A);
    for (int coin = 0; coin < coins; ++coin) {
        const double top = baseY - RY - (coin + 1) * STEP, x = cx + ((coin * 2) % 3 - 1) * 2.5;
        p.beginPath();
        p.ellipse(x, top + STEP, RX, RY);
        p.fill(Paint::solid(goldDark));
        p.fillRect(x - RX, top, 2 * RX, STEP,
                   Paint::linear(x - RX, 0, x + RX, 0, {{0, gold}, {1, goldDark}}));
        p.beginPath();
        p.ellipse(x, top, RX, RY);
        p.fill(Paint::linear(x - RX, top, x + RX, top, {{0, goldLight}, {1, gold}}));
        p.beginPath();
        p.ellipse(x, top, RX, RY);
        p.stroke(Paint::solid(goldDark), 1.2);
    }
}

void drawCoinShelf(Painter& p) {
    const double left = wheelX(0) - 60, right = wheelX(2) + 60;
    ArtKit::softShadow(p, (left + right) / 2, SHELF_Y + 14, (right - left) / 2, 6, 0.3);
    p.fillRect(
        left, SHELF_Y, right - left, 10,
        Paint::linear(0, SHELF_Y, 0, SHELF_Y + 10, {{0, Color::rgb(0x8A5A34)}, {1, Color::rgb(0x5E3A20)}}));
    const int piles[] = {1, 9, 5};
    for (std::size_t i = 0; i < LEVEL25_WHEELS.size(); ++i) {
        coinPile(p, wheelX(i), SHELF_Y, piles[i]);
    }
}

void drawRoom25(Painter& p) {
    drawCoinShelf(p);
    Props::rug(p, 250, 415);
}
} // namespace

const std::vector<RoomLook>& Levels21to25Art::rooms() {
    using Wall = RoomShell::Wall;
    using Floor = RoomShell::Floor;
    static const std::vector<RoomLook> looks = {
        {21,
         RoomShell{0x4A3E5A, Wall::Stripes, 0x5A6A7A, Floor::Checks},
         drawRoom21,
         {},
         {{PendulumArt::PENDULUM, PIVOT_X, PIVOT_Y}, {PendulumArt::FACE, PIVOT_X, PIVOT_Y}}},
        {22,
         RoomShell{0x6A4E3E, Wall::Dots, 0x8A6A4A, Floor::Boards},
         drawRoom22,
         level22Displays(),
         {{"vogelpiktmovie", 420, 426}}},
        {23, RoomShell{0x3E6A58, Wall::Plain, 0x7A7A6A, Floor::Stone}, drawRoom23},
        {24,
         RoomShell{0x5A5A6A, Wall::Tiles, 0x6A5A40, Floor::Boards},
         drawRoom24,
         level24Keys(),
         {{"vogelkijkopmovie", 90, 426}}},
        {25, RoomShell{0x6E4A5A, Wall::Wainscot, 0x8A7050, Floor::Carpet}, drawRoom25, level25Wheels()},
    };
    return looks;
}
