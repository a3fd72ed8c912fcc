/*
 * Paints the backdrop of a level from fixed tables and hands out the placements that stand in
 * front of it. Drawing picks one Room by level and works back to front: wall, floor, props, then
 * the plinth or key panel, so later shapes cover earlier ones. The placement lists paint nothing;
 * each entry has the level number as both its first and last frame. One table of key rows feeds
 * both the panels and the keys' placements, which keeps them aligned. Coordinates span 600 by 480
 * with y growing downward, and the end screen has a picture of its own.
 */
#include "art/RoomArt.h"

#include "art/ArtKit.h"
#include "art/KeyArt.h"
#include "art/Palette.h"
#include "engine/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;

// FLOOR_Y is the line where the wall meets the floor. Lamp feet, the plinth and the end screen's
// arch follow it, but the y values in the room table are plain numbers, so moving this line means
// revising that table too.
constexpr double W = 600, FLOOR_Y = 392, BOTTOM = 480;
constexpr double PI = std::numbers::pi;

enum class Wall { Plain, Stripes, Wainscot, Bricks, Dots, Tiles };
enum class Floor { Boards, Checks, Carpet, Stone };
// A new value needs a case in drawProp, which has no default: without one the prop would draw
// nothing.
enum class Thing {
    Window,
    Plant,
    Lamp,
    Leaf,
    Dove,
    Hills,
    Sign,
    Calendar,
    Clock,
    Shelf,
    Rug,
    Shirt,
    Dots,
    PointingHand,
    Dice,
    OpenHand
};

// Room 3 counts one to six on dice, each die right above the key it stands for.
constexpr double COUNT_X = 250, COUNT_GAP = 64;

// One object in a room: where it stands (its centre) and the text it carries, if any.
struct Prop {
    Thing thing;
    // What y marks depends on the thing: for a plant it is the bottom of the pot, for a pointing
    // hand the wrist, and for a lamp a point 90 above the lower end of its pole.
    double x, y;
    // Read for signs, calendars and shirts; the other things ignore it.
    std::string text = "";
};

// The two colours are 0xRRGGBB numbers that drawShell converts. The table fills the fields by
// position, so their order must stay as it is. Props are painted in list order, a later one over
// an earlier one.
struct Room {
    unsigned wall;
    Wall pattern;
    unsigned floor;
    Floor floorKind;
    std::vector<Prop> props;
};

