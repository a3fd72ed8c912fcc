/*
 * Builds the looks of rooms 2 to 5: wall and floor, a function that paints the scenery, and the
 * controls on the wall. Rooms 3 to 5 each keep one KeyRow that serves twice, in the table for the
 * keys and in the room's draw function for the panel behind them, so the two can't drift apart.
 */
#include "art/rooms/Levels02to05Art.h"

#include "art/ArtKit.h"
#include "art/KeyArt.h"
#include "art/Palette.h"
#include "art/rooms/KeyRow.h"
#include "art/rooms/LockMarks.h"
#include "art/rooms/Props.h"
#include "engine/Painter.h"

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;
using namespace Levels02to05Art;

// Room 3's keys, in a row under its staircase.
constexpr double COUNT_X = 250, COUNT_GAP = 64;

// A static inside a function is built on first use and then shared, so drawRoom3 and rooms() see
// the same row. Six keys with a gap of 64 run from 250 - 160 = 90 to 410.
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

// Two keys 110 apart stand at 195 and 305. The scale of 1.25 also enlarges the panel, whose reach
// follows the key size.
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

// Room 3's hint: a staircase of six steps rising to the right, each with one dot more than the step
// below it: the idea of counting up, without a label over any key.
void drawStaircase(Painter& p, double left, double floorY) {
    constexpr double STEP_W = 50, RISE = 14;
    const Paint dot = Paint::solid(Palette::ink);
    for (int n = 1; n <= 6; ++n) {
        // Each step rises 14 on top of a fixed 18 that leaves room for the dots: with floorY at
        // 200, step 1 has its top at 168 and step 6 at 98.
        const double x = left + (n - 1) * STEP_W, top = floorY - n * RISE - 18;
        ArtKit::raisedPanel(p, x, top, STEP_W - 2, floorY - top, 5, Color::rgb(0xE9DCC2),
                            Color::rgb(0xBFA982));
        for (int d = 0; d < n; ++d) {
            // Dots fill rows of three from the top left: d = 4 lands in the second row, second
            // column, at x + 24 and top + 16.
            p.fillCircle(x + 8 + (d % 3) * 16, top + 7 + (d / 3) * 9, 3, dot);
        }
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
    Props::pointingHand(p, 125, 180);
}

void drawRoom3(Painter& p) {
    // Six steps of 50 take 300, so starting 150 left of COUNT_X centres the staircase over the
    // keys.
    drawStaircase(p, COUNT_X - 150, 200);
    Props::rug(p, 150, 418);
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
    // Room 2 has an empty control list, and room 4 adds the LockMarks parts after its other lists.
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
        {4,
         RoomShell{0x6B4A45, Wall::Bricks, 0x5A4A3C, Floor::Boards},
         drawRoom4,
         level4Row().controls(),
         {},
         LockMarks::parts()},
        {5,
         RoomShell{0x3E5470, Wall::Dots, 0x9A7A52, Floor::Checks},
         drawRoom5,
         level5Row().controls(),
         {{"vogelhuptescape", 70, 241}}},
    };
    return looks;
}
