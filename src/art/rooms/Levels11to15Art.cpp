/*
 * Builds the looks of rooms 11 to 15, pairing scenery that hints at the answer with the controls
 * that take it. Scenery and controls are positioned from the same rows, constants and wheelX, so a
 * moved control takes its panel, picture or hatch along. Room 15 has no controls in its table; its
 * garlands follow the letter positions of LevelScreenArt instead. The table in rooms() joins each
 * room's wall, floor, draw function and control list.
 */
#include "art/rooms/Levels11to15Art.h"

#include "art/ArtKit.h"
#include "art/KeyArt.h"
#include "art/KnockerArt.h"
#include "art/LetterArt.h"
#include "art/LevelScreenArt.h"
#include "art/Palette.h"
#include "art/WheelArt.h"
#include "art/rooms/KeyRow.h"
#include "art/rooms/LockMarks.h"
#include "art/rooms/Props.h"
#include "engine/Painter.h"

#include <cmath>
#include <numbers>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;
using namespace Levels11to15Art;

const KeyRow& level11Row() {
    static const KeyRow row{{{LEVEL11_KEYS[0], "knop"},
                             {LEVEL11_KEYS[1], "knop"},
                             {LEVEL11_KEYS[2], "knop"},
                             {LEVEL11_KEYS[3], "knop"}},
                            250,
                            305,
                            70,
                            1};
    return row;
}

// With a single key, keyX returns the centre whatever the gap, so the gap of 0 has no effect.
const KeyRow& level12Row() {
    static const KeyRow row{{{LEVEL12_LOCK_KEY, KeyArt::LOCK_KEY}}, 250, 285, 0, 1.25};
    return row;
}

// Room 13's wheels, each under the part of the picture that counts its number.
constexpr double WHEEL_Y = 292, WHEEL_GAP = 120, FIRST_WHEEL_X = 130;

// Gives 130, 250 and 370. The counting picture uses it as well, which keeps each group over its
// own wheel when the spacing changes.
double wheelX(std::size_t i) {
    return FIRST_WHEEL_X + static_cast<double>(i) * WHEEL_GAP;
}

std::vector<RoomLook::Control> level13Wheels() {
    std::vector<RoomLook::Control> wheels;
    for (std::size_t i = 0; i < LEVEL13_WHEELS.size(); ++i) {
        wheels.push_back({LEVEL13_WHEELS[i], WheelArt::NUMBER_WHEEL, wheelX(i), WHEEL_Y});
    }
    return wheels;
}

constexpr double KNOCKER_X = 235, KNOCKER_Y = 262;

// Room 12's hint over the padlock key: a lit letter wearing the padlock a locked letter shows.
void lockedLetterPicture(Painter& p) {
    // The order of painting matters: glow first, the tile over it, then the letter, and the
    // padlock last so that it overlaps the tile's lower right corner.
    ArtKit::glow(p, 46, 38, 40, Palette::accent.withAlpha(0.6));
    ArtKit::raisedPanel(p, 22, 10, 48, 56, 9, Color::rgb(0x3A4050), Color::rgb(0x2A2F3A));
    p.fillText("E", 46, 39, engine::Font{38, true}, Paint::solid(Palette::accentGlow),
               engine::TextAlign::Center, engine::TextBaseline::Middle);
    p.save();
    p.translate(68, 62);
    p.scale(0.9, 0.9);
    LetterArt::drawPadlock(p);
    p.restore();
}