// Rooms 1 to 40 in order. Props stay left of the door (x < 455) and below the letter row (y > 105).
const std::vector<Room>& rooms() {
    // The index is the level less one, and draw() reads it with at(), so the table must keep ROOMS
    // entries; with fewer, the last levels would throw. It is built on the first call and shared
    // by later ones.
    static const std::vector<Room> table = {
        {0x3F5E6B, Wall::Wainscot, 0x8A6440, Floor::Boards, {{Thing::Window, 90, 175}}},
        {0x5B4B6E,
         Wall::Stripes,
         0x6E5A48,
         Floor::Boards,
         {{Thing::Lamp, 70, 300}, {Thing::Rug, 250, 415}, {Thing::PointingHand, 125, 180}}},
        {0x4E6B4A,
         Wall::Plain,
         0x7B6B55,
         Floor::Stone,
         {{Thing::Dice, COUNT_X, 160}, {Thing::Plant, 70, 392}}},
        {0x6B4A45, Wall::Bricks, 0x5A4A3C, Floor::Boards, {{Thing::Shelf, 250, 160}}},
        {0x3E5470,
         Wall::Dots,
         0x9A7A52,
         Floor::Checks,
         {{Thing::Window, 120, 180}, {Thing::OpenHand, 330, 180}, {Thing::Plant, 60, 392}}},
        {0x2F3D4F,
         Wall::Wainscot,
         0x6A5440,
         Floor::Carpet,
         {{Thing::Lamp, 90, 300}, {Thing::Lamp, 380, 300}}},
        {0x6E5F3E, Wall::Tiles, 0x4E5A64, Floor::Stone, {{Thing::Hills, 250, 190}}},
        {0x44614F,
         Wall::Stripes,
         0x8A6A48,
         Floor::Boards,
         {{Thing::Leaf, 250, 190}, {Thing::Plant, 400, 392}}},
        {0x4B4560, Wall::Plain, 0x6B4E5E, Floor::Carpet, {{Thing::Sign, 330, 170, "shh\u2026"}}},
        {0x5C7088, Wall::Wainscot, 0xA08462, Floor::Boards, {{Thing::Dove, 250, 190}}},
        {0x3A5A3A, Wall::Stripes, 0x7C8A5A, Floor::Carpet, {{Thing::Shirt, 250, 200, "11"}}},
        {0x5E4A3A, Wall::Bricks, 0x6A6A6A, Floor::Stone, {{Thing::Shelf, 200, 150}, {Thing::Lamp, 400, 300}}},
        {0x4A6A78, Wall::Plain, 0x947050, Floor::Boards, {{Thing::Hills, 250, 190}, {Thing::Rug, 250, 415}}},
        {0x6A5040, Wall::Wainscot, 0x5E4632, Floor::Boards, {{Thing::Sign, 300, 160, "| | |"}}},
        {0x50486A, Wall::Dots, 0x7A6A8A, Floor::Checks, {{Thing::Window, 200, 180}}},
        {0x3D4A5C, Wall::Tiles, 0x8A7660, Floor::Stone, {{Thing::Plant, 80, 392}, {Thing::Plant, 410, 392}}},
        {0x6A6438, Wall::Stripes, 0x8A6A3A, Floor::Boards, {{Thing::Window, 250, 180}}},
        {0x5A3E4E, Wall::Plain, 0x6E5A4A, Floor::Carpet, {{Thing::Sign, 250, 160, "\u29D7"}}},
        {0x3E5E5E, Wall::Wainscot, 0x7A5E44, Floor::Boards, {{Thing::Shelf, 250, 150}}},
        {0x5E6A7A, Wall::Bricks, 0x6A5A4A, Floor::Stone, {{Thing::Calendar, 250, 190, "20"}}},
        {0x4A3E5A, Wall::Stripes, 0x5A6A7A, Floor::Checks, {{Thing::Clock, 250, 190}}},
        {0x6A4E3E, Wall::Dots, 0x8A6A4A, Floor::Boards, {{Thing::Calendar, 150, 190, "22"}}},
        {0x3E6A58, Wall::Plain, 0x7A7A6A, Floor::Stone, {{Thing::Lamp, 80, 300}, {Thing::Rug, 280, 415}}},
        {0x5A5A6A, Wall::Tiles, 0x6A5A40, Floor::Boards, {{Thing::Sign, 250, 160, "NEW NEWS"}}},
        {0x6E4A5A, Wall::Wainscot, 0x8A7050, Floor::Carpet, {{Thing::Sign, 250, 170, "1\u00B79\u00B75"}}},
        {0x405A70,
         Wall::Stripes,
         0x7A6048,
         Floor::Boards,
         {{Thing::Window, 120, 180}, {Thing::Sign, 340, 160, "\u25CB"}}},
        {0x5A5040, Wall::Bricks, 0x5A5A5A, Floor::Stone, {{Thing::Sign, 250, 170, "4 x 4"}}},
        {0x3A4A3A, Wall::Plain, 0x6A4E3A, Floor::Boards, {{Thing::Lamp, 250, 300}}},
        {0x4E5E7E, Wall::Dots, 0x8A8A7A, Floor::Checks, {{Thing::Sign, 250, 170, "404"}}},
        {0x6A5A4A, Wall::Wainscot, 0x5A4636, Floor::Boards, {{Thing::Sign, 200, 160, "|||| |||| ||"}}},
        {0x3E4E6A, Wall::Tiles, 0x7A6A5A, Floor::Stone, {{Thing::Window, 250, 180}}},
        {0x5A3A3A, Wall::Stripes, 0x8A7060, Floor::Carpet, {{Thing::Dots, 250, 190}}},
        {0x3A5A50, Wall::Plain, 0x7A5A40, Floor::Boards, {{Thing::Shelf, 250, 150}, {Thing::Plant, 70, 392}}},
        {0x6A6A50, Wall::Bricks, 0x5E5044, Floor::Stone, {{Thing::Sign, 250, 165, "\u2302"}}},
        {0x4A4A6A,
         Wall::Wainscot,
         0x8A6A50,
         Floor::Boards,
         {{Thing::Sign, 240, 165, "1 2 3 4 5 6 7 8 9 10"}}},
        {0x5A4A3A, Wall::Stripes, 0x6A6A7A, Floor::Checks, {{Thing::Sign, 120, 180, "\u2191"}}},
        {0x3E5A6A, Wall::Dots, 0x8A7A5A, Floor::Carpet, {{Thing::Dots, 250, 190}}},
        {0x50505E, Wall::Tiles, 0x6A5240, Floor::Boards, {{Thing::Plant, 90, 392}, {Thing::Clock, 300, 180}}},
        {0x6A4A4A, Wall::Plain, 0x7A7060, Floor::Stone, {{Thing::Sign, 250, 165, "\u2302"}}},
        {0x2E3A4E, Wall::Wainscot, 0x8A6440, Floor::Boards, {{Thing::Sign, 240, 175, "58qLomvil"}}},
    };
    return table;
}

// --- walls and floors

