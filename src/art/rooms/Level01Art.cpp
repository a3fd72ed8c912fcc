/*
 * Describes room 1 as a single RoomLook: its wall and floor, a function that paints the window and
 * plinth, and the one key to press.
 */
#include "art/rooms/Level01Art.h"

#include "art/ArtKit.h"
#include "art/rooms/Props.h"
#include "engine/Painter.h"

namespace {
using engine::Color;
using engine::Painter;

void drawPlinth(Painter& p) {
    // The plinth is measured from the key, so it moves along with it; its top lies at 262 + 90 =
    // 352.
    const double cx = Level01Art::BIG_KEY_X, top = Level01Art::BIG_KEY_Y + 90, floor = RoomShell::FLOOR_Y;
    ArtKit::softShadow(p, cx, floor + 4, 110, 12, 0.35);
    ArtKit::raisedPanel(p, cx - 100, top, 200, floor + 4 - top, 6, Color::rgb(0x6A7A86),
                        Color::rgb(0x46525C));
}

void drawRoom1(Painter& p) {
    Props::window(p, 380, 175);
    drawPlinth(p);
}
} // namespace

const std::vector<RoomLook>& Level01Art::rooms() {
    using Wall = RoomShell::Wall;
    using Floor = RoomShell::Floor;
    // Built on the first call and then kept, so the returned reference stays valid.
    static const std::vector<RoomLook> looks = {
        {1,
         RoomShell{0x3F5E6B, Wall::Wainscot, 0x8A6440, Floor::Boards},
         drawRoom1,
         {{BIG_KEY, "bigknop", BIG_KEY_X, BIG_KEY_Y}},
         {{"vogelpiktmovie", 100, 426}}},
    };
    return looks;
}
