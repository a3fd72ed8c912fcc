/*
 * Builds the looks of rooms 16 to 20: scenery painted by one draw function for each room, and the
 * controls placed over it. Rooms 16 and 20 share one row of letter wheels and differ in their
 * hint, cables in one and a calendar in the other. Rooms 16 and 19 tie the letter row to the
 * controls with cables, taking the upper ends from LevelScreenArt::letterX, so these follow the
 * letters if the row moves. Room 17 has no controls in its table.
 */
#include "art/rooms/Levels16to20Art.h"

#include "art/ArtKit.h"
#include "art/HoldButtonArt.h"
#include "art/KeyArt.h"
#include "art/LetterArt.h"
#include "art/LevelScreenArt.h"
#include "art/Palette.h"
#include "art/WheelArt.h"
#include "art/rooms/Props.h"
#include "engine/Painter.h"

#include <algorithm>
#include <cmath>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;
using namespace Levels16to20Art;

// Rooms 16 and 20: the six letter wheels stand in one row on the wall, clear of the door.
constexpr double WHEEL_Y = 290, WHEEL_GAP = 68, WHEELS_X = 235, WHEEL_SCALE = 0.9;
// The upper edge of a scaled wheel, where room 16's cables end.
constexpr double WHEEL_TOP = WHEEL_Y - WheelArt::HEIGHT * WHEEL_SCALE / 2;

// 2.5 is the middle index of six wheels, so the row is centred on WHEELS_X and runs from 65 to
// 405. A different number of wheels needs a different middle.
double wheelX(std::size_t i) {
    return WHEELS_X + (static_cast<double>(i) - 2.5) * WHEEL_GAP;
}

std::vector<RoomLook::Control> letterWheels() {
    std::vector<RoomLook::Control> wheels;
    for (std::size_t i = 0; i < LETTER_WHEELS.size(); ++i) {
        wheels.push_back({LETTER_WHEELS[i], WheelArt::LETTER_WHEEL, wheelX(i), WHEEL_Y, WHEEL_SCALE});
    }
    return wheels;
}

constexpr double LETTER_BOTTOM = LevelScreenArt::LETTER_Y + LetterArt::HEIGHT / 2;

// A black cable with a plug at each end, hanging in a soft S from one point down to another.
void cable(Painter& p, double x0, double y0, double x1, double y1) {
    // The control points lie straight below the start and straight above the end, so the cable
    // leaves and arrives vertically. A drop of 100 gives a sag of 45 at each end.
    const double sag = (y1 - y0) * 0.45;
    // The same curve is stroked twice: a wide dark line, then a narrow lighter one as a highlight.
    // In the other order the dark line would cover the highlight.
    for (const auto& [width, colour] : {std::pair{6.0, Palette::ink}, std::pair{2.0, Color::rgb(0x4A5260)}}) {
        p.beginPath();
        p.moveTo(x0, y0);
        p.bezierCurveTo(x0, y0 + sag, x1, y1 - sag, x1, y1);
        p.stroke(Paint::solid(colour), width);
    }
    const Paint plug = Paint::solid(Color::rgb(0x2A2F38));
    p.fillRect(x0 - 6, y0 - 2, 12, 9, plug);
    p.fillRect(x1 - 6, y1 - 7, 12, 9, plug);
}

// Room 16: each letter of the row has a cable down to one wheel, so each wheel answers to the
// letter above it.
void drawRoom16(Painter& p) {
    // Letter i goes with wheel i, so the letter row needs at least as many letters as there are
    // wheels.
    for (std::size_t i = 0; i < LETTER_WHEELS.size(); ++i) {
        cable(p, LevelScreenArt::letterX(i), LETTER_BOTTOM + 4, wheelX(i), WHEEL_TOP);
    }
    Props::rug(p, WHEELS_X, 415);
}

// Room 17: a yellow canary sings in its cage; its yellow is the yellow the letters take.
const Color CANARY = Color::rgb(0xFFE45A);