void drawWallPattern(Painter& p, Wall pattern, Color wall) {
    // Both shades are mixed from the wall's own colour, so a pattern stays faint on whatever
    // colour the table gives.
    const Paint light = Paint::solid(ArtKit::mix(wall, Palette::cream, 0.08));
    const Paint dark = Paint::solid(ArtKit::mix(wall, Palette::ink, 0.18));
    switch (pattern) {
    case Wall::Stripes:
        // Thirteen stripes, the last one from 576 to 596.
        for (double x = 0; x < W; x += 48) {
            p.fillRect(x, 0, 20, FLOOR_Y, light);
        }
        break;
    case Wall::Wainscot:
        // The lower wall is darkened first, then topped by a light rail from 296 to 302 that hides
        // the edge at 300. The panels step by 70 from x = 20, so the ninth, at 580, runs past the
        // right edge.
        p.fillRect(0, 300, W, FLOOR_Y - 300, dark);
        p.fillRect(0, 296, W, 6, light);
        for (double x = 20; x < W; x += 70) {
            p.beginPath();
            p.roundedRect(x, 314, 50, 66, 4);
            p.stroke(light, 2);
        }
        break;
    case Wall::Bricks:
        // The last row starts at 16 * 24 = 384 and its upright joints reach down to 408. drawFloor
        // paints over the part below FLOOR_Y, so the wall has to be drawn before the floor.
        for (int row = 0; row * 24.0 < FLOOR_Y; ++row) {
            // Odd rows shift by 30, half of a brick's length of 60, which staggers the upright
            // joints.
            const double y = row * 24.0, shift = row % 2 == 0 ? 0 : 30;
            p.fillRect(0, y, W, 2, dark);
            for (double x = shift; x < W; x += 60) {
                p.fillRect(x, y, 2, 24, dark);
            }
        }
        break;
    case Wall::Dots:
        for (double y = 20; y < FLOOR_Y; y += 36) {
            for (double x = 18; x < W; x += 36) {
                // The integer division numbers the rows: y = 20 gives 0, 56 gives 1, 92 gives 2.
                // Odd rows move right by 18, half the spacing, so the dots interlock.
                p.fillCircle(x + (static_cast<int>(y) / 36 % 2) * 18, y, 3, light);
            }
        }
        break;
    case Wall::Tiles:
        for (double y = 0; y < FLOOR_Y; y += 40) {
            p.fillRect(0, y, W, 1.5, dark);
        }
        for (double x = 0; x < W; x += 40) {
            p.fillRect(x, 0, 1.5, FLOOR_Y, dark);
        }
        break;
    // Leaves the bare gradient that drawShell has already painted.
    case Wall::Plain:
        break;
    }
}

// Fills from the wall line to BOTTOM, darker at the back, then adds the seams of the chosen kind
// and the skirting. It must follow the wall painting, because its fill covers what hangs below the
// wall line.
void drawFloor(Painter& p, Floor kind, Color floor) {
    ArtKit::verticalGradient(p, 0, FLOOR_Y, W, BOTTOM - FLOOR_Y, ArtKit::mix(floor, Palette::ink, 0.25),
                             floor);
    const Paint seam = Paint::solid(ArtKit::mix(floor, Palette::ink, 0.35));
    switch (kind) {
    case Floor::Boards:
        // Five seams, at 404, 420, 436, 452 and 468.
        for (double y = FLOOR_Y + 12; y < BOTTOM; y += 16) {
            p.fillRect(0, y, W, 1.5, seam);
        }
        break;
    case Floor::Checks:
        for (double x = 0; x < W; x += 40) {
            for (double y = FLOOR_Y; y < BOTTOM; y += 24) {
                // A tile is dark when its column and row numbers add up to an even number. The
                // first tile is 0 + 0, so dark; its right neighbour is 1 + 0, so it keeps the
                // gradient.
                if ((static_cast<int>(x / 40) + static_cast<int>((y - FLOOR_Y) / 24)) % 2 == 0) {
                    p.fillRect(x, y, 40, 24, seam);
                }
            }
        }
        break;
    case Floor::Stone:
        for (double x = 0; x < W; x += 75) {
            p.fillRect(x, FLOOR_Y, 1.5, BOTTOM - FLOOR_Y, seam);
        }
        p.fillRect(0, FLOOR_Y + 24, W, 1.5, seam);
        break;
    case Floor::Carpet:
        p.fillRect(0, FLOOR_Y + 6, W, 3, Paint::solid(ArtKit::mix(floor, Palette::cream, 0.2)));
        break;
    }
    // The skirting spans 386 to 394 and so covers the join at 392 from both sides. It comes last
    // to lie over the seams that begin at FLOOR_Y.
    p.fillRect(0, FLOOR_Y - 6, W, 8, Paint::solid(ArtKit::mix(floor, Palette::ink, 0.5)));
}

void drawShell(Painter& p, const Room& room) {
    const Color wall = Color::rgb(room.wall);
    // The wall is darkest at the ceiling and reaches its table colour at the floor. The pattern
    // goes on top, mixed from the plain colour.
    ArtKit::verticalGradient(p, 0, 0, W, FLOOR_Y, ArtKit::mix(wall, Palette::ink, 0.3), wall);
    drawWallPattern(p, room.pattern, wall);
    drawFloor(p, room.floorKind, Color::rgb(room.floor));
}

// --- props

void drawWindow(Painter& p, double cx, double cy) {
    // The centre is the middle of the glass. The sill's top lies 61 below it: for y = 180 that is
    // 180 - 55 + 110 + 6 = 241, the height at which scenery() puts room 5's bird.
    const double w = 120, h = 110, x = cx - w / 2, y = cy - h / 2;
    p.fillRect(x - 8, y - 8, w + 16, h + 16, Paint::solid(Palette::cream));
    ArtKit::verticalGradient(p, x, y, w, h, Color::rgb(0x7EC4EA), Color::rgb(0xD8F0F8));
    p.fillCircle(x + 28, y + 30, 12, Paint::solid(Color::rgb(0xFFE58A)));
    p.beginPath();
    p.moveTo(x, y + h);
    p.quadraticCurveTo(x + w * 0.5, y + h * 0.55, x + w, y + h * 0.8);
    p.lineTo(x + w, y + h);
    p.closePath();
    p.fill(Paint::solid(Color::rgb(0x6DB35A)));
    // The bars come after sky, sun and hill so that they cross in front of the view.
    p.fillRect(cx - 3, y, 6, h, Paint::solid(Palette::cream));
    p.fillRect(x, cy - 3, w, 6, Paint::solid(Palette::cream));
    p.fillRect(x - 14, y + h + 6, w + 28, 8, Paint::solid(ArtKit::mix(Palette::cream, Palette::ink, 0.2)));
}