// Room 13's picture, in three parts over the three wheels: four birds on a wire, five flowers, three
// clouds.
void drawCountingPicture(Painter& p) {
    // The picture reaches 58 past the outer wheel centres: LEFT is 72 and W is 356, so it ends at
    // 428. The brown rectangle goes down first and sticks out 10 on all sides as a frame.
    constexpr double TOP = 112, H = 104, LEFT = FIRST_WHEEL_X - 58, W = 2 * WHEEL_GAP + 116;
    p.fillRect(LEFT - 10, TOP - 10, W + 20, H + 20, Paint::solid(Color::rgb(0x6A4426)));
    ArtKit::verticalGradient(p, LEFT, TOP, W, H, Color::rgb(0x9ED2F0), Palette::cream);
    p.fillRect(LEFT, TOP + H - 26, W, 26, Paint::solid(Color::rgb(0x7DBA62)));
    p.beginPath();
    p.moveTo(LEFT, TOP + 42);
    // The wire stops at 188, so it spans only the birds' part of the sky. The birds sit at 88,
    // 116, 144 and 172, centred on the first wheel at 130.
    p.lineTo(wheelX(0) + 58, TOP + 46);
    p.stroke(Paint::solid(Palette::slateDark), 1.5);
    for (int n = 0; n < 4; ++n) {
        // Each bird has its own save and restore; otherwise the shift and the 0.56 scale would
        // build up from bird to bird.
        p.save();
        p.translate(wheelX(0) - 42 + n * 28, TOP + 44);
        p.scale(0.56, 0.56);
        ArtKit::bird(p, {0.2 * (n % 2), 0});
        p.restore();
    }
    // One colour for each flower, so the array needs at least as many entries as the loop has
    // turns.
    const unsigned petals[] = {0xE8615A, 0xF5A03A, 0xB86FD0, 0xF2D24A, 0xE8615A};
    for (int n = 0; n < 5; ++n) {
        const double fx = wheelX(1) - 44 + n * 22, fy = TOP + H - 44;
        p.beginPath();
        p.moveTo(fx, fy);
        p.lineTo(fx, TOP + H - 10);
        p.stroke(Paint::solid(Color::rgb(0x3E7A3A)), 2.5);
        for (int petal = 0; petal < 5; ++petal) {
            // Petals stand 72 degrees apart. Sine for x and minus cosine for y put the first one
            // straight above the centre.
            const double a = petal * 2 * std::numbers::pi / 5;
            p.fillCircle(fx + 6 * std::sin(a), fy - 6 * std::cos(a), 4.5,
                         Paint::solid(Color::rgb(petals[n])));
        }
        p.fillCircle(fx, fy, 3.5, Paint::solid(Color::rgb(0xFFE58A)));
    }
    const Paint cloud = Paint::solid(Color{1, 1, 1, 0.95});
    for (int n = 0; n < 3; ++n) {
        // The clouds are centred on 336, 370 and 404, with the middle one 22 lower, which keeps
        // them apart enough to count.
        const double cx = wheelX(2) - 34 + n * 34, cy = TOP + 24 + (n % 2) * 22;
        p.fillCircle(cx - 8, cy + 3, 8, cloud);
        p.fillCircle(cx + 2, cy - 3, 10, cloud);
        p.fillCircle(cx + 11, cy + 3, 7, cloud);
    }
}

// Room 14: an old wooden hatch in the wall carries the knocker, with three chalk strokes beside it.
void drawHatch(Painter& p) {
    constexpr double LEFT = KNOCKER_X - 80, RIGHT = KNOCKER_X + 100, TOP = 150;
    // The arch is a half circle as wide as the hatch: with sides at 155 and 335, R is 90, so it
    // starts at y = 240 and peaks at TOP. Going from pi to two pi passes over the top because y
    // grows downwards.
    constexpr double MID = (LEFT + RIGHT) / 2, R = (RIGHT - LEFT) / 2;
    p.beginPath();
    p.moveTo(LEFT, 388);
    p.lineTo(LEFT, TOP + R);
    p.arc(MID, TOP + R, R, std::numbers::pi, 2 * std::numbers::pi);
    p.lineTo(RIGHT, 388);
    p.closePath();
    p.fill(Paint::linear(LEFT, 0, RIGHT, 0, {{0, Color::rgb(0x8A5A34)}, {1, Color::rgb(0x5E3A20)}}));
    const Paint seam = Paint::solid(Color{0, 0, 0, 0.25});
    for (double x = LEFT + 30; x < RIGHT; x += 30) {
        // A seam starts 4 below the arch, whose height at x follows from the circle: at x = 185
        // the root is about 67, so the seam begins near 177. The loop stays between the two sides,
        // so the root never gets a negative number.
        const double top = TOP + R - std::sqrt(R * R - (x - MID) * (x - MID)) + 4;
        p.fillRect(x, top, 2, 388 - top, seam);
    }
    const Paint chalk = Paint::solid(Palette::cream.withAlpha(0.9));
    for (int mark = 0; mark < 3; ++mark) {
        // The strokes start at 289, 303 and 317, right of the knocker and still inside the hatch's
        // edge at 335.
        const double x = KNOCKER_X + 54 + mark * 14;
        p.beginPath();
        p.moveTo(x, KNOCKER_Y - 26);
        p.lineTo(x + 3, KNOCKER_Y + 26);
        p.stroke(chalk, 5);
    }
}

