#include "art/rooms/Levels36to40Art.h"

#include "art/ArtKit.h"
#include "art/KeyArt.h"
#include "art/KnockerArt.h"
#include "art/LetterArt.h"
#include "art/LevelScreenArt.h"
#include "art/Palette.h"
#include "art/PerchBirdArt.h"
#include "art/rooms/KeyRow.h"
#include "art/rooms/Props.h"
#include "engine/Painter.h"

#include <cmath>
#include <numbers>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;
using namespace Levels36to40Art;

const Color CHALK = Palette::cream.withAlpha(0.9);

// An arrow from (x, y0) up to (x, y1).
void upArrow(Painter& p, double x, double y0, double y1, const Paint& paint) {
    p.beginPath();
    p.moveTo(x, y0);
    p.lineTo(x, y1 + 14);
    p.stroke(paint, 5);
    p.beginPath();
    p.moveTo(x, y1);
    p.lineTo(x - 13, y1 + 18);
    p.lineTo(x + 13, y1 + 18);
    p.closePath();
    p.fill(paint);
}

// --- Room 36: a tall knocker; four knock bursts climb the wall beside it under an upward arrow.

constexpr double KNOCKER_X = 235, KNOCKER_Y = 270;

// A knock's burst in chalk: short strokes out from a point.
void knockBurst(Painter& p, double cx, double cy) {
    for (int stroke = 0; stroke < 8; ++stroke) {
        const double a = stroke * std::numbers::pi / 4;
        p.beginPath();
        p.moveTo(cx + 6 * std::cos(a), cy + 6 * std::sin(a));
        p.lineTo(cx + 13 * std::cos(a), cy + 13 * std::sin(a));
        p.stroke(Paint::solid(CHALK), 2.5);
    }
}

void drawRoom36(Painter& p) {
    const double x = KNOCKER_X - 90;
    for (int knock = 0; knock < 4; ++knock) {
        knockBurst(p, x + (knock % 2 == 0 ? -12 : 12), 360 - knock * 58);
    }
    upArrow(p, x + 40, 370, 150, Paint::solid(Palette::accent));
    Props::plant(p, 380, 392);
}

// --- Room 37: one dot under E, two under S ... six under the second E.

void drawCountingDots(Painter& p) {
    const Paint dot = Paint::solid(Palette::accentGlow);
    const double top = LevelScreenArt::LETTER_Y + LetterArt::HEIGHT / 2 + 12;
    for (std::size_t letter = 0; letter < LevelScreenArt::LETTERS.size(); ++letter) {
        const double cx = LevelScreenArt::letterX(letter);
        const std::size_t count = letter + 1;
        for (std::size_t d = 0; d < count; ++d) {
            const double column = count == 1 ? 0 : (d % 2 == 0 ? -7.0 : 7.0);
            p.fillCircle(cx + column, top + static_cast<double>(d / 2) * 13, 4.5, dot);
        }
    }
}

void drawRoom37(Painter& p) {
    drawCountingDots(p);
    Props::pointingHand(p, 300, 270);
    Props::plant(p, 80, 392);
}

// --- Room 38: six displays in two rows of three under the letter row they are to spell.

// Wide displays, so that six fit and every bar is still a fingertip.
constexpr std::array<double, 3> DISPLAY_X = {72, 212, 352};
constexpr std::array<double, 2> DISPLAY_Y = {162, 290};

std::vector<RoomLook::Control> level38Displays() {
    std::vector<RoomLook::Control> displays;
    for (std::size_t i = 0; i < LEVEL38_DISPLAYS.size(); ++i) {
        displays.push_back(
            {LEVEL38_DISPLAYS[i], SegmentDisplayArt::WIDE_DISPLAY, DISPLAY_X[i % 3], DISPLAY_Y[i / 3]});
    }
    return displays;
}

void drawRoom38(Painter& p) {
    Props::plant(p, 60, 392);
    Props::plant(p, 420, 392);
}

// --- Room 39: arrows either side of the home key; a house sign hangs under the home letter A.