// Five leaves fan out from one pivot 40 above the base. The pot's rim lies 44 above the base and
// is painted after them, which hides the point where they meet.
void drawPlant(Painter& p, double cx, double baseY) {
    ArtKit::softShadow(p, cx, baseY, 30, 6, 0.3);
    const Paint leaf = Paint::solid(Color::rgb(0x4E9A52));
    for (double a : {-0.9, -0.45, 0.0, 0.45, 0.9}) {
        p.save();
        p.translate(cx, baseY - 40);
        p.rotate(a);
        p.beginPath();
        // The centre is 26 above the pivot and the half-height is also 26, so the lower tip stays
        // on the pivot however far the leaf is turned.
        p.ellipse(0, -26, 9, 26);
        p.fill(leaf);
        p.restore();
    }
    p.beginPath();
    p.moveTo(cx - 22, baseY - 44);
    p.lineTo(cx + 22, baseY - 44);
    p.lineTo(cx + 16, baseY);
    p.lineTo(cx - 16, baseY);
    p.closePath();
    p.fill(Paint::linear(cx - 22, 0, cx + 22, 0, {{0, Color::rgb(0xB5603A)}, {1, Color::rgb(0x8A4426)}}));
}

void drawLamp(Painter& p, double cx, double cy) {
    ArtKit::glow(p, cx, cy - 70, 70, Palette::accentGlow.withAlpha(0.35));
    p.fillRect(cx - 2, cy - 60, 4, 150, Paint::solid(Palette::slateDark));
    p.beginPath();
    // The foot hangs on the floor line, not on cy. The pole ends at cy + 90, so a lamp needs y =
    // 300: the pole then ends at 390, which is also 392 - 2, the middle of the foot.
    p.ellipse(cx, FLOOR_Y - 2, 20, 5);
    p.fill(Paint::solid(Palette::slateDark));
    p.beginPath();
    p.moveTo(cx - 18, cy - 100);
    p.lineTo(cx + 18, cy - 100);
    p.lineTo(cx + 30, cy - 60);
    p.lineTo(cx - 30, cy - 60);
    p.closePath();
    p.fill(Paint::linear(0, cy - 100, 0, cy - 60, {{0, Palette::cream}, {1, Palette::accentGlow}}));
}

// A framed picture; the subject draws inside a 100 x 80 box at the origin.
template <typename Subject> void drawFramed(Painter& p, double cx, double cy, Subject subject) {
    // The frame is 20 wider and higher than the picture, which leaves a border of 10 all round.
    p.fillRect(cx - 60, cy - 50, 120, 100, Paint::solid(Color::rgb(0x6A4426)));
    ArtKit::verticalGradient(p, cx - 50, cy - 40, 100, 80, Palette::cream, Color::rgb(0xE8DCC4));
    p.save();
    // The origin moves to the picture's top left corner. Nothing clips the subject, so its own
    // coordinates must keep it within 100 x 80. The restore afterwards keeps the shift from
    // reaching the next prop.
    p.translate(cx - 50, cy - 40);
    subject(p);
    p.restore();
}

void leafSubject(Painter& p) {
    p.beginPath();
    p.moveTo(50, 8);
    p.quadraticCurveTo(78, 40, 50, 70);
    p.quadraticCurveTo(22, 40, 50, 8);
    p.fill(Paint::solid(Color::rgb(0x5AA04E)));
    p.beginPath();
    // The vein runs on to y = 76, past the leaf's lower tip at 70, and so forms a short stalk.
    p.moveTo(50, 14);
    p.lineTo(50, 76);
    p.stroke(Paint::solid(Color::rgb(0x356B30)), 2);
}

void doveSubject(Painter& p) {
    p.beginPath();
    p.moveTo(30, 42);
    p.lineTo(78, 40);
    p.stroke(Paint::solid(Color::rgb(0x6A8A3A)), 2);
    for (double lx : {62.0, 70.0}) {
        p.beginPath();
        p.ellipse(lx, 45, 4, 2);
        p.fill(Paint::solid(Color::rgb(0x6A8A3A)));
    }
    p.save();
    // The bird is painted last and covers the part of the twig behind it.
    p.translate(44, 44);
    ArtKit::bird(p, {0.3, 0.8, Color::rgb(0xF4F4F4), Color::rgb(0xFFFFFF)});
    p.restore();
}

void hillsSubject(Painter& p) {
    // Fills the whole picture, so the cream ground laid by drawFramed does not show here.
    ArtKit::verticalGradient(p, 0, 0, 100, 80, Color::rgb(0x9ED2F0), Palette::cream);
    p.beginPath();
    p.moveTo(0, 60);
    p.quadraticCurveTo(30, 30, 60, 58);
    p.quadraticCurveTo(80, 44, 100, 56);
    p.lineTo(100, 80);
    p.lineTo(0, 80);
    p.closePath();
    p.fill(Paint::solid(Color::rgb(0x6DAA5A)));
    p.fillCircle(78, 20, 9, Paint::solid(Color::rgb(0xFFD34A)));
}

