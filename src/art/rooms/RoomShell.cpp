/*
 * Paints a room's backdrop from two base colours, deriving the shades for patterns and seams by
 * mixing in cream or ink, so a new colour needs no extra palette entries. The wall comes first,
 * then its pattern, then the floor, because some patterns run past the floor line and rely on the
 * floor to cover them.
 */
#include "art/rooms/RoomShell.h"

#include "art/ArtKit.h"
#include "art/Palette.h"
#include "engine/Painter.h"

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;
using Wall = RoomShell::Wall;
using Floor = RoomShell::Floor;

constexpr double W = RoomShell::WIDTH, FLOOR_Y = RoomShell::FLOOR_Y;

void drawWallPattern(Painter& p, Wall pattern, Color wall) {
    const Paint light = Paint::solid(ArtKit::mix(wall, Palette::cream, 0.08));
    const Paint dark = Paint::solid(ArtKit::mix(wall, Palette::ink, 0.18));
    switch (pattern) {
    case Wall::Stripes:
        for (double x = 0; x < W; x += 48) {
            p.fillRect(x, 0, 20, FLOOR_Y, light);
        }
        break;
    case Wall::Wainscot:
        p.fillRect(0, 300, W, FLOOR_Y - 300, dark);
        // The light rail overlaps the top edge of the dark panelling at 300, so it is painted
        // after it.
        p.fillRect(0, 296, W, 6, light);
        for (double x = 20; x < W; x += 70) {
            p.beginPath();
            p.roundedRect(x, 314, 50, 66, 4);
            p.stroke(light, 2);
        }
        break;
    case Wall::Bricks:
        for (int row = 0; row * 24.0 < FLOOR_Y; ++row) {
            // Odd rows shift by 30, half a brick, to stagger the joints. The last row starts at
            // 384 and its joints reach 408, below the floor line at 392, where the floor later
            // hides them.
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
                // Whole steps of 36 give the row number, and odd rows move half a step right: y =
                // 20 gives row 0, y = 56 gives row 1.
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
    case Wall::Plain:
        break;
    }
}
} // namespace

void RoomShell::drawFloor(Painter& p, Floor kind, Color floor) {
    ArtKit::verticalGradient(p, 0, FLOOR_Y, W, BOTTOM - FLOOR_Y, ArtKit::mix(floor, Palette::ink, 0.25),
                             floor);
    const Paint seam = Paint::solid(ArtKit::mix(floor, Palette::ink, 0.35));
    switch (kind) {
    case Floor::Boards:
        for (double y = FLOOR_Y + 12; y < BOTTOM; y += 16) {
            p.fillRect(0, y, W, 1.5, seam);
        }
        break;
    case Floor::Checks:
        for (double x = 0; x < W; x += 40) {
            for (double y = FLOOR_Y; y < BOTTOM; y += 24) {
                // Subtracting FLOOR_Y makes rows count from 0. Cells whose column and row add up
                // to an even number are darkened, so column 1 in row 1 is and column 1 in row 0 is
                // not.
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
    // The skirting spans 386 to 394 and is painted last, so it covers the join between wall and
    // floor.
    p.fillRect(0, FLOOR_Y - 6, W, 8, Paint::solid(ArtKit::mix(floor, Palette::ink, 0.5)));
}

void RoomShell::draw(Painter& p) const {
    const Color wallColour = Color::rgb(wall);
    ArtKit::verticalGradient(p, 0, 0, W, FLOOR_Y, ArtKit::mix(wallColour, Palette::ink, 0.3), wallColour);
    drawWallPattern(p, pattern, wallColour);
    drawFloor(p, floorKind, Color::rgb(floor));
}
