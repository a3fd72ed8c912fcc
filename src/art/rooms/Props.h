#pragma once

#include <string>

namespace engine {
class Painter;
}

// Things that furnish the rooms, each drawn around the point it stands at. A room's art calls the ones
// it shows; a hint that only one room has is drawn in that room's own file.
class Props {
public:
    using Subject = void (*)(engine::Painter&);

    static void window(engine::Painter& p, double cx, double cy);
    // Stands on the floor: its base is at baseY.
    static void plant(engine::Painter& p, double cx, double baseY);
    static void lamp(engine::Painter& p, double cx, double cy);
    // A framed picture; the subject draws inside a 100 x 80 box at the origin.
    static void framed(engine::Painter& p, double cx, double cy, Subject subject);
    static void hillsPicture(engine::Painter& p);
    static void sign(engine::Painter& p, double cx, double cy, const std::string& text);
    static void calendar(engine::Painter& p, double cx, double cy, const std::string& day);
    static void clock(engine::Painter& p, double cx, double cy);
    static void shelf(engine::Painter& p, double cx, double cy);
    static void rug(engine::Painter& p, double cx, double cy);
    static void shirt(engine::Painter& p, double cx, double cy, const std::string& number);
    // A board with groups of one to six dots, left to right.
    static void dots(engine::Painter& p, double cx, double cy);
    // A hand pointing up, with the little lines of a tap at its fingertip: what is above it is pressed.
    static void pointingHand(engine::Painter& p, double cx, double wristY);
    // A small letter tile, lit or dark, its top left corner at x, y; 20 x 26.
    static void tile(engine::Painter& p, double x, double y, bool lit);
    // A poster of one press: a row of tiles before it, with a hand under the pressed tile, an arrow and
    // the row after it. Each row draws its three tiles (24 apart, see tile) from the origin.
    static void pressPoster(engine::Painter& p, double cx, double cy, int pressedTile, Subject before,
                            Subject after);
    // A little sign with the home key's house, hanging on a cord from hookY: it marks the home letter.
    static void homeSign(engine::Painter& p, double cx, double hookY);
};