// Room 15: garlands join each letter to the letters beside it, and a picture shows a press on the
// middle of three tiles turning all three.
void drawGarlands(Painter& p) {
    const double y = LevelScreenArt::LETTER_Y + LetterArt::HEIGHT / 2 + 2;
    const Paint string = Paint::solid(Palette::accentGlow.withAlpha(0.85));
    // Makes one garland fewer than there are letters. Comparing i + 1 avoids subtracting from an
    // unsigned size.
    for (std::size_t i = 0; i + 1 < LevelScreenArt::LETTERS.size(); ++i) {
        const double x0 = LevelScreenArt::letterX(i), x1 = LevelScreenArt::letterX(i + 1);
        p.beginPath();
        p.moveTo(x0, y);
        p.quadraticCurveTo((x0 + x1) / 2, y + 26, x1, y);
        p.stroke(string, 3);
        // A quadratic curve passes its middle at half the depth of its control point, so a control
        // 26 down puts the bead on the string at 13.
        p.fillCircle((x0 + x1) / 2, y + 13, 4, Paint::solid(Palette::accent));
    }
}

// Three letter tiles in a row from the origin, all dark or all lit.
void tileRow(Painter& p, bool lit) {
    for (int tile = 0; tile < 3; ++tile) {
        Props::tile(p, tile * 24, 0, lit);
    }
}

void drawRoom11(Painter& p) {
    Props::shirt(p, 250, 190, "11");
    Props::plant(p, 60, 392);
    level11Row().drawPanel(p);
}

void drawRoom12(Painter& p) {
    Props::pointingHand(p, 100, 205);
    Props::framed(p, 250, 176, lockedLetterPicture);
    level12Row().drawPanel(p);
}

void drawRoom13(Painter& p) {
    drawCountingPicture(p);
    Props::rug(p, 250, 415);
}

void drawRoom14(Painter& p) {
    drawHatch(p);
}

void drawRoom15(Painter& p) {
    drawGarlands(p);
    Props::window(p, 115, 210);
    // A press on the middle of three dark tiles lights all three.
    Props::pressPoster(
        p, 330, 215, 1, [](Painter& p) { tileRow(p, false); }, [](Painter& p) { tileRow(p, true); });
}
} // namespace

const std::vector<RoomLook>& Levels11to15Art::rooms() {
    using Wall = RoomShell::Wall;
    using Floor = RoomShell::Floor;
    // Room 14 places the knocker with the constants that shape its hatch, and room 12 adds the
    // LockMarks parts after its other lists.
    static const std::vector<RoomLook> looks = {
        {11,
         RoomShell{0x3A5A3A, Wall::Stripes, 0x7C8A5A, Floor::Carpet},
         drawRoom11,
         level11Row().controls(),
         {{"vogelkijkopmovie", 420, 426}}},
        {12,
         RoomShell{0x5E4A3A, Wall::Bricks, 0x6A6A6A, Floor::Stone},
         drawRoom12,
         level12Row().controls(),
         {{"ooglid", 90, 340}},
         LockMarks::parts()},
        {13, RoomShell{0x4A6A78, Wall::Plain, 0x947050, Floor::Boards}, drawRoom13, level13Wheels()},
        {14,
         RoomShell{0x6A5040, Wall::Wainscot, 0x5E4632, Floor::Boards},
         drawRoom14,
         {{LEVEL14_KNOCKER, KnockerArt::KNOCKER, KNOCKER_X, KNOCKER_Y}},
         {{"vogeleindjump", 100, 430}}},
        {15,
         RoomShell{0x50486A, Wall::Dots, 0x7A6A8A, Floor::Checks},
         drawRoom15,
         {},
         {{"vogelhuptescape", 60, 282}}},
    };
    return looks;
}
