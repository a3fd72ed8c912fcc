#include "art/rooms/Levels02to05Art.h"

#include "art/ArtKit.h"
#include "art/KeyArt.h"
#include "art/Palette.h"
#include "art/rooms/KeyRow.h"
#include "art/rooms/Props.h"
#include "engine/Painter.h"

#include <cmath>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;
using namespace Levels02to05Art;

// Room 3 counts one to six on dice, each die right above the key it stands for.
constexpr double COUNT_X = 250, COUNT_GAP = 64;

const KeyRow& level3Row() {
    static const KeyRow row{{{LEVEL3_KEYS[0], "knop"},
                             {LEVEL3_KEYS[1], "knop"},
                             {LEVEL3_KEYS[2], "knop"},
                             {LEVEL3_KEYS[3], "knop"},
                             {LEVEL3_KEYS[4], "knop"},
                             {LEVEL3_KEYS[5], "knop"}},
                            COUNT_X,
                            255,
                            COUNT_GAP,
                            1};
    return row;
}

const KeyRow& level4Row() {
    static const KeyRow row{
        {{LEVEL4_KEYS[0], KeyArt::ARROW_KEY}, {LEVEL4_KEYS[1], KeyArt::LOCK_KEY}}, 250, 282, 110, 1.25};
    return row;
}

const KeyRow& level5Row() {
    static const KeyRow row{{{LEVEL5_KEYS[0], "knop"},
                             {LEVEL5_KEYS[1], "knop"},
                             {LEVEL5_KEYS[2], "knop"},
                             {LEVEL5_KEYS[3], "knop"}},
                            250,
                            295,
                            70,
                            1};
    return row;
}

// Room 2's hint: a hand pointing up at the letters, with the little lines of a tap at its fingertip.
void drawPointingHand(Painter& p, double cx, double wristY) {
    const ArtKit::RaisedFingers pointing = {false, true, false, false, false};
    p.save();
    p.translate(cx, wristY);
    ArtKit::hand(p, pointing);
    const engine::Point tip = ArtKit::fingertip(pointing, 1);
    const Paint tap = Paint::solid(Palette::accentGlow);
    for (double a : {-0.7, 0.0, 0.7}) {
        p.beginPath();
        p.moveTo(tip.x + 7 * std::sin(a), tip.y - 7 * std::cos(a));
        p.lineTo(tip.x + 16 * std::sin(a), tip.y - 16 * std::cos(a));
        p.stroke(tap, 3);
    }
    p.restore();
}

// One die face: n pips on a rounded white tile.
void drawDie(Painter& p, double cx, double cy, int n) {
    constexpr double SIZE = 46, PIP = 5, AWAY = 12;
    ArtKit::raisedPanel(p, cx - SIZE / 2, cy - SIZE / 2, SIZE, SIZE, 9, Palette::cream, Color::rgb(0xE4D8C2));
    const bool corners = n > 1, otherCorners = n > 3, middle = n % 2 == 1, sides = n == 6;
    const Paint pip = Paint::solid(Palette::ink);
    const auto at = [&](double dx, double dy) { p.fillCircle(cx + dx * AWAY, cy + dy * AWAY, PIP, pip); };
    if (middle) {
        at(0, 0);
    }
    if (corners) {
        at(-1, -1);
        at(1, 1);
    }
    if (otherCorners) {
        at(1, -1);
        at(-1, 1);
    }
    if (sides) {
        at(-1, 0);
        at(1, 0);
    }
}

// Room 3's hint: a board of dice counting one to six, left to right.
void drawDice(Painter& p, double cx, double cy) {
    const double w = 6 * COUNT_GAP + 16, h = 68;
    ArtKit::raisedPanel(p, cx - w / 2, cy - h / 2, w, h, 10, Color::rgb(0x7A5434), Color::rgb(0x5A3C24));
    for (int n = 1; n <= 6; ++n) {
        drawDie(p, cx + (n - 3.5) * COUNT_GAP, cy, n);
    }
}

// Room 5's hint: a framed picture of a hand with all five fingers raised.
void openHandPicture(Painter& p) {
    p.fillCircle(50, 44, 34, Paint::solid(Color::rgb(0xFFE3A8)));
    p.save();
    p.translate(52, 78);
    ArtKit::hand(p, {true, true, true, true, true});
    p.restore();
}

void drawRoom2(Painter& p) {
    Props::lamp(p, 70, 300);
    Props::rug(p, 250, 415);
    drawPointingHand(p, 125, 180);
}

void drawRoom3(Painter& p) {
    drawDice(p, COUNT_X, 160);
    Props::plant(p, 70, 392);
    level3Row().drawPanel(p);
}

void drawRoom4(Painter& p) {
    Props::shelf(p, 250, 160);
    level4Row().drawPanel(p);
}

void drawRoom5(Painter& p) {
    Props::window(p, 120, 180);
    Props::framed(p, 330, 180, openHandPicture);
    Props::plant(p, 60, 392);
    level5Row().drawPanel(p);
}
} // namespace

const std::vector<RoomLook>& Levels02to05Art::rooms() {
    using Wall = RoomShell::Wall;
    using Floor = RoomShell::Floor;
    static const std::vector<RoomLook> looks = {
        {2,
         RoomShell{0x5B4B6E, Wall::Stripes, 0x6E5A48, Floor::Boards},
         drawRoom2,
         {},
         {{"ooglid", 380, 200}}},
        {3,
         RoomShell{0x4E6B4A, Wall::Plain, 0x7B6B55, Floor::Stone},
         drawRoom3,
         level3Row().controls(),
         {{"vogelkijkopmovie", 400, 426}}},
        {4, RoomShell{0x6B4A45, Wall::Bricks, 0x5A4A3C, Floor::Boards}, drawRoom4, level4Row().controls()},
        {5,
         RoomShell{0x3E5470, Wall::Dots, 0x9A7A52, Floor::Checks},
         drawRoom5,
         level5Row().controls(),
         {{"vogelhuptescape", 70, 241}}},
    };
    return looks;
}
