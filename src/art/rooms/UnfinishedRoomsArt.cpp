/*
 * Supplies a fixed table of room looks, each pairing a shell with a small function that draws its
 * props and, in some rows, a scenery clip placed by its symbol name. The draw functions are
 * lambdas without captures, because RoomLook holds a plain function pointer, so whatever they draw
 * must be written into them.
 */
#include "art/rooms/UnfinishedRoomsArt.h"

#include "art/rooms/Props.h"

// Rooms whose puzzle is still to come, furnished as they will be: their walls, floors, props and the
// scenery living in them. A group that builds a room's puzzle takes its row over into its own file.
const std::vector<RoomLook>& UnfinishedRoomsArt::rooms() {
    using Wall = RoomShell::Wall;
    using Floor = RoomShell::Floor;
    // Static storage keeps the returned reference and the addresses of the rows valid after the
    // call. Values follow the field order of RoomLook, so a row with scenery needs an empty {}
    // first to stand for its controls.
    static const std::vector<RoomLook> looks = {
        {16, RoomShell{0x3D4A5C, Wall::Tiles, 0x8A7660, Floor::Stone},
         [](engine::Painter& p) {
             // The base height 392 equals RoomShell::FLOOR_Y, which puts the pots on the floor
             // line.
             Props::plant(p, 80, 392);
             Props::plant(p, 410, 392);
         }},
        {17,
         RoomShell{0x6A6438, Wall::Stripes, 0x8A6A3A, Floor::Boards},
         [](engine::Painter& p) { Props::window(p, 250, 180); },
         {},
         {{"vogelkijkopmovie", 250, 252}}},
        {18, RoomShell{0x5A3E4E, Wall::Plain, 0x6E5A4A, Floor::Carpet},
         [](engine::Painter& p) { Props::sign(p, 250, 160, "\u29D7"); }},
        {19,
         RoomShell{0x3E5E5E, Wall::Wainscot, 0x7A5E44, Floor::Boards},
         [](engine::Painter& p) { Props::shelf(p, 250, 150); },
         {},
         {{"staartmov", 200, 392}}},
        {20, RoomShell{0x5E6A7A, Wall::Bricks, 0x6A5A4A, Floor::Stone},
         [](engine::Painter& p) { Props::calendar(p, 250, 190, "20"); }},
        {26,
         RoomShell{0x405A70, Wall::Stripes, 0x7A6048, Floor::Boards},
         [](engine::Painter& p) {
             Props::window(p, 120, 180);
             Props::sign(p, 340, 160, "\u25CB");
         },
         {},
         {{"ooglid", 340, 260}}},
        {27, RoomShell{0x5A5040, Wall::Bricks, 0x5A5A5A, Floor::Stone},
         [](engine::Painter& p) { Props::sign(p, 250, 170, "4 x 4"); }},
        {28,
         RoomShell{0x3A4A3A, Wall::Plain, 0x6A4E3A, Floor::Boards},
         [](engine::Painter& p) { Props::lamp(p, 250, 300); },
         {},
         {{"vogelpiktmovie", 120, 426}}},
        {29, RoomShell{0x4E5E7E, Wall::Dots, 0x8A8A7A, Floor::Checks},
         [](engine::Painter& p) { Props::sign(p, 250, 170, "404"); }},
        {30,
         RoomShell{0x6A5A4A, Wall::Wainscot, 0x5A4636, Floor::Boards},
         [](engine::Painter& p) { Props::sign(p, 200, 160, "|||| |||| ||"); },
         {},
         {{"vogeleindjump", 320, 430}}},
    };
    return looks;
}
