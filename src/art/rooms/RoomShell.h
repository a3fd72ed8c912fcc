#pragma once

namespace engine {
class Painter;
struct Color;
} // namespace engine

// The walls and floor every room stands in: a wall colour and pattern above the skirting, a floor
// colour and kind below it.
struct RoomShell {
    enum class Wall { Plain, Stripes, Wainscot, Bricks, Dots, Tiles };
    enum class Floor { Boards, Checks, Carpet, Stone };

    static constexpr double WIDTH = 600, FLOOR_Y = 392, BOTTOM = 480;

    unsigned wall;
    Wall pattern;
    unsigned floor;
    Floor floorKind;

    void draw(engine::Painter& p) const;
    static void drawFloor(engine::Painter& p, Floor kind, engine::Color floor);
};
