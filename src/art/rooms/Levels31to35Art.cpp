#include "art/rooms/Levels31to35Art.h"

#include "art/ArtKit.h"
#include "art/KeyArt.h"
#include "art/LetterArt.h"
#include "art/LevelScreenArt.h"
#include "art/Palette.h"
#include "art/WheelArt.h"
#include "art/rooms/KeyRow.h"
#include "art/rooms/Props.h"
#include "engine/Painter.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;
using namespace Levels31to35Art;

const Color CHALK = Palette::cream.withAlpha(0.92);

// A row of short lines, one for each letter of a word to find, centred on cx; the first may already
// show its letter.
void blanks(Painter& p, double cx, double y, int count, double gap, const Paint& line,
            const std::string& first = "") {
    const double left = cx - (count - 1) * gap / 2;
    for (int i = 0; i < count; ++i) {
        const double x = left + i * gap;
        p.fillRect(x - gap * 0.32, y, gap * 0.64, 3, line);
    }
    if (!first.empty()) {
        p.fillText(first, left, y - 4, engine::Font{24, true}, Paint::solid(Palette::accent),
                   engine::TextAlign::Center, engine::TextBaseline::Bottom);
    }
}

// --- Room 31: the compass keys on a brass rose, a picture of two friends looking out, five blanks.

constexpr double COMPASS_X = 140, COMPASS_Y = 282, COMPASS_REACH = 62;

std::vector<RoomLook::Control> level31Keys() {
    // n, w, e, s: up, left, right, down.
    const double dx[] = {0, -1, 1, 0}, dy[] = {-1, 0, 0, 1};
    const char faces[] = {'n', 'w', 'e', 's'};
    std::vector<RoomLook::Control> keys;
    for (std::size_t i = 0; i < LEVEL31_KEYS.size(); ++i) {
        keys.push_back({LEVEL31_KEYS[i], KeyArt::letteredKey(faces[i]), COMPASS_X + dx[i] * COMPASS_REACH,
                        COMPASS_Y + dy[i] * COMPASS_REACH});
    }
    return keys;
}

void drawCompassRose(Painter& p) {
    ArtKit::softShadow(p, COMPASS_X, COMPASS_Y + 8, 100, 96, 0.3);
    p.fillCircle(COMPASS_X, COMPASS_Y, 96,
                 Paint::radial(COMPASS_X - 30, COMPASS_Y - 30, 10, COMPASS_X, COMPASS_Y, 96,
                               {{0, Color::rgb(0xE8C878)}, {1, Color::rgb(0xA8803A)}}));
    p.beginPath();
    p.arc(COMPASS_X, COMPASS_Y, 84, 0, 2 * std::numbers::pi);
    p.stroke(Paint::solid(Color::rgb(0x7A5A24)), 2);
    // The rose's eight points, the four long ones towards the keys.
    for (int point = 0; point < 8; ++point) {
        const double a = point * std::numbers::pi / 4, reach = point % 2 == 0 ? 40 : 24;
        p.beginPath();
        p.moveTo(COMPASS_X + reach * std::sin(a), COMPASS_Y - reach * std::cos(a));
        p.lineTo(COMPASS_X + 9 * std::sin(a + std::numbers::pi / 2),
                 COMPASS_Y - 9 * std::cos(a + std::numbers::pi / 2));
        p.lineTo(COMPASS_X + 9 * std::sin(a - std::numbers::pi / 2),
                 COMPASS_Y - 9 * std::cos(a - std::numbers::pi / 2));
        p.closePath();
        p.fill(Paint::solid(point % 2 == 0 ? Color::rgb(0x5A3A14) : Color::rgb(0x8A6A34)));
    }
    p.fillCircle(COMPASS_X, COMPASS_Y, 6, Paint::solid(Palette::cream));
}

// A friend with big round eyes, looking up and to the right; feet at y 0.
void friendFigure(Painter& p, double x, Color body) {
    p.beginPath();
    p.moveTo(x - 18, 0);
    p.quadraticCurveTo(x - 18, -34, x, -36);
    p.quadraticCurveTo(x + 18, -34, x + 18, 0);
    p.closePath();
    p.fill(Paint::solid(body));
    p.fillCircle(x, -50, 16, Paint::solid(Color::rgb(0xF2C9A0)));
    for (double ex : {-6.0, 7.0}) {
        p.fillCircle(x + ex, -53, 5.5, Paint::solid(Color{1, 1, 1, 1}));
        p.fillCircle(x + ex + 2, -55, 3, Paint::solid(Palette::ink));
    }
}

