/*
 * Paints the splash picture, a lit doorway with a ball and the title, and the plain gradient that
 * lies behind the screens. define() hands both to the library as symbols that carry their draw
 * functions. Coordinates are those of a 600 by 480 stage with y growing downwards. Later shapes
 * cover earlier ones, so the order of calls in drawSplash is its layering.
 */
#include "art/SplashArt.h"

#include "art/ArtKit.h"
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <numbers>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;

constexpr double W = 600, H = 480;

void drawBackdrop(Painter& p, const engine::Clip&) {
    ArtKit::verticalGradient(p, 0, 0, W, H, Palette::night, Palette::dusk);
}

// An arched doorway, ajar, with warm light spilling out.
void drawDoorway(Painter& p, double cx, double baseY) {
    // With cx 300 and baseY 270 the top lies at 100. The arch has radius w / 2 = 60 about y = 160,
    // so its crown just touches the top.
    const double w = 120, h = 170, top = baseY - h;
    ArtKit::glow(p, cx, baseY - h * 0.45, 170, Palette::accent.withAlpha(0.35));
    p.beginPath();
    p.moveTo(cx - w / 2, baseY);
    p.lineTo(cx - w / 2, top + w / 2);
    p.arc(cx, top + w / 2, w / 2, std::numbers::pi, 2 * std::numbers::pi);
    p.lineTo(cx + w / 2, baseY);
    p.closePath();
    p.fill(Paint::linear(cx, top, cx, baseY, {{0, Palette::accentGlow}, {1, Palette::accent}}));
    p.beginPath();
    p.moveTo(cx - w / 2, baseY);
    p.lineTo(cx - w / 2, top + w / 2);
    // The door leaf follows the same arch but ends at 1.45 pi, just short of the crown at 1.5 pi.
    // Its free edge runs down to baseY + 10, below the sill, so it seems to swing towards the
    // viewer and leaves the right half lit.
    p.arc(cx, top + w / 2, w / 2, std::numbers::pi, 1.45 * std::numbers::pi);
    p.lineTo(cx - 8, baseY + 10);
    p.closePath();
    p.fill(Paint::linear(cx - w / 2, top, cx, baseY, {{0, Palette::slate}, {1, Palette::slateDark}}));
    p.fillCircle(cx - 22, baseY - 70, 5, Paint::solid(Palette::accentGlow));
}

void drawLightPool(Painter& p, double cx, double y) {
    p.save();
    // Moving before scaling keeps the centre where it was asked for; only the glow is flattened,
    // from a radius of 160 to about 29 upwards and downwards.
    p.translate(cx + 20, y);
    p.scale(1, 0.18);
    ArtKit::glow(p, 0, 0, 160, Palette::accent.withAlpha(0.45));
    p.restore();
}

void drawTitle(Painter& p) {
    const engine::Font title{64, true};
    const engine::Font tagline{17, false};
    // The shadow goes first, so the gradient letters cover all but its edge.
    p.fillText("Tessamor", W / 2 + 2, 382, title, Paint::solid(Palette::shadow), engine::TextAlign::Center);
    p.fillText("Tessamor", W / 2, 380, title,
               Paint::linear(0, 330, 0, 385, {{0, Palette::cream}, {1, Palette::accentGlow}}),
               engine::TextAlign::Center);
    p.fillText("forty rooms  \u00B7  one way out", W / 2, 418, tagline,
               Paint::solid(Palette::cream.withAlpha(0.7)), engine::TextAlign::Center);
}

void drawBall(Painter& p, double cx, double cy, double r) {
    ArtKit::softShadow(p, cx, cy + r * 0.9, r * 1.1, r * 0.3, 0.35);
    p.fillCircle(cx, cy, r,
                 Paint::radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r,
                               {{0, Palette::cream}, {0.5, Palette::accentGlow}, {1, Palette::accent}}));
}

// Drawn over the controller's backdrop, which already fills the stage.
void drawSplash(Painter& p, const engine::Clip&) {
    ArtKit::glow(p, W / 2, 170, 230, Palette::dusk.withAlpha(0.8));
    p.fillRect(0, 270, W, H - 270,
               Paint::linear(0, 270, 0, H, {{0, Color::rgb(0x1A2C3C)}, {1, Palette::night}}));
    drawLightPool(p, W / 2, 276);
    drawDoorway(p, W / 2, 270);
    // Centre 256 plus radius 14 gives 270, the line where the floor begins, so the ball rests on
    // it.
    drawBall(p, W / 2 + 92, 256, 14);
    drawTitle(p);
}
} // namespace

void SplashArt::define(engine::SymbolLibrary& library) {
    engine::Symbol controller;
    controller.name = "qLOMVIL";
    controller.totalFrames = 4;
    controller.draw = drawBackdrop;
    library.define(std::move(controller));

    library.define(SymbolKit::picture("Splash", drawSplash));
}
