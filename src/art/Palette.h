#pragma once

#include "engine/Painter.h"

// The colours every room shares. One warm accent; states differ in lightness as well as hue.
namespace Palette {
inline const engine::Color accent = engine::Color::rgb(0xF5A03A);
inline const engine::Color accentGlow = engine::Color::rgb(0xFFD28A);
inline const engine::Color slate = engine::Color::rgb(0x37414F);
inline const engine::Color slateDark = engine::Color::rgb(0x232A34);
inline const engine::Color night = engine::Color::rgb(0x14202E);
inline const engine::Color dusk = engine::Color::rgb(0x24445A);
inline const engine::Color cream = engine::Color::rgb(0xFFF3DE);
inline const engine::Color ink = engine::Color::rgb(0x1B1F26);
inline const engine::Color shadow = engine::Color::rgb(0x000000, 0.28);
} // namespace Palette