// Room 31's picture: two friends, arm in arm, looking at a star: the two of them, and what they do.
void friendsPicture(Painter& p, double cx, double cy) {
    constexpr double W = 170, H = 112;
    p.fillRect(cx - W / 2 - 8, cy - H / 2 - 8, W + 16, H + 16, Paint::solid(Color::rgb(0x6A4426)));
    ArtKit::verticalGradient(p, cx - W / 2, cy - H / 2, W, H, Color::rgb(0x2C3E66), Color::rgb(0x6A7EA8));
    p.fillRect(cx - W / 2, cy + H / 2 - 18, W, 18, Paint::solid(Color::rgb(0x4E7A4A)));
    const double starX = cx + 52, starY = cy - 30;
    ArtKit::glow(p, starX, starY, 22, Palette::accentGlow.withAlpha(0.7));
    p.beginPath();
    for (int point = 0; point < 10; ++point) {
        const double a = point * std::numbers::pi / 5, r = point % 2 == 0 ? 11 : 4.5;
        const double x = starX + r * std::sin(a), y = starY - r * std::cos(a);
        if (point == 0) {
            p.moveTo(x, y);
        } else {
            p.lineTo(x, y);
        }
    }
    p.closePath();
    p.fill(Paint::solid(Palette::accentGlow));
    p.save();
    p.translate(0, cy + H / 2 - 12);
    friendFigure(p, cx - 44, Color::rgb(0xC0504D));
    friendFigure(p, cx - 6, Color::rgb(0x5B8DB8));
    p.beginPath();
    p.moveTo(cx - 32, -26);
    p.quadraticCurveTo(cx - 25, -32, cx - 18, -26);
    p.stroke(Paint::solid(Color::rgb(0xF2C9A0)), 5);
    p.restore();
}

void drawRoom31(Painter& p) {
    drawCompassRose(p);
    friendsPicture(p, 350, 190);
    blanks(p, 350, 282, 5, 30, Paint::solid(Palette::cream));
}

// --- Room 32: dice on a shelf over the wheels: a four, a two, and a throw of six and one.

constexpr double WHEEL_Y = 300, WHEEL_GAP = 120, FIRST_WHEEL_X = 130, SHELF_Y = 196;

double wheelX(std::size_t i) {
    return FIRST_WHEEL_X + static_cast<double>(i) * WHEEL_GAP;
}

std::vector<RoomLook::Control> level32Wheels() {
    std::vector<RoomLook::Control> wheels;
    for (std::size_t i = 0; i < LEVEL32_WHEELS.size(); ++i) {
        wheels.push_back({LEVEL32_WHEELS[i], WheelArt::NUMBER_WHEEL, wheelX(i), WHEEL_Y});
    }
    return wheels;
}

// A die of side s standing on the shelf, its face showing n pips.
void die(Painter& p, double cx, double s, int n) {
    const double top = SHELF_Y - s;
    ArtKit::raisedPanel(p, cx - s / 2, top, s, s, s * 0.18, Palette::cream, Color::rgb(0xE0D4BE));
    // The pip places of a die face, in thirds of the face: corners, middle, sides.
    struct Pip {
        double x, y;
    };
    static const std::vector<Pip> faces[] = {
        {},
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    };
    const Paint pip = Paint::solid(Palette::ink);
    for (const Pip& at : faces[n]) {
        p.fillCircle(cx + at.x * s * 0.27, top + s / 2 + at.y * s * 0.27, s * 0.09, pip);
    }
}

void drawDiceShelf(Painter& p) {
    const double left = wheelX(0) - 70, right = wheelX(2) + 70;
    ArtKit::softShadow(p, (left + right) / 2, SHELF_Y + 14, (right - left) / 2, 8, 0.3);
    ArtKit::raisedPanel(p, left, SHELF_Y, right - left, 14, 3, Color::rgb(0x9A6A40), Color::rgb(0x6A4426));
    for (double x : {left + 24, right - 24}) {
        p.fillRect(x - 4, SHELF_Y + 14, 8, 16, Paint::solid(Color::rgb(0x5A3A1E)));
    }
    die(p, wheelX(0), 50, 4);
    die(p, wheelX(1), 50, 2);
    die(p, wheelX(2) - 24, 44, 6);
    die(p, wheelX(2) + 24, 44, 1);
}

void drawRoom32(Painter& p) {
    drawDiceShelf(p);
    Props::plant(p, 40, 392);
}

// --- Room 33: strings tie E to C, C to P, S to A and A to the second E; a poster shows a press.

// A string from under letter a to under letter b, sagging by sag.
void tieString(Painter& p, std::size_t a, std::size_t b, double sag, Color colour) {
    const double y = LevelScreenArt::LETTER_Y + LetterArt::HEIGHT / 2 - 2;
    const double x0 = LevelScreenArt::letterX(a), x1 = LevelScreenArt::letterX(b);
    p.beginPath();
    p.moveTo(x0, y);
    p.quadraticCurveTo((x0 + x1) / 2, y + sag, x1, y);
    p.stroke(Paint::solid(colour), 3);
    for (double x : {x0, x1}) {
        p.fillCircle(x, y, 5, Paint::solid(colour));
    }
}

