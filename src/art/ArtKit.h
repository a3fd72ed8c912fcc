#pragma once

#include "engine/Geometry.h"
#include "engine/Painter.h"

#include <array>
#include <string>

// Drawing helpers shared by every symbol.
namespace ArtKit {
// A soft shadow: concentric translucent ellipses that fade outwards.
void softShadow(engine::Painter& p, double cx, double cy, double rx, double ry, double strength = 0.3);
// A vertical gradient over a rectangle.
void verticalGradient(engine::Painter& p, double x, double y, double w, double h, engine::Color top,
                      engine::Color bottom);
// A round glow fading from the colour to transparent.
void glow(engine::Painter& p, double cx, double cy, double radius, engine::Color colour);

// The colour a fraction t of the way from a to b.
engine::Color mix(engine::Color a, engine::Color b, double t);
// Slow at both ends, for motion that starts and settles.
double easeInOut(double t);
// A rounded slab lit from above, with a soft drop shadow under it.
void raisedPanel(engine::Painter& p, double x, double y, double w, double h, double radius, engine::Color top,
                 engine::Color bottom);
// Centred text with a faint shadow below it.
void caption(engine::Painter& p, const std::string& text, double cx, double baselineY, double size,
             engine::Color colour, bool bold = true);

// A small round bird at the origin, facing right, about 40 units long, feet at y 0.
struct BirdPose {
    double headLift = 0; // -1 head down (pecking) .. 1 looking up
    double wings = 0;    // 0 folded .. 1 raised
    engine::Color body = engine::Color::rgb(0x5B8DB8);
    engine::Color breast = engine::Color::rgb(0xF2C9A0);
};
void bird(engine::Painter& p, const BirdPose& pose);

// A raised hand at the origin, palm towards us, wrist at y 0, about 75 units tall. raised[0] is the
// thumb, [1] the index .. [4] the little finger; a finger not raised is folded down.
using RaisedFingers = std::array<bool, 5>;
void hand(engine::Painter& p, const RaisedFingers& raised);
// Where the tip of a finger (1 index .. 4 little) of that hand is, relative to its wrist.
engine::Point fingertip(const RaisedFingers& raised, std::size_t finger);
} // namespace ArtKit
