#include "art/rooms/Levels06to10Art.h"

#include "art/ArtKit.h"
#include "art/LampArt.h"
#include "art/LeafArt.h"
#include "art/PerchBirdArt.h"
#include "art/rooms/Props.h"
#include "engine/Painter.h"

namespace {
using engine::Painter;
using Wall = RoomShell::Wall;
using Floor = RoomShell::Floor;

// Room 8's leaves hang in a row under the picture of an upright leaf.
constexpr double LEAF_Y = 290, FIRST_LEAF_X = 150, LEAF_GAP = 90;

std::vector<RoomLook::Control> leaves() {
    std::vector<RoomLook::Control> row;
    for (std::size_t i = 0; i < LeafArt::LEAVES.size(); ++i) {
        row.push_back({LeafArt::LEAVES[i].instance, LeafArt::LEAVES[i].symbol,
                       FIRST_LEAF_X + static_cast<double>(i) * LEAF_GAP, LEAF_Y});
    }
    return row;
}

// Room 6: the letters answer only while the lamp under them is lit.
void drawRoom6(Painter& p) {
    Props::plant(p, 70, 392);
    Props::rug(p, 250, 415);
}

// Room 7: the bird on its ball, painted in the colour of a lit letter.
void drawRoom7(Painter& p) {
    Props::plant(p, 410, 392);
}

// Room 8: a framed leaf standing upright, drawn as the leaves are.
void uprightLeafPicture(Painter& p) {
    p.save();
    p.translate(50, 40);
    LeafArt::drawUpright(p);
    p.restore();
}

void drawRoom8(Painter& p) {
    Props::framed(p, 300, 170, uprightLeafPicture);
}

// Room 9: a sleeping cat and a sign asking for quiet.
void drawRoom9(Painter& p) {
    Props::sign(p, 330, 170, "shh\u2026");
}

// Room 10: a white dove in a blue sky, an olive branch in its beak.
void dovePicture(Painter& p) {
    ArtKit::verticalGradient(p, 0, 0, 100, 80, engine::Color::rgb(0x8FC8EC), engine::Color::rgb(0xDDF0FA));
    p.save();
    p.translate(46, 62);
    p.scale(1.6, 1.6);
    ArtKit::bird(p, {0.4, 1, engine::Color::rgb(0xF4F4F4), engine::Color::rgb(0xFFFFFF)});
    p.restore();
    const engine::Paint olive = engine::Paint::solid(engine::Color::rgb(0x5E8A2E));
    p.beginPath();
    p.moveTo(80, 27);
    p.lineTo(98, 34);
    p.stroke(olive, 2);
    for (double x : {85.0, 90.0, 95.0}) {
        p.beginPath();
        p.ellipse(x, 27 + (x - 80) * 0.39 + (x == 90.0 ? 3 : -3), 4, 2);
        p.fill(olive);
    }
}

void drawRoom10(Painter& p) {
    Props::framed(p, 250, 190, dovePicture);
}
} // namespace

const std::vector<RoomLook>& Levels06to10Art::rooms() {
    static const std::vector<RoomLook> looks = {
        {6,
         RoomShell{0x2F3D4F, Wall::Wainscot, 0x6A5440, Floor::Carpet},
         drawRoom6,
         {},
         {},
         {{LampArt::INSTANCE, "lamp", 300, 165, 1.4}}},
        {7,
         RoomShell{0x6E5F3E, Wall::Tiles, 0x4E5A64, Floor::Stone},
         drawRoom7,
         {},
         {},
         {{PerchBirdArt::BIRD_AND_BALL, PerchBirdArt::BIRD_AND_BALL, 250, 250}}},
        {8,
         RoomShell{0x44614F, Wall::Stripes, 0x8A6A48, Floor::Boards},
         drawRoom8,
         leaves(),
         {{"vogelpiktmovie", 150, 426}},
         {{PerchBirdArt::PERCH_BIRD, PerchBirdArt::PERCH_BIRD, 80, 180}}},
        {9,
         RoomShell{0x4B4560, Wall::Plain, 0x6B4E5E, Floor::Carpet},
         drawRoom9,
         {},
         {{"staartmov", 180, 392}}},
        {10, RoomShell{0x5C7088, Wall::Wainscot, 0xA08462, Floor::Boards}, drawRoom10},
    };
    return looks;
}