// The two chains of strings, told apart by lightness as well as hue.
const Color WARM_STRING = Color::rgb(0xE8703A), PALE_STRING = Color::rgb(0xB8E0F8);

void drawStrings(Painter& p) {
    tieString(p, 0, 2, 46, WARM_STRING);
    tieString(p, 2, 4, 46, WARM_STRING);
    tieString(p, 1, 3, 80, PALE_STRING);
    tieString(p, 3, 5, 80, PALE_STRING);
}

// Three tiles from the origin, the first tied to the third: before a press on the first, and after it,
// with the two tied ones lit.
void tiedTiles(Painter& p, bool lit) {
    for (int tile = 0; tile < 3; ++tile) {
        Props::tile(p, tile * 24, 0, lit && tile != 1);
    }
    p.beginPath();
    p.moveTo(10, 26);
    p.quadraticCurveTo(34, 44, 58, 26);
    p.stroke(Paint::solid(WARM_STRING), 2.5);
}

void drawRoom33(Painter& p) {
    drawStrings(p);
    Props::pressPoster(
        p, 250, 250, 0, [](Painter& p) { tiedTiles(p, false); }, [](Painter& p) { tiedTiles(p, true); });
    Props::plant(p, 70, 392);
}

// --- Room 34: arrows either side of the home key; a house sign hangs under the home letter E.

const KeyRow& level34Row() {
    static const KeyRow row{{{LEVEL34_LEFT_KEY, KeyArt::LEFT_ARROW_KEY},
                             {LEVEL34_HOME_KEY, KeyArt::HOME_KEY},
                             {LEVEL34_RIGHT_KEY, KeyArt::ARROW_KEY}},
                            250,
                            300,
                            84,
                            1.2};
    return row;
}

void drawRoom34(Painter& p) {
    Props::homeSign(p, LevelScreenArt::letterX(0), LevelScreenArt::LETTER_Y + LetterArt::HEIGHT / 2);
    Props::window(p, 250, 178);
    Props::plant(p, 60, 392);
    level34Row().drawPanel(p);
}

// --- Room 35: the numbers one to ten in chalk over ten blanks, the first filled in with its O.

const KeyRow& level35Row() {
    // Hung in the order of the alphabet: e, f, n, o, s, t.
    static const KeyRow row{{{LEVEL35_KEYS[4], "knop"},
                             {LEVEL35_KEYS[2], "knop"},
                             {LEVEL35_KEYS[5], "knop"},
                             {LEVEL35_KEYS[0], "knop"},
                             {LEVEL35_KEYS[3], "knop"},
                             {LEVEL35_KEYS[1], "knop"}},
                            245,
                            306,
                            64,
                            1};
    return row;
}

void drawNumberBoard(Painter& p, double cx, double cy) {
    constexpr double W = 384, H = 112, GAP = 36;
    p.fillRect(cx - W / 2 - 8, cy - H / 2 - 8, W + 16, H + 16, Paint::solid(Color::rgb(0x7A5230)));
    p.fillRect(cx - W / 2, cy - H / 2, W, H, Paint::solid(Color::rgb(0x2E4A3A)));
    const double left = cx - 4.5 * GAP;
    for (int n = 1; n <= 10; ++n) {
        p.fillText(std::to_string(n), left + (n - 1) * GAP, cy - 18, engine::Font{26, true},
                   Paint::solid(CHALK), engine::TextAlign::Center, engine::TextBaseline::Middle);
    }
    blanks(p, cx, cy + 32, 10, GAP, Paint::solid(CHALK), "O");
}

void drawRoom35(Painter& p) {
    drawNumberBoard(p, 245, 180);
    level35Row().drawPanel(p);
}
} // namespace

const std::vector<RoomLook>& Levels31to35Art::rooms() {
    using Wall = RoomShell::Wall;
    using Floor = RoomShell::Floor;
    static const std::vector<RoomLook> looks = {
        {31,
         RoomShell{0x3E4E6A, Wall::Tiles, 0x7A6A5A, Floor::Stone},
         drawRoom31,
         level31Keys(),
         {{"ooglid", 410, 340}}},
        {32,
         RoomShell{0x5A3A3A, Wall::Stripes, 0x8A7060, Floor::Carpet},
         drawRoom32,
         level32Wheels(),
         {{"vogelpiktmovie", 440, 426}}},
        {33,
         RoomShell{0x3A5A50, Wall::Plain, 0x7A5A40, Floor::Boards},
         drawRoom33,
         {},
         {{"staartmov", 180, 392}}},
        {34,
         RoomShell{0x6A6A50, Wall::Bricks, 0x5E5044, Floor::Stone},
         drawRoom34,
         level34Row().controls(),
         {{"vogelhuptescape", 200, 241}}},
        {35,
         RoomShell{0x4A4A6A, Wall::Wainscot, 0x8A6A50, Floor::Boards},
         drawRoom35,
         level35Row().controls(),
         {{"vogelkijkopmovie", 90, 426}}},
    };
    return looks;
}
