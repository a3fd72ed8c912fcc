#include "art/rooms/UnfinishedRoomsArt.h"

#include "art/rooms/Props.h"

// Rooms whose puzzle is still to come, furnished as they will be: their walls, floors, props and the
// scenery living in them. A group that builds a room's puzzle takes its row over into its own file.
const std::vector<RoomLook>& UnfinishedRoomsArt::rooms() {
    using Wall = RoomShell::Wall;
    using Floor = RoomShell::Floor;
    static const std::vector<RoomLook> looks = {
        {36, RoomShell{0x5A4A3A, Wall::Stripes, 0x6A6A7A, Floor::Checks},
         [](engine::Painter& p) { Props::sign(p, 120, 180, "\u2191"); }},
        {37,
         RoomShell{0x3E5A6A, Wall::Dots, 0x8A7A5A, Floor::Carpet},
         [](engine::Painter& p) { Props::dots(p, 250, 190); },
         {},
         {{"vogelhuptescape", 90, 426}}},
        {38, RoomShell{0x50505E, Wall::Tiles, 0x6A5240, Floor::Boards},
         [](engine::Painter& p) {
             Props::plant(p, 90, 392);
             Props::clock(p, 300, 180);
         }},
        {39,
         RoomShell{0x6A4A4A, Wall::Plain, 0x7A7060, Floor::Stone},
         [](engine::Painter& p) { Props::sign(p, 250, 165, "\u2302"); },
         {},
         {{"vogelpiktmovie", 380, 426}}},
        {40, RoomShell{0x2E3A4E, Wall::Wainscot, 0x8A6440, Floor::Boards},
         [](engine::Painter& p) { Props::sign(p, 240, 175, "58qLomvil"); }},
    };
    return looks;
}
