/*
 * Defines four button symbols and the one-frame menu that places three of them. Each button is
 * built from a ButtonLook, which sets its drawing and its hit area alike, so the two stay the same
 * size. The menu refers to symbols by name and adds its own title row, using the level screen's
 * instance names but a wider spacing. The backdrop is painted in code beneath the placements.
 */
#include "art/MenuArt.h"

#include "art/ArtKit.h"
#include "art/LevelScreenArt.h"
#include "art/Palette.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <string>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;

constexpr double W = 600, H = 480, FLOOR_Y = 408;
constexpr double TITLE_Y = 78, TITLE_GAP = 82, TITLE_SCALE = 1.15;

struct ButtonLook {
    const char* name;
    const char* text;
    double w, h;
    bool primary;
};

// Everything is centred on the origin, so a placement's x and y are the button's middle. The text
// size follows the height: 64 high gives 26.88.
void drawButton(Painter& p, const ButtonLook& look) {
    const Color top = look.primary ? Palette::accentGlow : Color::rgb(0x5A6678);
    const Color bottom = look.primary ? Palette::accent : Palette::slate;
    ArtKit::raisedPanel(p, -look.w / 2, -look.h / 2, look.w, look.h, look.h / 2, top, bottom);
    const Color ink = look.primary ? Color::rgb(0x4A2A06) : Palette::cream;
    p.fillText(look.text, 0, 1, engine::Font{look.h * 0.42, true}, Paint::solid(ink),
               engine::TextAlign::Center, engine::TextBaseline::Middle);
}

engine::Symbol button(const ButtonLook& look) {
    engine::Symbol symbol;
    symbol.name = look.name;
    symbol.hitShape = engine::HitShape::rect(-look.w / 2, -look.h / 2, look.w, look.h);
    // The look is captured by value because the drawing runs long after the caller's loop variable
    // is gone.
    symbol.draw = [look](Painter& p, const engine::Clip&) { drawButton(p, look); };
    return symbol;
}

// A calm evening room: the same world as the levels, with a window onto the night.
void drawBackdrop(Painter& p, const engine::Clip&) {
    ArtKit::verticalGradient(p, 0, 0, W, FLOOR_Y, Palette::night, Color::rgb(0x34506A));
    // Twelve faint stripes, at x = 24, 72 and so on to 552.
    for (double x = 24; x < W; x += 48) {
        p.fillRect(x, 0, 16, FLOOR_Y, Paint::solid(Color{1, 1, 1, 0.025}));
    }
    ArtKit::glow(p, W / 2, 250, 150, Palette::accent.withAlpha(0.16));
    ArtKit::verticalGradient(p, 0, FLOOR_Y, W, H - FLOOR_Y, Color::rgb(0x3A2C22), Color::rgb(0x6A4E36));
    // Drawn after both gradients, from 402 to 410, so that it covers the seam between wall and
    // floor at 408.
    p.fillRect(0, FLOOR_Y - 6, W, 8, Paint::solid(Color::rgb(0x22180F)));
    for (double y = FLOOR_Y + 14; y < H; y += 18) {
        p.fillRect(0, y, W, 1.5, Paint::solid(Color{0, 0, 0, 0.25}));
    }
}

const ButtonLook PLAY{"playbutton", "Play", 220, 64, true};
const ButtonLook CONTINUE{"continuebutton", "Continue", 200, 58, false};
const ButtonLook MORE_GAMES{"kgamesbutton", "More games", 200, 52, false};
// Defined along with the others but not placed on the menu.
const ButtonLook END_MORE_GAMES{"buttonkorvagames", "More games", 220, 60, true};

engine::Symbol menu() {
    engine::Symbol s;
    s.name = "menuscherm";
    s.draw = drawBackdrop;
    s.placements.emplace_back("vogeleindjump", "vogeleindjump", 1, 1, 110, 452);
    for (std::size_t i = 0; i < LevelScreenArt::LETTERS.size(); ++i) {
        // Letter centres run from 95 to 505. A letter 62 wide becomes 71.3 at this scale, which
        // leaves about 11 between neighbours at a gap of 82.
        engine::Placement letter(LevelScreenArt::LETTERS[i], "letter", 1, 1,
                                 W / 2 + (static_cast<double>(i) - 2.5) * TITLE_GAP, TITLE_Y);
        letter.scaleX = letter.scaleY = TITLE_SCALE;
        s.placements.push_back(letter);
    }
    s.placements.emplace_back("playbutton", PLAY.name, 1, 1, W / 2, 196);
    s.placements.emplace_back("continuebutton", CONTINUE.name, 1, 1, 254, 282);
    s.placements.emplace_back("digitlevelbar", "digitlevelbar", 1, 1, 430, 282);
    // Shares its point with digitlevelbar and is added after it, so the order of these two lines
    // matters.
    s.placements.emplace_back("digitlevel", "digitlevel", 1, 1, 430, 282);
    s.placements.emplace_back("kgamesbutton", MORE_GAMES.name, 1, 1, W / 2, 362);
    return s;
}
} // namespace

void MenuArt::define(engine::SymbolLibrary& library) {
    for (const ButtonLook& look : {PLAY, CONTINUE, MORE_GAMES, END_MORE_GAMES}) {
        library.define(button(look));
    }
    library.define(menu());
}
