/*
 * Draws a door that swings open onto a bright landscape and defines the timeline that plays it.
 * The frame number gives an openness from 0 to 1, and the leaf, the view behind it and the light
 * on the floor all follow from that one value. The timeline stops closed on the first frame and
 * open on the last, with a creak on the way.
 */
#include "art/DoorArt.h"

#include "art/ArtKit.h"
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <cmath>
#include <numbers>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;

constexpr double W = DoorArt::WIDTH, H = DoorArt::HEIGHT;
const Color wood = Color::rgb(0x8A5A32);
const Color woodDark = Color::rgb(0x5C3A1E);

// The world outside: sky, sun and a green hill, seen through the doorway.
void drawOutside(Painter& p) {
    ArtKit::verticalGradient(p, 0, 0, W, H, Color::rgb(0x8FD3F4), Color::rgb(0xFFF1C9));
    ArtKit::glow(p, 30, 60, 40, Color::rgb(0xFFF6B0, 0.9));
    p.beginPath();
    p.moveTo(0, H * 0.72);
    p.quadraticCurveTo(W * 0.5, H * 0.58, W, H * 0.7);
    p.lineTo(W, H);
    p.lineTo(0, H);
    p.closePath();
    p.fill(Paint::linear(0, H * 0.6, 0, H, {{0, Color::rgb(0x8BCB6A)}, {1, Color::rgb(0x4E9A45)}}));
}

void drawFrame(Painter& p) {
    const Paint post = Paint::linear(-10, 0, W + 10, 0, {{0, woodDark}, {0.5, wood}, {1, woodDark}});
    p.fillRect(-10, -12, 10, H + 12, post);
    p.fillRect(W, -12, 10, H + 12, post);
    p.fillRect(-10, -12, W + 20, 12, post);
    p.fillRect(-14, -18, W + 28, 8, Paint::solid(woodDark));
}

// The leaf hinges on the right post; as it swings in, its free edge comes closer and looks taller.
void drawLeaf(Painter& p, double open) {
    // The swing ends at about 85 degrees, short of a right angle, so the open leaf keeps a sliver
    // about 9 units wide. Half open, the free edge is at x 26 and reaches from about -6 to 271;
    // closed, the leaf fills the 100 by 260 box exactly.
    const double angle = open * std::numbers::pi * 0.47;
    const double edgeX = W - W * std::cos(angle);
    const double grow = 26 * std::sin(angle);
    p.beginPath();
    p.moveTo(W, 0);
    p.lineTo(edgeX, -grow * 0.35);
    p.lineTo(edgeX, H + grow * 0.65);
    p.lineTo(W, H);
    p.closePath();
    const Color face = ArtKit::mix(wood, woodDark, open * 0.6);
    p.fill(Paint::linear(edgeX, 0, W, 0, {{0, ArtKit::mix(face, Palette::cream, 0.12)}, {1, face}}));
    const double leafW = W - edgeX;
    // Nearly edge-on, the leaf is too narrow for panels and knob; this holds for the fully open
    // door too.
    if (leafW < 12) {
        return;
    }
    const Paint panel = Paint::solid(Color{0, 0, 0, 0.16});
    for (double top : {0.08, 0.55}) {
        p.beginPath();
        p.moveTo(edgeX + leafW * 0.15, H * top - grow * 0.3 * (1 - 0.15));
        p.lineTo(W - leafW * 0.15, H * top);
        p.lineTo(W - leafW * 0.15, H * (top + 0.36));
        p.lineTo(edgeX + leafW * 0.15, H * (top + 0.36) + grow * 0.5);
        p.closePath();
        p.fill(panel);
    }
    const double knobX = edgeX + leafW * 0.14;
    // The knob shrinks with the visible width, from radius 5 when closed towards 3.
    p.fillCircle(knobX, H * 0.52 + grow * 0.2, 5 * (0.6 + 0.4 * leafW / W),
                 Paint::solid(Palette::accentGlow));
}

void drawDoor(Painter& p, const engine::Clip& clip) {
    const double open = DoorArt::openness(clip.currentFrame());
    // The closed leaf covers the whole doorway, so the landscape is painted only once a gap can
    // show it.
    if (open > 0) {
        drawOutside(p);
    } else {
        p.fillRect(0, 0, W, H, Paint::solid(woodDark));
    }
    // The posts go over the landscape, since the sun's glow reaches 10 units past the left edge;
    // the leaf then goes over both.
    drawFrame(p);
    drawLeaf(p, open);
    if (open > 0) {
        p.save();
        p.translate(W * 0.4, H + 6);
        // Flattens the round glow into a pool of light on the floor, which widens as the door
        // opens: 180 by about 22 when fully open.
        p.scale(1, 0.12);
        ArtKit::glow(p, 0, 0, 90 * open, Color::rgb(0xFFF1C9, 0.5));
        p.restore();
    }
}
} // namespace

double DoorArt::openness(int frame) {
    // Frame 33 is exactly half open. On the creak frame, 17, a quarter of the way gives an
    // openness of about 0.16.
    return ArtKit::easeInOut(double(frame - 1) / (FRAMES - 1));
}

void DoorArt::define(engine::SymbolLibrary& library) {
    engine::Symbol door;
    door.name = "deur";
    door.totalFrames = FRAMES;
    SymbolKit::stopOn(door, 1);
    SymbolKit::appendScript(door, CREAK_FRAME,
                            [](engine::Clip& clip) { SymbolKit::playSound(clip, "sound_deur"); });
    SymbolKit::stopOn(door, FRAMES);
    door.draw = drawDoor;
    library.define(std::move(door));
}
