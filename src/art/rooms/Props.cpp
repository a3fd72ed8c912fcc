/*
 * Draws furniture and hint pictures directly with the Painter, working outwards from the point the
 * caller passes in. Nothing is kept between calls, so a picture depends only on its arguments and
 * on the Painter's current transform. Shapes are painted back to front, and later ones often hide
 * the ends or joints of earlier ones, so the order of the calls matters. Functions that move the
 * origin wrap the move in save and restore, which lets one prop draw another or run a caller's
 * Subject without shifting what follows.
 */
#include "art/rooms/Props.h"

#include "art/ArtKit.h"
#include "art/KeyArt.h"
#include "art/Palette.h"
#include "art/rooms/RoomShell.h"
#include "engine/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

using engine::Color;
using engine::Paint;
using engine::Painter;

void Props::window(Painter& p, double cx, double cy) {
    const double w = 120, h = 110, x = cx - w / 2, y = cy - h / 2;
    p.fillRect(x - 8, y - 8, w + 16, h + 16, Paint::solid(Palette::cream));
    ArtKit::verticalGradient(p, x, y, w, h, Color::rgb(0x7EC4EA), Color::rgb(0xD8F0F8));
    p.fillCircle(x + 28, y + 30, 12, Paint::solid(Color::rgb(0xFFE58A)));
    // The hill rises from the lower left corner to 0.8 of the height on the right, then closes
    // along the bottom edge. It must come before the cream bars, which cross over the scene and
    // split it into four panes.
    p.beginPath();
    p.moveTo(x, y + h);
    p.quadraticCurveTo(x + w * 0.5, y + h * 0.55, x + w, y + h * 0.8);
    p.lineTo(x + w, y + h);
    p.closePath();
    p.fill(Paint::solid(Color::rgb(0x6DB35A)));
    p.fillRect(cx - 3, y, 6, h, Paint::solid(Palette::cream));
    p.fillRect(x, cy - 3, w, 6, Paint::solid(Palette::cream));
    p.fillRect(x - 14, y + h + 6, w + 28, 8, Paint::solid(ArtKit::mix(Palette::cream, Palette::ink, 0.2)));
}

void Props::plant(Painter& p, double cx, double baseY) {
    ArtKit::softShadow(p, cx, baseY, 30, 6, 0.3);
    const Paint leaf = Paint::solid(Color::rgb(0x4E9A52));
    // The ellipse is centred 26 above the origin with a vertical radius of 26, so its lower end
    // lies on the pivot. Rotating by a, in radians, therefore fans the five leaves out from one
    // shared point.
    for (double a : {-0.9, -0.45, 0.0, 0.45, 0.9}) {
        p.save();
        p.translate(cx, baseY - 40);
        p.rotate(a);
        p.beginPath();
        p.ellipse(0, -26, 9, 26);
        p.fill(leaf);
        p.restore();
    }
    // The rim is at baseY - 44, 4 above the leaves' pivot, so the pot painted last covers the
    // point where they meet.
    p.beginPath();
    p.moveTo(cx - 22, baseY - 44);
    p.lineTo(cx + 22, baseY - 44);
    p.lineTo(cx + 16, baseY);
    p.lineTo(cx - 16, baseY);
    p.closePath();
    p.fill(Paint::linear(cx - 22, 0, cx + 22, 0, {{0, Color::rgb(0xB5603A)}, {1, Color::rgb(0x8A4426)}}));
}

void Props::lamp(Painter& p, double cx, double cy) {
    ArtKit::glow(p, cx, cy - 70, 70, Palette::accentGlow.withAlpha(0.35));
    // The pole runs from cy - 60 to cy + 90, while the foot below is tied to the floor line and
    // ignores cy. They meet when cy is 300: the pole ends at 390, which is FLOOR_Y - 2.
    p.fillRect(cx - 2, cy - 60, 4, 150, Paint::solid(Palette::slateDark));
    p.beginPath();
    p.ellipse(cx, RoomShell::FLOOR_Y - 2, 20, 5);
    p.fill(Paint::solid(Palette::slateDark));
    p.beginPath();
    p.moveTo(cx - 18, cy - 100);
    p.lineTo(cx + 18, cy - 100);
    p.lineTo(cx + 30, cy - 60);
    p.lineTo(cx - 30, cy - 60);
    p.closePath();
    p.fill(Paint::linear(0, cy - 100, 0, cy - 60, {{0, Palette::cream}, {1, Palette::accentGlow}}));
}

void Props::framed(Painter& p, double cx, double cy, Subject subject) {
    p.fillRect(cx - 60, cy - 50, 120, 100, Paint::solid(Color::rgb(0x6A4426)));
    ArtKit::verticalGradient(p, cx - 50, cy - 40, 100, 80, Palette::cream, Color::rgb(0xE8DCC4));
    // The origin moves to the inner corner of the frame, so a subject can use plain 0 to 100 and 0
    // to 80 coordinates. No clip is set: a subject that draws outside its box paints over the
    // frame and the wall.
    p.save();
    p.translate(cx - 50, cy - 40);
    subject(p);
    p.restore();
}