void birdcage(Painter& p, double cx, double top) {
    const Paint wire = Paint::solid(Color::rgb(0xC8A24A));
    constexpr double W = 130, H = 150, R = W / 2;
    const double domeY = top + 28, floorY = top + H;
    p.beginPath();
    p.moveTo(cx, top - 18);
    p.lineTo(cx, top);
    p.stroke(wire, 3);
    p.fillCircle(cx, top + 2, 5, wire);
    for (int bar = 0; bar <= 8; ++bar) {
        // Nine bars divide the width of 130 into eight gaps of 16.25.
        const double x = cx - R + bar * W / 8;
        const double dx = x - cx;
        // The bar tops follow the upper half of the ellipse stroked below: the outer bars start at
        // domeY, the middle one 32.5 higher. The max keeps a rounding error at the rim from giving
        // the root a negative number.
        const double y = domeY - std::sqrt(std::max(0.0, R * R - dx * dx)) * 0.5;
        p.beginPath();
        p.moveTo(x, y);
        p.lineTo(x, floorY);
        p.stroke(wire, 2);
    }
    p.beginPath();
    p.ellipse(cx, domeY, R, R * 0.5);
    p.stroke(wire, 2.5);
    p.fillRect(cx - R - 4, floorY - 4, W + 8, 10, Paint::solid(Color::rgb(0x8A6A2A)));
    p.fillRect(cx - 40, floorY - 44, 80, 5, Paint::solid(Color::rgb(0x6A4426)));
    p.save();
    // The bird's origin lies on the upper edge of the perch, and it is painted after the bars, so
    // it shows in front of them.
    p.translate(cx - 4, floorY - 44);
    p.scale(1.7, 1.7);
    ArtKit::bird(p, {0.9, 0.35, CANARY, Color::rgb(0xFFF4B0)});
    p.restore();
    // A few notes rising from the song.
    const Paint note = Paint::solid(Palette::cream.withAlpha(0.9));
    p.fillText("\u266A", cx + 52, top + 40, engine::Font{20, true}, note);
    p.fillText("\u266B", cx + 70, top + 14, engine::Font{18, true}, note);
}

void drawRoom17(Painter& p) {
    birdcage(p, 110, 122);
    Props::window(p, 330, 200);
    Props::pointingHand(p, 230, 215);
}

// Room 18: the hold button stands on a pedestal under an hourglass whose sand is running.
constexpr double HOLD_X = 220, HOLD_Y = 282;

void hourglass(Painter& p, double cx, double cy) {
    constexpr double W = 54, H = 88, NECK = 4;
    const Paint wood = Paint::solid(Color::rgb(0x7A4E2A));
    p.fillRect(cx - W / 2 - 8, cy - H / 2 - 10, W + 16, 10, wood);
    p.fillRect(cx - W / 2 - 8, cy + H / 2, W + 16, 10, wood);
    for (double side : {-1.0, 1.0}) {
        p.fillRect(cx + side * (W / 2 + 3) - 2, cy - H / 2, 4, H, wood);
    }
    // The outline runs clockwise from the upper left corner. Each side curves in to NECK from the
    // middle at cy and out again, so both bulbs form one closed shape.
    p.beginPath();
    p.moveTo(cx - W / 2, cy - H / 2);
    p.lineTo(cx + W / 2, cy - H / 2);
    p.quadraticCurveTo(cx + W / 2, cy - 10, cx + NECK, cy);
    p.quadraticCurveTo(cx + W / 2, cy + 10, cx + W / 2, cy + H / 2);
    p.lineTo(cx - W / 2, cy + H / 2);
    p.quadraticCurveTo(cx - W / 2, cy + 10, cx - NECK, cy);
    p.quadraticCurveTo(cx - W / 2, cy - 10, cx - W / 2, cy - H / 2);
    p.closePath();
    p.fill(Paint::solid(Color{0.85, 0.93, 1, 0.45}));
    const Paint sand = Paint::solid(Color::rgb(0xE8B860));
    p.beginPath();
    p.moveTo(cx - 14, cy - 18);
    p.lineTo(cx + 14, cy - 18);
    p.lineTo(cx, cy - 1);
    p.closePath();
    p.fill(sand);
    // The falling sand ends at cy + 31, just inside the heap, whose peak is at cy + 29: halfway
    // between its base at cy + 44 and its control point at cy + 14. A shorter stream would leave a
    // gap.
    p.fillRect(cx - 1, cy - 1, 2, H / 2 - 12, sand);
    p.beginPath();
    p.moveTo(cx - W / 2 + 3, cy + H / 2);
    p.quadraticCurveTo(cx, cy + H / 2 - 30, cx + W / 2 - 3, cy + H / 2);
    p.closePath();
    p.fill(sand);
}