const KeyRow& level39Row() {
    static const KeyRow row{{{LEVEL39_LEFT_KEY, KeyArt::LEFT_ARROW_KEY},
                             {LEVEL39_HOME_KEY, KeyArt::HOME_KEY},
                             {LEVEL39_RIGHT_KEY, KeyArt::ARROW_KEY}},
                            250,
                            300,
                            84,
                            1.2};
    return row;
}

void drawRoom39(Painter& p) {
    Props::homeSign(p, LevelScreenArt::letterX(3), LevelScreenArt::LETTER_Y + LetterArt::HEIGHT / 2);
    Props::clock(p, 90, 180);
    level39Row().drawPanel(p);
}

// --- Room 40: the game's title on a poster, a bird perched on its frame, and the title's keys.

constexpr double POSTER_X = 235, POSTER_Y = 166, POSTER_W = 250, POSTER_H = 74;

// Two rows of four, mixed so that no row reads the title.
const KeyRow& level40Row(std::size_t row) {
    static const KeyRow rows[] = {
        {{{LEVEL40_KEYS[5], "knop"},
          {LEVEL40_KEYS[0], "knop"},
          {LEVEL40_KEYS[7], "knop"},
          {LEVEL40_KEYS[2], "knop"}},
         POSTER_X,
         252,
         66,
         1},
        {{{LEVEL40_KEYS[4], "knop"},
          {LEVEL40_KEYS[6], "knop"},
          {LEVEL40_KEYS[1], "knop"},
          {LEVEL40_KEYS[3], "knop"}},
         POSTER_X,
         320,
         66,
         1},
    };
    return rows[row];
}

std::vector<RoomLook::Control> level40Keys() {
    std::vector<RoomLook::Control> keys = level40Row(0).controls();
    const std::vector<RoomLook::Control> second = level40Row(1).controls();
    keys.insert(keys.end(), second.begin(), second.end());
    return keys;
}

void drawTitlePoster(Painter& p) {
    const double left = POSTER_X - POSTER_W / 2, top = POSTER_Y - POSTER_H / 2;
    ArtKit::softShadow(p, POSTER_X, POSTER_Y + POSTER_H / 2 + 6, POSTER_W / 2, 8, 0.3);
    p.fillRect(left - 6, top - 6, POSTER_W + 12, POSTER_H + 12, Paint::solid(Color::rgb(0x6A4426)));
    ArtKit::verticalGradient(p, left, top, POSTER_W, POSTER_H, Color::rgb(0x24304A), Color::rgb(0x3E5278));
    p.fillText("58qLomvil", POSTER_X, POSTER_Y + 2, engine::Font{38, true}, Paint::solid(Palette::accentGlow),
               engine::TextAlign::Center, engine::TextBaseline::Middle);
}

void drawRoom40(Painter& p) {
    drawTitlePoster(p);
    level40Row(0).drawPanel(p);
    level40Row(1).drawPanel(p);
}
} // namespace

const std::vector<RoomLook>& Levels36to40Art::rooms() {
    using Wall = RoomShell::Wall;
    using Floor = RoomShell::Floor;
    static const std::vector<RoomLook> looks = {
        {36,
         RoomShell{0x5A4A3A, Wall::Stripes, 0x6A6A7A, Floor::Checks},
         drawRoom36,
         {{LEVEL36_KNOCKER, KnockerArt::TALL_KNOCKER, KNOCKER_X, KNOCKER_Y}}},
        {37,
         RoomShell{0x3E5A6A, Wall::Dots, 0x8A7A5A, Floor::Carpet},
         drawRoom37,
         {},
         {{"vogelhuptescape", 90, 426}}},
        {38, RoomShell{0x50505E, Wall::Tiles, 0x6A5240, Floor::Boards}, drawRoom38, level38Displays()},
        {39,
         RoomShell{0x6A4A4A, Wall::Plain, 0x7A7060, Floor::Stone},
         drawRoom39,
         level39Row().controls(),
         {{"vogelpiktmovie", 380, 426}}},
        {40,
         RoomShell{0x2E3A4E, Wall::Wainscot, 0x8A6440, Floor::Boards},
         drawRoom40,
         level40Keys(),
         {},
         {{LEVEL40_BIRD, PerchBirdArt::POSTER_BIRD, POSTER_X + POSTER_W / 2 - 24,
           POSTER_Y - POSTER_H / 2 - 6}}},
    };
    return looks;
}