void drawSign(Painter& p, double cx, double cy, const std::string& text) {
    const engine::Font font{26, true};
    // The board grows with its text, leaving 18 on either side, but is at least 70 wide: a text of
    // 100 gives 136, while one of 20 would give 56 and gets 70. Measuring needs the same font that
    // is used to paint.
    const double w = std::max(70.0, p.measureText(text, font) + 36), h = 56;
    ArtKit::raisedPanel(p, cx - w / 2, cy - h / 2, w, h, 8, Color::rgb(0xF2E3C6), Color::rgb(0xD9C39C));
    p.fillText(text, cx, cy + 1, font, Paint::solid(Color::rgb(0x4A3420)), engine::TextAlign::Center,
               engine::TextBaseline::Middle);
}

void drawCalendar(Painter& p, double cx, double cy, const std::string& day) {
    ArtKit::raisedPanel(p, cx - 40, cy - 48, 80, 96, 6, Palette::cream, Color::rgb(0xE6DCCB));
    p.fillRect(cx - 40, cy - 48, 80, 22, Paint::solid(Color::rgb(0xC0504D)));
    // The day sits 16 below the centre, because the red strip takes the top 22 of the panel.
    p.fillText(day, cx, cy + 16, engine::Font{40, true}, Paint::solid(Palette::ink),
               engine::TextAlign::Center, engine::TextBaseline::Middle);
}

void drawClock(Painter& p, double cx, double cy) {
    // The pendulum goes first. Its rod starts at cy + 30, inside the case's radius of 40, so the
    // case painted over it leaves no gap.
    p.fillRect(cx - 4, cy + 30, 8, 70, Paint::solid(Color::rgb(0x6A4426)));
    p.fillCircle(cx, cy + 100, 12, Paint::solid(Palette::accent));
    p.fillCircle(cx, cy, 40, Paint::solid(Color::rgb(0x6A4426)));
    p.fillCircle(cx, cy, 33, Paint::solid(Palette::cream));
    p.beginPath();
    p.moveTo(cx, cy);
    p.lineTo(cx, cy - 24);
    // A second moveTo back to the centre starts the other hand, so one stroke paints both.
    p.moveTo(cx, cy);
    p.lineTo(cx + 16, cy + 6);
    p.stroke(Paint::solid(Palette::ink), 3);
}

void drawShelf(Painter& p, double cx, double cy) {
    p.fillRect(cx - 100, cy + 30, 200, 10, Paint::solid(Color::rgb(0x6A4426)));
    const unsigned spines[] = {0xC0504D, 0x4F81BD, 0x9BBB59, 0xF5A03A, 0x8064A2, 0x4BACC6};
    double x = cx - 90;
    for (int i = 0; i < 6; ++i) {
        // The remainder gives uneven yet fixed book heights: 44, 51, 58, 49, 56 and 47.
        // Subtracting the height from the plank's top at cy + 30 stands each book on the plank.
        const double h = 44 + (i * 7) % 16;
        p.fillRect(x, cy + 30 - h, 18, h, Paint::solid(Color::rgb(spines[i])));
        x += 22;
    }
}

// The colours are slightly transparent, so the floor shows through a little. At the table's y =
// 415 the rug spans 397 to 433, just clear of the skirting's lower edge at 394.
void drawRug(Painter& p, double cx, double cy) {
    p.beginPath();
    p.ellipse(cx, cy, 130, 18);
    p.fill(Paint::solid(Color::rgb(0xA0524A, 0.85)));
    p.beginPath();
    p.ellipse(cx, cy, 110, 12);
    p.stroke(Paint::solid(Color::rgb(0xF2C9A0, 0.7)), 2);
}

void drawShirt(Painter& p, double cx, double cy, const std::string& number) {
    p.fillRect(cx - 70, cy - 62, 140, 4, Paint::solid(Palette::slateDark));
    p.beginPath();
    // The outline runs from the left collar down the left sleeve and side, across the hem and up
    // the right, mirrored about cx.
    p.moveTo(cx - 22, cy - 58);
    p.lineTo(cx - 60, cy - 40);
    p.lineTo(cx - 48, cy - 14);
    p.lineTo(cx - 36, cy - 20);
    p.lineTo(cx - 36, cy + 56);
    p.lineTo(cx + 36, cy + 56);
    p.lineTo(cx + 36, cy - 20);
    p.lineTo(cx + 48, cy - 14);
    p.lineTo(cx + 60, cy - 40);
    p.lineTo(cx + 22, cy - 58);
    // The neckline returns to the starting point and closes the outline. Its control point lies
    // lower than both ends, so the collar dips in the middle.
    p.quadraticCurveTo(cx, cy - 44, cx - 22, cy - 58);
    p.fill(Paint::linear(cx - 60, 0, cx + 60, 0, {{0, Color::rgb(0xC0504D)}, {1, Color::rgb(0x963A38)}}));
    p.fillText(number, cx, cy + 12, engine::Font{40, true}, Paint::solid(Palette::cream),
               engine::TextAlign::Center, engine::TextBaseline::Middle);
}

