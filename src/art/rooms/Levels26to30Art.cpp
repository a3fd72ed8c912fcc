/*
 * Paints the scenery of five rooms and lists, for each, the shell, the draw function and the
 * controls and extras that go with it. rooms() hands all of this out as one table; the draw
 * functions in it are called later with a Painter, and keep no state between calls. Scenery and
 * controls take their places from the same constants and helpers, such as wheelX or level27Row, so
 * a plate or picture stays with its keys when a number changes. Within a draw function the order
 * of calls is the depth: what is painted later covers what came before.
 */
#include "art/rooms/Levels26to30Art.h"

#include "art/ArtKit.h"
#include "art/HoldButtonArt.h"
#include "art/KeyArt.h"
#include "art/LampArt.h"
#include "art/LetterArt.h"
#include "art/LevelScreenArt.h"
#include "art/Palette.h"
#include "art/WheelArt.h"
#include "art/rooms/KeyRow.h"
#include "art/rooms/Props.h"
#include "engine/Painter.h"

#include <numbers>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;
using namespace Levels26to30Art;

constexpr double PI = std::numbers::pi;
// Half a letter's height below LETTER_Y, which is the middle of the letter; the tallies of room 30
// hang from here.
constexpr double LETTER_BOTTOM = LevelScreenArt::LETTER_Y + LetterArt::HEIGHT / 2;

// --- Room 26: a poster of a rebus, an eye and a round figure with its mouth open, eating dots.

void eye(Painter& p, double cx, double cy) {
    // Two curves meet in the corners of the eye. A quadratic curve rises only half as far as its
    // control point, so each lid bulges 17, not 34, and the iris of radius 13 still fits between
    // them.
    p.beginPath();
    p.moveTo(cx - 34, cy);
    p.quadraticCurveTo(cx, cy - 34, cx + 34, cy);
    p.quadraticCurveTo(cx, cy + 34, cx - 34, cy);
    p.closePath();
    p.fill(Paint::solid(Color::rgb(0xFBF8EC)));
    p.fillCircle(cx, cy, 13, Paint::solid(Color::rgb(0x3A7AA8)));
    p.fillCircle(cx, cy, 6, Paint::solid(Palette::ink));
    p.fillCircle(cx + 4, cy - 4, 2.5, Paint::solid(Palette::cream));
    // The upper lid is traced again as an open path, so that it alone gets an ink line and the
    // lower one stays bare.
    p.beginPath();
    p.moveTo(cx - 34, cy);
    p.quadraticCurveTo(cx, cy - 34, cx + 34, cy);
    p.stroke(Paint::solid(Palette::ink), 3);
}

void mouthOpenFigure(Painter& p, double cx, double cy) {
    // MOUTH is half the opening: the arc runs from 36 to 324 degrees, which leaves a wedge of 72
    // degrees facing right, towards the dots. Starting the path at the centre is what cuts the
    // wedge; without it the arc would close with a straight chord.
    constexpr double R = 28, MOUTH = PI / 5;
    p.beginPath();
    p.moveTo(cx, cy);
    p.arc(cx, cy, R, MOUTH, 2 * PI - MOUTH);
    p.closePath();
    p.fill(
        Paint::radial(cx - 8, cy - 10, 4, cx, cy, R, {{0, Color::rgb(0xFFE680)}, {1, Color::rgb(0xE8B820)}}));
    p.fillCircle(cx + 3, cy - 15, 3.5, Paint::solid(Palette::ink));
    // With R = 28 the dots stand at cx + 42, cx + 58 and cx + 74, level with the mouth.
    for (int dot = 0; dot < 3; ++dot) {
        p.fillCircle(cx + R + 14 + dot * 16, cy, 4, Paint::solid(Color::rgb(0xFBF8EC)));
    }
}

void drawRoom26(Painter& p) {
    constexpr double CX = 250, CY = 220, W = 300, H = 120;
    ArtKit::raisedPanel(p, CX - W / 2, CY - H / 2, W, H, 10, Color::rgb(0x2A3A52), Color::rgb(0x1C2838));
    eye(p, CX - 78, CY);
    ArtKit::caption(p, "+", CX - 18, CY + 14, 40, Palette::cream);
    mouthOpenFigure(p, CX + 32, CY);
    Props::plant(p, 90, 392);
}

// --- Room 27: six numbered keys, and "4 x 4" scratched deep into the wall above them.

const KeyRow& level27Row() {
    // Built on the first call and kept, so the reference stays valid. Both the painted panel and
    // the table's controls are taken from this one row.
    static const KeyRow row{{{LEVEL27_KEYS[0], "knop"},
                             {LEVEL27_KEYS[1], "knop"},
                             {LEVEL27_KEYS[2], "knop"},
                             {LEVEL27_KEYS[3], "knop"},
                             {LEVEL27_KEYS[4], "knop"},
                             {LEVEL27_KEYS[5], "knop"}},
                            250,
                            300,
                            66,
                            1};
    return row;
}

