#include "art/LampArt.h"

#include "art/ArtKit.h"
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;

constexpr int OFF = 1, ON = 2;

// The light fans out from the bulb up to the whole letter row, about 75 units above the lamp.
void drawBeam(Painter& p) {
    p.beginPath();
    p.moveTo(-22, -20);
    p.lineTo(-190, -80);
    p.lineTo(190, -80);
    p.lineTo(22, -20);
    p.closePath();
    p.fill(Paint::linear(0, -20, 0, -80,
                         {{0, Palette::accentGlow.withAlpha(0.55)}, {1, Palette::accentGlow.withAlpha(0)}}));
}

// Origin at the bulb; the bracket runs down to its plate on the wall.
void drawLamp(Painter& p, const engine::Clip& clip) {
    const bool lit = clip.currentFrame() == ON;
    if (lit) {
        drawBeam(p);
        ArtKit::glow(p, 0, -6, 46, Palette::accentGlow.withAlpha(0.8));
    }
    ArtKit::raisedPanel(p, -16, 34, 32, 16, 4, Color::rgb(0x8A7A66), Color::rgb(0x5E5040));
    p.fillRect(-3, 8, 6, 28, Paint::solid(Color::rgb(0x6A5A48)));
    p.fillCircle(0, -4, 12, Paint::solid(lit ? Color::rgb(0xFFF4C8) : Color::rgb(0x8E8A80)));
    p.beginPath();
    p.moveTo(-30, -18);
    p.lineTo(30, -18);
    p.lineTo(16, 10);
    p.lineTo(-16, 10);
    p.closePath();
    p.fill(Paint::linear(-30, 0, 30, 0,
                         {{0, lit ? Palette::accent : Color::rgb(0x7A6A58)},
                          {1, lit ? Color::rgb(0xC97A20) : Color::rgb(0x4E4236)}}));
}
} // namespace

void LampArt::define(engine::SymbolLibrary& library) {
    engine::Symbol lamp;
    lamp.name = "lamp";
    lamp.totalFrames = ON;
    lamp.labels = {{"off", OFF}, {"on", ON}};
    SymbolKit::stopOnEveryFrame(lamp);
    lamp.draw = drawLamp;
    library.define(std::move(lamp));
}