void drawRoom18(Painter& p) {
    const double half = HoldButtonArt::SIZE / 2;
    ArtKit::softShadow(p, HOLD_X, 392, 60, 8, 0.35);
    // The pedestal starts 6 above the button's lower edge, so no gap opens between them. The
    // height subtracts the same terms, so the foot stays at 392 whatever the button's size.
    ArtKit::raisedPanel(p, HOLD_X - 40, HOLD_Y + half - 6, 80, 392 - HOLD_Y - half + 6, 6,
                        Color::rgb(0x8A7A6A), Color::rgb(0x5A4E42));
    hourglass(p, HOLD_X, 150);
    Props::plant(p, 410, 392);
}

// Room 19: a small key under each letter, each wired to the big switch on its plate.
constexpr double SELECTOR_Y = 128, SELECTOR_SCALE = 0.85;
constexpr double SWITCH_X = 250, SWITCH_Y = 300, SWITCH_SCALE = 1.25;

// Each selector takes the x of the letter with the same index, so the order of LEVEL19_SELECTORS
// decides which key stands under which letter. The switch is added last, with its own place and
// scale.
std::vector<RoomLook::Control> level19Keys() {
    std::vector<RoomLook::Control> keys;
    for (std::size_t i = 0; i < LEVEL19_SELECTORS.size(); ++i) {
        keys.push_back({LEVEL19_SELECTORS[i], KeyArt::SELECT_KEY, LevelScreenArt::letterX(i), SELECTOR_Y,
                        SELECTOR_SCALE});
    }
    keys.push_back({LEVEL19_SWITCH, KeyArt::SWITCH_KEY, SWITCH_X, SWITCH_Y, SWITCH_SCALE});
    return keys;
}

void drawRoom19(Painter& p) {
    constexpr double PLATE_W = 118, PLATE_H = 128;
    // Half the scaled key size plus 4, so the cables start just clear of the keys.
    const double keyBottom = SELECTOR_Y + KeyArt::KEY_SIZE * SELECTOR_SCALE / 2 + 4;
    const double plateTop = SWITCH_Y - PLATE_H / 2 - 4;
    for (std::size_t i = 0; i < LEVEL19_SELECTORS.size(); ++i) {
        const double x = LevelScreenArt::letterX(i);
        // The cables come together at points 14 apart, from 215 to 285, which keeps them within
        // the plate's sides at 191 and 309.
        const double into = SWITCH_X + (static_cast<double>(i) - 2.5) * 14;
        p.beginPath();
        p.moveTo(x, keyBottom);
        p.bezierCurveTo(x, keyBottom + 50, into, plateTop - 50, into, plateTop);
        p.stroke(Paint::solid(Color::rgb(0x2A2F38)), 3);
    }
    // Painted after the cables so that its edge lies over their ends. Its top repeats the sum in
    // plateTop, 300 - 64 - 4 = 232; change both together or the cables miss the plate.
    ArtKit::raisedPanel(p, SWITCH_X - PLATE_W / 2, SWITCH_Y - PLATE_H / 2 - 4, PLATE_W, PLATE_H, 12,
                        Palette::cream, Color::rgb(0xD8CCB6));
}

// Room 20: a calendar torn off at the 20th hangs over the letter wheels.
void drawRoom20(Painter& p) {
    Props::calendar(p, WHEELS_X, 160, "20");
    Props::rug(p, WHEELS_X, 415);
}
} // namespace

const std::vector<RoomLook>& Levels16to20Art::rooms() {
    using Wall = RoomShell::Wall;
    using Floor = RoomShell::Floor;
    // Rooms 16 and 20 each get their own copy of the wheel list, with the same instance names in
    // both.
    static const std::vector<RoomLook> looks = {
        {16, RoomShell{0x3D4A5C, Wall::Tiles, 0x8A7660, Floor::Stone}, drawRoom16, letterWheels()},
        {17,
         RoomShell{0x3E5068, Wall::Stripes, 0x8A6A3A, Floor::Boards},
         drawRoom17,
         {},
         {{"vogelkijkopmovie", 330, 262}}},
        {18,
         RoomShell{0x5A3E4E, Wall::Plain, 0x6E5A4A, Floor::Carpet},
         drawRoom18,
         {{HoldButtonArt::INSTANCE, HoldButtonArt::SYMBOL, HOLD_X, HOLD_Y}}},
        {19,
         RoomShell{0x3E5E5E, Wall::Wainscot, 0x7A5E44, Floor::Boards},
         drawRoom19,
         level19Keys(),
         {{"vogelpiktmovie", 110, 426}}},
        {20, RoomShell{0x5E6A7A, Wall::Bricks, 0x6A5A4A, Floor::Stone}, drawRoom20, letterWheels()},
    };
    return looks;
}
