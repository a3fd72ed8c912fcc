#include "art/KnockerArt.h"

#include "art/ArtKit.h"
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;

constexpr double W = KnockerArt::WIDTH, H = KnockerArt::HEIGHT;
// The ring hangs from the boss near the top of the small plate and strikes the stud near its foot; on
// the tall plate it hangs the same way about the plate's middle.
constexpr double PIVOT_Y = -H / 2 + 24, RING_R = 24, STUD_Y = PIVOT_Y + 2 * RING_R + 4;
constexpr double RUNG_GAP = 30;

// Lifted, thrown against the plate, a little bounce, rest.
constexpr std::array<double, KnockerArt::KNOCK_FRAMES> LIFT = {0, 0.6, 1, 0, 0.25, 0.1, 0.03, 0};

const Color BRASS_LIGHT = Color::rgb(0xF2D27A), BRASS = Color::rgb(0xC8962E),
            BRASS_DARK = Color::rgb(0x7A5414);

// A dark iron plate of height h, so that the brass ring stands out against it.
void drawPlate(Painter& p, double h) {
    ArtKit::raisedPanel(p, -W / 2, -h / 2, W, h, W / 2, Color::rgb(0x4A4C56), Color::rgb(0x24252C));
    p.beginPath();
    p.roundedRect(-W / 2 + 6, -h / 2 + 6, W - 12, h - 12, W / 2 - 6);
    p.stroke(Paint::solid(BRASS.withAlpha(0.7)), 2);
}

void drawStud(Painter& p) {
    p.fillCircle(0, STUD_Y, 8, Paint::solid(BRASS_DARK));
    p.fillCircle(-1, STUD_Y - 1, 6, Paint::solid(BRASS));
}

// The ring swings out towards the player about its pivot, so seen from the front it shortens.
void drawRing(Painter& p, double lift) {
    const double squash = std::cos(lift * 1.2);
    p.save();
    p.translate(0, PIVOT_Y);
    ArtKit::softShadow(p, 0, RING_R * squash + 6 + 10 * lift, RING_R, 6, 0.25 + 0.2 * lift);
    p.scale(1, squash);
    p.beginPath();
    p.arc(0, RING_R, RING_R, 0, 2 * std::numbers::pi);
    p.stroke(Paint::linear(-RING_R, 0, RING_R, 2 * RING_R, {{0, BRASS_LIGHT}, {0.5, BRASS}, {1, BRASS_DARK}}),
             9);
    p.restore();
    p.fillCircle(0, PIVOT_Y, 9,
                 Paint::linear(-9, PIVOT_Y - 9, 9, PIVOT_Y + 9, {{0, BRASS_LIGHT}, {1, BRASS_DARK}}));
}

// The knock itself: short strokes bursting out on both sides of the stud.
void drawStrike(Painter& p) {
    const Paint line = Paint::solid(Palette::cream);
    for (double side : {-1.0, 1.0}) {
        for (double spread : {-1.0, 0.0, 1.0}) {
            p.beginPath();
            p.moveTo(side * 14, STUD_Y + spread * 5);
            p.lineTo(side * 27, STUD_Y + spread * 11);
            p.stroke(line, 3);
        }
    }
}

// The ring, its stud and the knock's burst, hung about the origin as on the small plate.
void drawRingParts(Painter& p, const engine::Clip& clip) {
    drawStud(p);
    drawRing(p, KnockerArt::liftAt(clip.currentFrame()));
    if (clip.currentFrame() == KnockerArt::STRIKE_FRAME) {
        drawStrike(p);
    }
}

void drawKnocker(Painter& p, const engine::Clip& clip) {
    drawPlate(p, H);
    drawRingParts(p, clip);
}

// Brass rungs up the tall plate, above and below the ring, like the steps of a ladder.
void drawRungs(Painter& p) {
    constexpr double HALF = KnockerArt::TALL_HEIGHT / 2;
    const Paint rung = Paint::linear(0, -3, 0, 3, {{0, BRASS_LIGHT}, {1, BRASS_DARK}});
    for (double y = -HALF + 22; y < HALF - 16; y += RUNG_GAP) {
        if (y > -H / 2 && y < H / 2) {
            continue;
        }
        p.fillRect(-W / 2 + 14, y - 3, W - 28, 6, rung);
    }
}

void drawTallKnocker(Painter& p, const engine::Clip& clip) {
    drawPlate(p, KnockerArt::TALL_HEIGHT);
    drawRungs(p);
    drawRingParts(p, clip);
}

engine::Symbol knockerSymbol(const char* name, double h, void (*draw)(Painter&, const engine::Clip&)) {
    engine::Symbol knocker;
    knocker.name = name;
    knocker.totalFrames = KnockerArt::KNOCK_FRAMES;
    SymbolKit::stopOn(knocker, 1);
    knocker.scripts[KnockerArt::KNOCK_FRAMES] = [](engine::Clip& clip) { clip.gotoAndStop(1); };
    knocker.hitShape = engine::HitShape::rect(-W / 2, -h / 2, W, h);
    knocker.draw = draw;
    return knocker;
}
} // namespace

double KnockerArt::liftAt(int frame) {
    return frame >= 1 && frame <= KNOCK_FRAMES ? LIFT[static_cast<std::size_t>(frame - 1)] : 0;
}

void KnockerArt::define(engine::SymbolLibrary& library) {
    library.define(knockerSymbol(KNOCKER, H, drawKnocker));
    library.define(knockerSymbol(TALL_KNOCKER, TALL_HEIGHT, drawTallKnocker));
}