// A board with groups of one to six dots, left to right.
void drawDots(Painter& p, double cx, double cy) {
    ArtKit::raisedPanel(p, cx - 150, cy - 34, 300, 68, 10, Color::rgb(0xF2E3C6), Color::rgb(0xD9C39C));
    const Paint dot = Paint::solid(Color::rgb(0x4A3420));
    for (int group = 1; group <= 6; ++group) {
        // Dividing the board's 300 by 7 puts six group centres inside it with equal spacing, about
        // 42.9, and the same distance to either end.
        const double gx = cx - 150 + group * 300.0 / 7;
        for (int d = 0; d < group; ++d) {
            // Dots fill two columns row by row: group 5 gets two, two and one, at cy - 18, cy - 4
            // and cy + 10. A single dot is lowered by 14 so that it lies on the middle row.
            p.fillCircle(gx + (d % 2) * 10 - 5, cy - 18 + (d / 2) * 14 + (group == 1 ? 14 : 0), 4, dot);
        }
    }
}

// Room 2's hint: a hand pointing up at the letters, with the little lines of a tap at its fingertip.
void drawPointingHand(Painter& p, double cx, double wristY) {
    const ArtKit::RaisedFingers pointing = {false, true, false, false, false};
    p.save();
    p.translate(cx, wristY);
    ArtKit::hand(p, pointing);
    // The tip is found from the same finger pose that was just drawn, in the hand's own
    // coordinates, so it must be used before the translation is undone. A change of pose needs a
    // matching finger index.
    const engine::Point tip = ArtKit::fingertip(pointing, 1);
    const Paint tap = Paint::solid(Palette::accentGlow);
    for (double a : {-0.7, 0.0, 0.7}) {
        p.beginPath();
        // The angle is measured from straight up, hence sine for x and minus cosine for y. At 0.7
        // the line goes from about (4.5, -5.4) to (10.3, -12.2) relative to the tip.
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
    // The faces build on each other: 1 is the middle, 2 a diagonal pair, 3 both of these, 4 two
    // diagonals, 5 adds the middle to them and 6 adds the two sides instead. These rules hold for
    // n from 1 to 6.
    const bool corners = n > 1, otherCorners = n > 3, middle = n % 2 == 1, sides = n == 6;
    const Paint pip = Paint::solid(Palette::ink);
    // Offsets are steps of -1, 0 or 1. An outer pip ends 12 + 5 = 17 from the centre, within the
    // tile's half-size of 23.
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
    // The board is 6 * 64 + 16 = 400 wide. Centred on 250 it spans 50 to 450, which keeps it left
    // of the door at 455.
    const double w = 6 * COUNT_GAP + 16, h = 68;
    ArtKit::raisedPanel(p, cx - w / 2, cy - h / 2, w, h, 10, Color::rgb(0x7A5434), Color::rgb(0x5A3C24));
    for (int n = 1; n <= 6; ++n) {
        // Subtracting 3.5 centres six dice. The first lands at 250 - 2.5 * 64 = 90, the same x
        // that keyX gives for the first key of level 3.
        drawDie(p, cx + (n - 3.5) * COUNT_GAP, cy, n);
    }
}

// Room 5's hint: a framed picture of a hand with all five fingers raised.
void openHandSubject(Painter& p) {
    // The pale disc goes behind the hand, whose origin is set at 78, close to the picture's lower
    // edge.
    p.fillCircle(50, 44, 34, Paint::solid(Color::rgb(0xFFE3A8)));
    p.save();
    p.translate(52, 78);
    ArtKit::hand(p, {true, true, true, true, true});
    p.restore();
}

// Chooses the painter for one prop. The framed pictures share drawFramed and differ in the subject
// function they pass to it.
void drawProp(Painter& p, const Prop& prop) {
    switch (prop.thing) {
    case Thing::Window:
        return drawWindow(p, prop.x, prop.y);
    case Thing::Plant:
        return drawPlant(p, prop.x, prop.y);
    case Thing::Lamp:
        return drawLamp(p, prop.x, prop.y);
    case Thing::Leaf:
        return drawFramed(p, prop.x, prop.y, leafSubject);
    case Thing::Dove:
        return drawFramed(p, prop.x, prop.y, doveSubject);
    case Thing::Hills:
        return drawFramed(p, prop.x, prop.y, hillsSubject);
    case Thing::Sign:
        return drawSign(p, prop.x, prop.y, prop.text);
    case Thing::Calendar:
        return drawCalendar(p, prop.x, prop.y, prop.text);
    case Thing::Clock:
        return drawClock(p, prop.x, prop.y);
    case Thing::Shelf:
        return drawShelf(p, prop.x, prop.y);
    case Thing::Rug:
        return drawRug(p, prop.x, prop.y);
    case Thing::Shirt:
        return drawShirt(p, prop.x, prop.y, prop.text);
    case Thing::Dots:
        return drawDots(p, prop.x, prop.y);
    case Thing::PointingHand:
        return drawPointingHand(p, prop.x, prop.y);
    case Thing::Dice:
        return drawDice(p, prop.x, prop.y);
    case Thing::OpenHand:
        return drawFramed(p, prop.x, prop.y, openHandSubject);
    }
}

// --- the rooms' keys: a row per room, mounted on a wall panel.

struct Key {
    // The instance is the name given to the placed key, the symbol is the picture it uses. The
    // name knop1 occurs for levels 3 and 4, whose placements are on different frames.
    const char* instance;
    const char* symbol;
};

struct KeyRow {
    int level;
    std::vector<Key> keys;
    // The row is centred on cx, and gap is the distance between key centres. The scale enlarges
    // the keys but not the gap, so larger keys need a wider gap, as level 4 has.
    double cx, y, gap, scale;
};

// Rows stay below the letter row, left of the door and above the place where the success ball rests.
const std::vector<KeyRow>& keyRows() {
    // Level 3 takes its centre and gap from the constants that also space the dice; plain numbers
    // here would let keys and dice drift apart.
    static const std::vector<KeyRow> table = {
        {3,
         {{"knop1", "knop"},
          {"knop2", "knop"},
          {"knop3", "knop"},
          {"knop4", "knop"},
          {"knop5", "knop"},
          {"knop6", "knop"}},
         COUNT_X,
         255,
         COUNT_GAP,
         1},
        {4, {{"knop1", KeyArt::ARROW_KEY}, {"knop2", KeyArt::LOCK_KEY}}, 250, 282, 110, 1.25},
        // Not in the order of the answer.
        {5, {{"knopv", "knop"}, {"knope", "knop"}, {"knopf", "knop"}, {"knopi", "knop"}}, 250, 295, 70, 1},
    };
    return table;
}

double keyX(const KeyRow& row, std::size_t i) {
    // Spreads the keys evenly around cx. Four keys with a gap of 70 around 250 stand at 145, 215,
    // 285 and 355. The size becomes a double before 1 is taken off, so the sum is not done in
    // unsigned numbers.
    return row.cx + (static_cast<double>(i) - (static_cast<double>(row.keys.size()) - 1) / 2) * row.gap;
}

void drawKeyPanel(Painter& p, const KeyRow& row) {
    // The distance from a key's centre to the panel's edge: half the scaled key plus a margin that
    // does not scale.
    const double margin = 14, reach = KeyArt::KEY_SIZE * row.scale / 2 + margin;
    // The row must hold at least one key, since size() - 1 is unsigned and would wrap round for an
    // empty one.
    const double left = keyX(row, 0) - reach, right = keyX(row, row.keys.size() - 1) + reach;
    // The extra 6 lengthens the panel at the bottom only, so the keys sit slightly above its
    // middle.
    const double top = row.y - reach, h = 2 * reach + 6;
    ArtKit::raisedPanel(p, left, top, right - left, h, 10, Color::rgb(0x5E6A76), Color::rgb(0x3A444E));
    const Paint screw = Paint::solid(Color::rgb(0x8A96A2));
    for (double x : {left + 7, right - 7}) {
        for (double y : {top + 7, top + h - 7}) {
            p.fillCircle(x, y, 2.5, screw);
        }
    }
}

// Level 1: one big key on a low plinth, nothing else to do.
void drawPlinth(Painter& p) {
    // The top is 262 + 90 = 352 and the foot lies 4 below the wall line, at 396, so the plinth is
    // 44 high. Taking both positions from the key's constants keeps it under the key when that
    // moves.
    const double cx = RoomArt::BIG_KEY_X, top = RoomArt::BIG_KEY_Y + 90;
    ArtKit::softShadow(p, cx, FLOOR_Y + 4, 110, 12, 0.35);
    ArtKit::raisedPanel(p, cx - 100, top, 200, FLOOR_Y + 4 - top, 6, Color::rgb(0x6A7A86),
                        Color::rgb(0x46525C));
}

// --- the end screen: a bright open room, the way out wide open, a cup, stars and confetti.

void drawOpenSky(Painter& p) {
    ArtKit::verticalGradient(p, 0, 0, W, FLOOR_Y, Color::rgb(0xFFF4DA), Color::rgb(0xFFE2B0));
    // The opening is 300 wide and reaches from 60 down to the floor.
    const double x = 150, y = 60, w = 300, h = FLOOR_Y - y;
    p.beginPath();
    p.moveTo(x, FLOOR_Y);
    p.lineTo(x, y + w / 2);
    // The arch is a half circle of radius 150 around (300, 210). With y growing downward, going
    // from PI to 2 * PI passes over the top, from the left side to the right.
    p.arc(x + w / 2, y + w / 2, w / 2, PI, 2 * PI);
    p.lineTo(x + w, FLOOR_Y);
    p.closePath();
    p.fill(Paint::linear(0, y, 0, y + h, {{0, Color::rgb(0x7EC8F0)}, {1, Color::rgb(0xDDF3FA)}}));
    ArtKit::glow(p, 380, 130, 60, Color::rgb(0xFFF2A0, 0.9));
    p.fillCircle(380, 130, 26, Paint::solid(Color::rgb(0xFFE066)));
    p.beginPath();
    // The hill begins and ends exactly at the opening's sides, so it needs no clipping to stay
    // inside.
    p.moveTo(x, 330);
    p.quadraticCurveTo(x + 110, 270, x + w, 320);
    p.lineTo(x + w, FLOOR_Y);
    p.lineTo(x, FLOOR_Y);
    p.closePath();
    p.fill(Paint::solid(Color::rgb(0x7CC36A)));
}

void drawStar(Painter& p, double cx, double cy, double r, Color colour) {
    p.beginPath();
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, starting straight up. Even ones lie on the full radius
        // and odd ones at 0.45 of it: for r = 20 the notches are 9 from the centre.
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
    // The gradient is fixed to the cup's full width, not to each part, so stem, handles and bowl
    // share one highlight.
    const Paint gold =
        Paint::linear(cx - 50, 0, cx + 50, 0,
                      {{0, Color::rgb(0xE0952A)}, {0.4, Color::rgb(0xFFE08A)}, {1, Color::rgb(0xC47A1A)}});
    ArtKit::softShadow(p, cx, baseY, 70, 10, 0.35);
    p.fillRect(cx - 40, baseY - 22, 80, 22, Paint::solid(Color::rgb(0x6A4426)));
    // The stem ends at baseY - 20, 2 below the top of the wooden base, so no gap shows between
    // them.
    p.fillRect(cx - 8, baseY - 60, 16, 40, gold);
    // The handles are full rings. The bowl is painted afterwards and covers their inner parts.
    for (double side : {-1.0, 1.0}) {
        p.beginPath();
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
        // Position, angle and colour follow from the index alone, so the confetti looks the same
        // on each repaint. Piece 6 lies at x = 30 + 582 % 540 = 72 and y = 30 + 318 = 348.
        const double x = 30 + (i * 97) % 540, y = 30 + (i * 53) % 330;
        p.save();
        p.translate(x, y);
        p.rotate(i * 0.7);
        p.fillRect(-5, -2.5, 10, 5, Paint::solid(Color::rgb(colours[i % 5])));
        p.restore();
    }
}

// The floor follows the sky, whose doorway ends at the wall line. Stars and cup come after the
// confetti so that no scrap lies over them.
void drawEndScreen(Painter& p) {
    drawOpenSky(p);
    drawFloor(p, Floor::Boards, Color::rgb(0xC8A070));
    drawConfetti(p);
    for (int i = 0; i < 3; ++i) {
        // The stars stand at 230, 300 and 370; the middle one is larger and 8 higher.
        drawStar(p, 230 + i * 70, 62 + (i == 1 ? -8 : 0), i == 1 ? 30 : 24, Palette::accent);
    }
    // The cup stands at 330, above the spot of the more-games button at 392.
    drawCup(p, W / 2, 330);
}
} // namespace

