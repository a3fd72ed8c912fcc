#include "art/HoldButtonArt.h"

#include "art/ArtKit.h"
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;

constexpr double HALF = HoldButtonArt::SIZE / 2;
constexpr double BEZEL_R = 46, CAP_R = 36;
// How far the released cap stands out of its ring; held, it sits flush.
constexpr double TRAVEL = 9;

void drawPlate(Painter& p) {
    ArtKit::raisedPanel(p, -HALF, -HALF, 2 * HALF, 2 * HALF, 18, Color::rgb(0x5E6672), Color::rgb(0x2E343C));
    const Paint screw = Paint::solid(Color::rgb(0x8E98A4));
    for (double x : {-HALF + 12, HALF - 12}) {
        for (double y : {-HALF + 12, HALF - 12}) {
            p.fillCircle(x, y, 3.5, screw);
        }
    }
}

// The ring the cap sits in; held, it glows with the accent.
void drawBezel(Painter& p, bool held) {
    if (held) {
        ArtKit::glow(p, 0, 0, BEZEL_R + 20, Palette::accentGlow.withAlpha(0.7));
    }
    p.fillCircle(0, 2, BEZEL_R, Paint::solid(Palette::slateDark));
    p.fillCircle(
        0, 0, BEZEL_R,
        Paint::linear(0, -BEZEL_R, 0, BEZEL_R, {{0, Color::rgb(0xC8D0D8)}, {1, Color::rgb(0x6E7884)}}));
    p.fillCircle(0, 0, BEZEL_R - 6, Paint::solid(held ? Palette::accent : Palette::ink));
}

// The dome: its skirt shows under it while it stands out, and a highlight sits near its top.
void drawCap(Painter& p, bool held) {
    const double lift = held ? 0 : TRAVEL;
    if (lift > 0) {
        p.beginPath();
        p.ellipse(0, 0, CAP_R, CAP_R * 0.92);
        p.fill(Paint::solid(Color::rgb(0x9A4E14)));
        p.fillRect(-CAP_R, -lift, 2 * CAP_R, lift, Paint::solid(Color::rgb(0x9A4E14)));
    }
    const double cy = -lift;
    const Color top = held ? Palette::accentGlow : Color::rgb(0xFFB45A);
    const Color bottom = held ? Palette::accent : Color::rgb(0xD0641C);
    p.fillCircle(0, cy, CAP_R, Paint::radial(-10, cy - 12, 4, 0, cy, CAP_R, {{0, top}, {1, bottom}}));
    p.beginPath();
    p.ellipse(-8, cy - 16, 16, 8);
    p.fill(Paint::solid(Color{1, 1, 1, held ? 0.2 : 0.35}));
}

void drawHoldButton(Painter& p, const engine::Clip& clip) {
    const bool held = clip.currentFrame() == HoldButtonArt::HELD;
    drawPlate(p);
    drawBezel(p, held);
    drawCap(p, held);
}
} // namespace

void HoldButtonArt::define(engine::SymbolLibrary& library) {
    engine::Symbol button;
    button.name = SYMBOL;
    button.totalFrames = HELD;
    SymbolKit::stopOnEveryFrame(button);
    // The whole plate takes the press, so a finger that slips a little off the cap still holds it.
    button.hitShape = engine::HitShape::rect(-HALF, -HALF, SIZE, SIZE);
    button.draw = drawHoldButton;
    library.define(std::move(button));
}