// Text cut into the wall: a dark groove with a light edge under it.
void scratched(Painter& p, const std::string& text, double cx, double baselineY, double size) {
    const engine::Font font{size, true};
    // The light copy goes first, shifted right and down; the dark one then covers all but a thin
    // edge of it.
    p.fillText(text, cx + 1.5, baselineY + 2, font, Paint::solid(Palette::cream.withAlpha(0.35)),
               engine::TextAlign::Center);
    p.fillText(text, cx, baselineY, font, Paint::solid(Color::rgb(0x2A2218).withAlpha(0.85)),
               engine::TextAlign::Center);
}

void drawRoom27(Painter& p) {
    scratched(p, "4 x 4", 250, 200, 54);
    level27Row().drawPanel(p);
}

// --- Room 28: the hold button on a pedestal wearing a battery sign, wired up to the lamp.

constexpr double HOLD_X = 150, HOLD_Y = 290, LAMP_X = 300, LAMP_Y = 170, LAMP_SCALE = 1.3;

// A battery on its side, its charge bars lit from the left.
void battery(Painter& p, double cx, double cy) {
    constexpr double W = 46, H = 22;
    p.fillRect(cx - W / 2, cy - H / 2, W, H, Paint::solid(Palette::ink));
    p.fillRect(cx + W / 2, cy - 5, 5, 10, Paint::solid(Palette::ink));
    // The bars start 4 inside the body's left edge. Two steps of 13.5 and a width of 11 bring the
    // last one to cx + 19, again 4 short of the right edge at cx + 23. The first two are lit, the
    // third is dim.
    for (int bar = 0; bar < 3; ++bar) {
        const Color charge = bar < 2 ? Color::rgb(0x9CE06A) : Color::rgb(0x4A5A44);
        p.fillRect(cx - W / 2 + 4 + bar * 13.5, cy - H / 2 + 4, 11, H - 8, Paint::solid(charge));
    }
}

void drawRoom28(Painter& p) {
    const double half = HoldButtonArt::SIZE / 2, pedestalTop = HOLD_Y + half - 6;
    // The cable runs from the pedestal up the wall to the lamp's plate.
    p.beginPath();
    // The cable starts behind the pedestal, which is painted after it and hides the loose end.
    p.moveTo(HOLD_X + 30, pedestalTop + 30);
    // The last control point lies straight below the end, so the cable comes up to the lamp
    // vertically. It ends at 170 + 60 * 1.3 = 248, and follows the lamp when its place or scale
    // changes.
    p.bezierCurveTo(HOLD_X + 120, pedestalTop + 20, LAMP_X, LAMP_Y + 160, LAMP_X, LAMP_Y + 60 * LAMP_SCALE);
    p.stroke(Paint::solid(Palette::ink), 4);
    ArtKit::softShadow(p, HOLD_X, 392, 60, 8, 0.35);
    ArtKit::raisedPanel(p, HOLD_X - 40, pedestalTop, 80, 392 - pedestalTop, 6, Color::rgb(0x8A7A6A),
                        Color::rgb(0x5A4E42));
    // The terminal sticks out 5 on the right, so the body moves 2 to the left to look centred.
    battery(p, HOLD_X - 2, pedestalTop + 28);
}

// --- Room 29: a domino tile over the wheels, a blank half, four pips, a blank half.

constexpr double WHEEL_Y = 300, WHEEL_GAP = 90, WHEELS_X = 250;

double wheelX(std::size_t i) {
    // Wheel 1 is the middle one: the three stand at 160, 250 and 340. The index becomes a double
    // before 1 is taken off, as an unsigned 0 - 1 would wrap round.
    return WHEELS_X + (static_cast<double>(i) - 1) * WHEEL_GAP;
}

std::vector<RoomLook::Control> level29Wheels() {
    std::vector<RoomLook::Control> wheels;
    for (std::size_t i = 0; i < LEVEL29_WHEELS.size(); ++i) {
        wheels.push_back({LEVEL29_WHEELS[i], WheelArt::NUMBER_WHEEL, wheelX(i), WHEEL_Y});
    }
    return wheels;
}

void domino(Painter& p, double cy) {
    constexpr double SIDE = 64;
    // The tile reaches half a SIDE beyond the outer wheels, from 128 to 372, so each field lies
    // straight above its wheel.
    const double left = wheelX(0) - SIDE / 2, width = wheelX(2) - wheelX(0) + SIDE;
    ArtKit::raisedPanel(p, left, cy - SIDE / 2, width, SIDE, 10, Color::rgb(0xFBF6E8), Color::rgb(0xDCD2BC));
    const Paint ink = Paint::solid(Palette::ink);
    // The dividing lines fall midway between wheels, at 205 and 295.
    for (double x : {(wheelX(0) + wheelX(1)) / 2, (wheelX(1) + wheelX(2)) / 2}) {
        p.fillRect(x - 1.5, cy - SIDE / 2 + 8, 3, SIDE - 16, ink);
    }
    for (double dx : {-14.0, 14.0}) {
        for (double dy : {-14.0, 14.0}) {
            p.fillCircle(wheelX(1) + dx, cy + dy, 6, ink);
        }
    }
}