void RoomArt::draw(Painter& p, int level) {
    if (level >= END_SCREEN) {
        drawEndScreen(p);
        return;
    }
    // The clamp keeps the index between 0 and 39, so a level below 1 shows the first room's walls
    // and props instead of making at() throw.
    const Room& room = rooms().at(static_cast<std::size_t>(std::clamp(level, 1, ROOMS) - 1));
    drawShell(p, room);
    for (const Prop& prop : room.props) {
        drawProp(p, prop);
    }
    if (level == 1) {
        drawPlinth(p);
    }
    // Paints just the panels. The keys are placements from controls() and come from the same rows.
    for (const KeyRow& row : keyRows()) {
        if (row.level == level) {
            drawKeyPanel(p, row);
        }
    }
}

std::vector<engine::Placement> RoomArt::scenery() {
    struct Life {
        int level;
        const char* symbol;
        double x, y;
    };
    // Each symbol must carry a name that SceneryArt defines, and x and y place the clip's own
    // origin. A level occurs at most once in this list.
    static const Life lives[] = {
        {1, "vogelpiktmovie", 100, 426},   {2, "ooglid", 380, 200},
        {3, "vogelkijkopmovie", 400, 426}, {5, "vogelhuptescape", 70, 241},
        {8, "vogelpiktmovie", 150, 426},   {9, "staartmov", 180, 392},
        {12, "ooglid", 90, 340},           {14, "vogeleindjump", 180, 430},
        {15, "vogelhuptescape", 140, 252}, {17, "vogelkijkopmovie", 250, 252},
        {19, "staartmov", 200, 392},       {22, "vogelpiktmovie", 330, 426},
        {24, "vogelkijkopmovie", 90, 426}, {26, "ooglid", 340, 260},
        {28, "vogelpiktmovie", 120, 426},  {30, "vogeleindjump", 320, 430},
        {31, "vogelhuptescape", 200, 252}, {33, "staartmov", 300, 392},
        {35, "ooglid", 380, 300},          {37, "vogelhuptescape", 90, 426},
        {39, "vogelpiktmovie", 380, 426},  {END_SCREEN, "vogelhuptescape", 60, 392},
    };
    std::vector<engine::Placement> placed;
    for (const Life& life : lives) {
        // Adding the level to the symbol gives a separate name per placement, such as ooglid2 and
        // ooglid12.
        placed.emplace_back(std::string(life.symbol) + std::to_string(life.level), life.symbol, life.level,
                            life.level, life.x, life.y);
    }
    return placed;
}

std::vector<engine::Placement> RoomArt::controls() {
    std::vector<engine::Placement> placed;
    for (const KeyRow& row : keyRows()) {
        for (std::size_t i = 0; i < row.keys.size(); ++i) {
            // The reference is used only until the next emplace_back, which may move the vector's
            // contents.
            engine::Placement& key = placed.emplace_back(row.keys[i].instance, row.keys[i].symbol, row.level,
                                                         row.level, keyX(row, i), row.y);
            key.scaleX = key.scaleY = row.scale;
        }
    }
    return placed;
}
