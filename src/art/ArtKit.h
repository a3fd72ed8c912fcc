#pragma once

#include "engine/Painter.h"

// Drawing helpers shared by every symbol.
namespace ArtKit {
// A soft shadow: concentric translucent ellipses that fade outwards.
void softShadow(engine::Painter& p, double cx, double cy, double rx, double ry, double strength = 0.3);
// A vertical gradient over a rectangle.
void verticalGradient(engine::Painter& p, double x, double y, double w, double h, engine::Color top,
                      engine::Color bottom);
// A round glow fading from the colour to transparent.
void glow(engine::Painter& p, double cx, double cy, double radius, engine::Color colour);
} // namespace ArtKit