void drawRoom29(Painter& p) {
    domino(p, 175);
    Props::rug(p, WHEELS_X, 415);
}

// --- Room 30: tally marks under each letter, one for E up to six for the second E, over the counting
// key and the switch.

constexpr double KEYS_Y = 290, SELECTOR_X = 170, SWITCH_X = 300, KEY_SCALE = 1.25;

void tally(Painter& p, double cx, double top, int count) {
    constexpr double GAP = 7, LENGTH = 22;
    const Paint chalk = Paint::solid(Palette::cream.withAlpha(0.9));
    // Up to four, the strokes are centred on cx: three stand at cx - 7, cx and cx + 7. From five
    // on there are four uprights starting at cx - 14, which leaves room on the right for a sixth
    // stroke. Counts above six have no drawing of their own.
    const int strokes = count < 5 ? count : 4;
    const double left = cx - (count < 5 ? (strokes - 1) * GAP / 2 : 2 * GAP);
    for (int i = 0; i < strokes; ++i) {
        p.beginPath();
        p.moveTo(left + i * GAP, top);
        p.lineTo(left + i * GAP, top + LENGTH);
        p.stroke(chalk, 2.5);
    }
    // The fifth stroke is the slash across the four uprights, overshooting them by 4 on either
    // side.
    if (count >= 5) {
        p.beginPath();
        p.moveTo(left - 4, top + LENGTH - 4);
        p.lineTo(left + 3 * GAP + 4, top + 4);
        p.stroke(chalk, 2.5);
    }
    // The sixth stands apart at left + 34, clear of the slash that ends at left + 25.
    if (count == 6) {
        p.beginPath();
        p.moveTo(left + 4 * GAP + 6, top);
        p.lineTo(left + 4 * GAP + 6, top + LENGTH);
        p.stroke(chalk, 2.5);
    }
}

std::vector<RoomLook::Control> level30Keys() {
    return {{LEVEL30_SELECTOR, KeyArt::SELECT_KEY, SELECTOR_X, KEYS_Y, KEY_SCALE},
            {LEVEL30_SWITCH, KeyArt::SWITCH_KEY, SWITCH_X, KEYS_Y, KEY_SCALE}};
}

void drawRoom30(Painter& p) {
    for (std::size_t i = 0; i < LevelScreenArt::LETTERS.size(); ++i) {
        // The index counts from 0, so the first letter gets one stroke.
        tally(p, LevelScreenArt::letterX(i), LETTER_BOTTOM + 12, static_cast<int>(i) + 1);
    }
    constexpr double PLATE_W = 250, PLATE_H = 110;
    // The plate is centred between the two keys, at x 235, but its width is fixed: keys moved
    // further apart need a larger PLATE_W.
    ArtKit::raisedPanel(p, (SELECTOR_X + SWITCH_X) / 2 - PLATE_W / 2, KEYS_Y - PLATE_H / 2, PLATE_W, PLATE_H,
                        12, Palette::cream, Color::rgb(0xD8CCB6));
}
} // namespace

const std::vector<RoomLook>& Levels26to30Art::rooms() {
    using Wall = RoomShell::Wall;
    using Floor = RoomShell::Floor;
    // Filled once, on the first call. The fields go by position, so room 26, which has no
    // controls, still needs its empty braces to keep "ooglid" out of the control list.
    static const std::vector<RoomLook> looks = {
        {26,
         RoomShell{0x405A70, Wall::Stripes, 0x7A6048, Floor::Boards},
         drawRoom26,
         {},
         {{"ooglid", 400, 150}}},
        {27, RoomShell{0x5A5040, Wall::Bricks, 0x5A5A5A, Floor::Stone}, drawRoom27, level27Row().controls()},
        {28,
         RoomShell{0x3A4A3A, Wall::Plain, 0x6A4E3A, Floor::Boards},
         drawRoom28,
         {{HoldButtonArt::INSTANCE, HoldButtonArt::SYMBOL, HOLD_X, HOLD_Y}},
         {{"vogelpiktmovie", 420, 426}},
         {{LampArt::INSTANCE, "lamp", LAMP_X, LAMP_Y, LAMP_SCALE}}},
        {29, RoomShell{0x4E5E7E, Wall::Dots, 0x8A8A7A, Floor::Checks}, drawRoom29, level29Wheels()},
        {30,
         RoomShell{0x6A5A4A, Wall::Wainscot, 0x5A4636, Floor::Boards},
         drawRoom30,
         level30Keys(),
         {{"vogeleindjump", 100, 430}}},
    };
    return looks;
}