void Props::hillsPicture(Painter& p) {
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

void Props::sign(Painter& p, double cx, double cy, const std::string& text) {
    const engine::Font font{26, true};
    // The board leaves 18 on either side of the text but never gets narrower than 70. Text 100
    // wide gives a board of 136, and text 20 wide still gives 70.
    const double w = std::max(70.0, p.measureText(text, font) + 36), h = 56;
    ArtKit::raisedPanel(p, cx - w / 2, cy - h / 2, w, h, 8, Color::rgb(0xF2E3C6), Color::rgb(0xD9C39C));
    p.fillText(text, cx, cy + 1, font, Paint::solid(Color::rgb(0x4A3420)), engine::TextAlign::Center,
               engine::TextBaseline::Middle);
}

void Props::calendar(Painter& p, double cx, double cy, const std::string& day) {
    ArtKit::raisedPanel(p, cx - 40, cy - 48, 80, 96, 6, Palette::cream, Color::rgb(0xE6DCCB));
    p.fillRect(cx - 40, cy - 48, 80, 22, Paint::solid(Color::rgb(0xC0504D)));
    p.fillText(day, cx, cy + 16, engine::Font{40, true}, Paint::solid(Palette::ink),
               engine::TextAlign::Center, engine::TextBaseline::Middle);
}

void Props::clock(Painter& p, double cx, double cy) {
    // The pendulum rod starts at cy + 30, inside the case of radius 40, so the case must be
    // painted after it to hide the upper end.
    p.fillRect(cx - 4, cy + 30, 8, 70, Paint::solid(Color::rgb(0x6A4426)));
    p.fillCircle(cx, cy + 100, 12, Paint::solid(Palette::accent));
    p.fillCircle(cx, cy, 40, Paint::solid(Color::rgb(0x6A4426)));
    p.fillCircle(cx, cy, 33, Paint::solid(Palette::cream));
    p.beginPath();
    p.moveTo(cx, cy);
    p.lineTo(cx, cy - 24);
    p.moveTo(cx, cy);
    p.lineTo(cx + 16, cy + 6);
    p.stroke(Paint::solid(Palette::ink), 3);
}

void Props::shelf(Painter& p, double cx, double cy) {
    p.fillRect(cx - 100, cy + 30, 200, 10, Paint::solid(Color::rgb(0x6A4426)));
    const unsigned spines[] = {0xC0504D, 0x4F81BD, 0x9BBB59, 0xF5A03A, 0x8064A2, 0x4BACC6};
    double x = cx - 90;
    for (int i = 0; i < 6; ++i) {
        // The remainder varies the book heights without chance, so the shelf looks the same on
        // each repaint: 44, 51, 58, 49, 56, 47. Subtracting h from the board's top edge keeps the
        // lower ends level.
        const double h = 44 + (i * 7) % 16;
        p.fillRect(x, cy + 30 - h, 18, h, Paint::solid(Color::rgb(spines[i])));
        x += 22;
    }
}

void Props::rug(Painter& p, double cx, double cy) {
    p.beginPath();
    p.ellipse(cx, cy, 130, 18);
    p.fill(Paint::solid(Color::rgb(0xA0524A, 0.85)));
    p.beginPath();
    p.ellipse(cx, cy, 110, 12);
    p.stroke(Paint::solid(Color::rgb(0xF2C9A0, 0.7)), 2);
}

void Props::shirt(Painter& p, double cx, double cy, const std::string& number) {
    p.fillRect(cx - 70, cy - 62, 140, 4, Paint::solid(Palette::slateDark));
    p.beginPath();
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
    // The last curve sags between the shoulders to form the neckline and ends on the starting
    // point, which closes the outline without closePath.
    p.quadraticCurveTo(cx, cy - 44, cx - 22, cy - 58);
    p.fill(Paint::linear(cx - 60, 0, cx + 60, 0, {{0, Color::rgb(0xC0504D)}, {1, Color::rgb(0x963A38)}}));
    p.fillText(number, cx, cy + 12, engine::Font{40, true}, Paint::solid(Palette::cream),
               engine::TextAlign::Center, engine::TextBaseline::Middle);
}

void Props::dots(Painter& p, double cx, double cy) {
    ArtKit::raisedPanel(p, cx - 150, cy - 34, 300, 68, 10, Color::rgb(0xF2E3C6), Color::rgb(0xD9C39C));
    const Paint dot = Paint::solid(Color::rgb(0x4A3420));
    for (int group = 1; group <= 6; ++group) {
        // Dividing the width by 7 puts six groups at equal steps of about 43 with the same gap at
        // both ends, from cx - 107 to cx + 107.
        const double gx = cx - 150 + group * 300.0 / 7;
        for (int d = 0; d < group; ++d) {
            // Dots fill two columns 10 apart, in rows 14 apart from cy - 18 down. In group 5 the
            // last dot, d = 4, lands in the left column at cy + 10. The single dot of group 1 is
            // lowered by 14 to the middle row.
            p.fillCircle(gx + (d % 2) * 10 - 5, cy - 18 + (d / 2) * 14 + (group == 1 ? 14 : 0), 4, dot);
        }
    }
}

void Props::pointingHand(Painter& p, double cx, double wristY) {
    const ArtKit::RaisedFingers pointing = {false, true, false, false, false};
    p.save();
    p.translate(cx, wristY);
    ArtKit::hand(p, pointing);
    // The tip is asked for with the same pose and finger index that were drawn, and it is in the
    // hand's own coordinates, so the tap lines have to be drawn before the restore.
    const engine::Point tip = ArtKit::fingertip(pointing, 1);
    const Paint tap = Paint::solid(Palette::accentGlow);
    for (double a : {-0.7, 0.0, 0.7}) {
        p.beginPath();
        // The angle is measured from straight up, since y grows downwards: a = 0 gives a line from
        // 7 to 16 above the tip, and the other two lean to either side.
        p.moveTo(tip.x + 7 * std::sin(a), tip.y - 7 * std::cos(a));
        p.lineTo(tip.x + 16 * std::sin(a), tip.y - 16 * std::cos(a));
        p.stroke(tap, 3);
    }
    p.restore();
}

void Props::tile(Painter& p, double x, double y, bool lit) {
    // The glow is centred on the 20 x 26 tile and goes down first, so only its rim shows around
    // the panel.
    if (lit) {
        ArtKit::glow(p, x + 10, y + 13, 18, Palette::accent.withAlpha(0.55));
    }
    ArtKit::raisedPanel(p, x, y, 20, 26, 5, lit ? Palette::accentGlow : Palette::slate,
                        lit ? Palette::accent : Palette::slateDark);
}

void Props::pressPoster(Painter& p, double cx, double cy, int pressedTile, Subject before, Subject after) {
    constexpr double W = 176, H = 104, TILE_GAP = 24;
    ArtKit::raisedPanel(p, cx - W / 2, cy - H / 2, W, H, 8, Palette::cream, Color::rgb(0xE4D8C2));
    const double y = cy - 30;
    // Three tiles 24 apart and 20 wide make a row 68 wide. The rows therefore span cx - 80 to cx -
    // 12 and cx + 12 to cx + 80, leaving a gap of 24 for the arrow.
    for (const auto& [x, row] : {std::pair{cx - 80, before}, std::pair{cx + 12, after}}) {
        p.save();
        p.translate(x, y);
        row(p);
        p.restore();
    }
    p.save();
    // This is the middle of the pressed tile, counted from 0: tile 1 spans cx - 56 to cx - 36 and
    // the hand stands at cx - 46. The index is not checked, so it must be 0 to 2. Translating
    // before scaling keeps the wrist at this spot, and the hand is then drawn at 0, 0 because the
    // position is already applied.
    p.translate(cx - 70 + pressedTile * TILE_GAP, cy + 46);
    p.scale(0.55, 0.55);
    pointingHand(p, 0, 0);
    p.restore();
    const Paint arrow = Paint::solid(Palette::ink);
    p.beginPath();
    p.moveTo(cx - 6, y + 13);
    p.lineTo(cx + 4, y + 13);
    p.stroke(arrow, 3);
    p.beginPath();
    p.moveTo(cx + 2, y + 7);
    p.lineTo(cx + 9, y + 13);
    p.lineTo(cx + 2, y + 19);
    p.closePath();
    p.fill(arrow);
}

void Props::homeSign(Painter& p, double cx, double hookY) {
    constexpr double CORD = 16, W = 38, H = 34;
    const double top = hookY + CORD;
    const Paint cord = Paint::solid(Color::rgb(0xC9B48E));
    // The cord ends 2 below the panel's top edge, so the panel has to be painted afterwards to
    // cover them.
    p.beginPath();
    p.moveTo(cx - 10, top + 2);
    p.lineTo(cx, hookY);
    p.lineTo(cx + 10, top + 2);
    p.stroke(cord, 2);
    p.fillCircle(cx, hookY, 2.5, cord);
    ArtKit::raisedPanel(p, cx - W / 2, top, W, H, 6, Palette::cream, Color::rgb(0xE4D8C2));
    p.save();
    p.translate(cx, top + H / 2 + 1);
    KeyArt::drawHouse(p, 42);
    p.restore();
}
