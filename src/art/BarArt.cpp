/*
 * Draws the bottom bar with its level mark, bird and three buttons, and moves the whole of it
 * through a short dip. Each part is a symbol of its own, placed by name on the strip, and the
 * strip is the single child of the movie that dips it. The movie rests on frame 1, and a dip is
 * one run through its frames and back. Buttons are drawn around their own centre, while the strip
 * and the level mark are measured from their top edge.
 */
#include "art/BarArt.h"

#include "art/ArtKit.h"
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;

constexpr double H = BarArt::HEIGHT;
constexpr double BUTTON_W = 48;
const Color icon = Palette::cream;

// The strip's own picture from its top edge down; top is where that edge is in the painter's units.
void stripFace(Painter& p, double left, double top, double width) {
    // The gradient runs over 80 units, not the visible 40. drawSpeaker starts it at the same edge,
    // so its patch matches the strip's colours at every height.
    ArtKit::verticalGradient(p, left, top, width, H + 40, Color::rgb(0x2E3746), Palette::slateDark);
    p.fillRect(left, top, width, 2, Paint::solid(Palette::accent.withAlpha(0.7)));
}

void drawStrip(Painter& p, const engine::Clip&) {
    // A shadow cast upwards onto the scene, over the 6 units above the bar's edge.
    ArtKit::verticalGradient(p, 0, -6, 600, 6, Color{0, 0, 0, 0}, Color{0, 0, 0, 0.3});
    stripFace(p, 0, 0, 600);
}

void buttonBack(Painter& p) {
    p.beginPath();
    p.roundedRect(-BUTTON_W / 2 + 2, -H / 2 + 3, BUTTON_W - 4, H - 6, 9);
    p.fill(Paint::solid(Color{1, 1, 1, 0.08}));
}

// A lit bulb: the walkthrough's way of saying "a tip".
void drawAbout(Painter& p, const engine::Clip&) {
    buttonBack(p);
    p.fillCircle(0, -3, 9, Paint::solid(Palette::accentGlow));
    p.fillRect(-4.5, 5, 9, 6, Paint::solid(icon));
    p.fillRect(-3.5, 12, 7, 2, Paint::solid(icon));
}

void drawQuit(Painter& p, const engine::Clip&) {
    buttonBack(p);
    p.beginPath();
    p.rect(-11, -12, 14, 24);
    p.stroke(Paint::solid(icon), 2.5);
    p.beginPath();
    p.moveTo(-2, 0);
    p.lineTo(13, 0);
    p.moveTo(8, -5);
    p.lineTo(13, 0);
    p.lineTo(8, 5);
    p.stroke(Paint::solid(Palette::accentGlow), 2.5);
}

// A note; lit, it glows in the accent.
void note(Painter& p, double x, const Paint& ink) {
    p.beginPath();
    p.ellipse(x - 4, 8, 5, 4);
    p.fill(ink);
    p.fillRect(x - 0.5, -12, 2.5, 20, ink);
    p.beginPath();
    p.moveTo(x + 1, -12);
    p.quadraticCurveTo(x + 7, -10, x + 8, -3);
    p.stroke(ink, 2.5);
}

// Music off: a dim note struck through.
void drawMusic(Painter& p, const engine::Clip&) {
    buttonBack(p);
    note(p, -2, Paint::solid(icon.withAlpha(0.45)));
    p.beginPath();
    p.moveTo(-13, 12);
    p.lineTo(13, -12);
    p.stroke(Paint::solid(Color::rgb(0xE07A5F)), 3);
}

// Music on: the button shown again without the stroke, a lit note and a speaker beside it sending
// out its waves. It covers the whole button, so nothing of the "off" look shows through.
void drawSpeaker(Painter& p, const engine::Clip&) {
    p.save();
    p.beginPath();
    p.rect(-BUTTON_W / 2, -H / 2, BUTTON_W, H);
    // stripFace paints twice the button's height, so the clip keeps the patch within the 48 by 40
    // button. It is lifted before the plate and the note are drawn.
    p.clip();
    stripFace(p, -BUTTON_W / 2, -H / 2, BUTTON_W);
    p.restore();
    // The plate is nearly transparent. Without the strip painted afresh under it, the struck-out
    // note would show through and the plate would be tinted twice.
    buttonBack(p);
    const Paint lit = Paint::solid(Palette::accentGlow);
    note(p, -9, lit);
    p.beginPath();
    p.moveTo(3, -3);
    p.lineTo(6, -3);
    p.lineTo(10, -7);
    p.lineTo(10, 7);
    p.lineTo(6, 3);
    p.lineTo(3, 3);
    p.closePath();
    p.fill(lit);
    for (double r : {5.0, 9.0}) {
        p.beginPath();
        p.arc(11, 0, r, -0.8, 0.8);
        p.stroke(lit, 1.6);
    }
}

// The level number on a small door-shaped plate; the end screen gets a star.
void drawLevelMark(Painter& p, const engine::Clip& clip) {
    const int frame = clip.currentFrame();
    p.beginPath();
    p.roundedRect(0, 6, 92, H - 12, 8);
    p.fill(Paint::solid(Color{0, 0, 0, 0.25}));
    p.fillRect(8, 11, 12, 18, Paint::solid(Palette::accent));
    p.fillCircle(17, 20, 1.4, Paint::solid(Palette::ink));
    // The frame number is the level number, so frame 7 shows "7"; only the last frame gets the
    // star.
    if (frame >= BarArt::LEVEL_MARKS) {
        ArtKit::caption(p, "\u2605", 56, 29, 22, Palette::accentGlow);
        return;
    }
    ArtKit::caption(p, std::to_string(frame), 56, 29, 20, Palette::cream);
}

void drawBarBird(Painter& p, const engine::Clip&) {
    ArtKit::bird(p, {0.2, 0, Color::rgb(0xE07A5F), Color::rgb(0xFFE0B5)});
}

engine::Symbol button(const std::string& name, engine::Symbol::Draw draw) {
    engine::Symbol symbol;
    symbol.name = name;
    // The press area is the full 48 by 40, a little larger than the 44 by 34 plate. Placed at y
    // 20, it covers the strip's height from 0 to 40.
    symbol.hitShape = engine::HitShape::rect(-BUTTON_W / 2, -H / 2, BUTTON_W, H);
    symbol.draw = std::move(draw);
    return symbol;
}

void defineParts(engine::SymbolLibrary& library) {
    engine::Symbol escape;
    escape.name = "escape";
    escape.totalFrames = BarArt::LEVEL_MARKS;
    // No frame may run on by itself, because the frame holds the level to show.
    SymbolKit::stopOnEveryFrame(escape);
    escape.draw = drawLevelMark;
    library.define(std::move(escape));

    library.define(button("knopabout", drawAbout));
    library.define(button("knopquit", drawQuit));
    engine::Symbol music = button("knopmusic", drawMusic);
    // The cover sits at the button's own origin, as both are drawn around the same centre.
    music.placements = {{"speakersound", "speakersound", 1, 1}};
    library.define(std::move(music));

    library.define(SymbolKit::picture("speakersound", drawSpeaker));
    library.define(SymbolKit::picture("vogel", drawBarBird));
}
} // namespace

double BarArt::dipOn(int frame) {
    const double t = double(frame - 1) / (DIP_FRAMES - 1);
    // Half a sine wave: 0 on frame 1, about 33.7 on frames 6 and 7, and back to 0 on frame 12. At
    // its lowest the bar still shows some 6 of its 40 units above y 480.
    return 34 * std::sin(t * std::numbers::pi);
}

void BarArt::define(engine::SymbolLibrary& library) {
    defineParts(library);

    engine::Symbol strip;
    strip.name = "baronder";
    // The bird's feet are at its origin, so y 1 stands it on the accent line along the top edge.
    // The buttons are 58 apart, which leaves 10 between their press areas.
    strip.placements = {
        {"escape", "escape", 1, 1, 12, 0},
        {"vogel", "vogel", 1, 1, 180, 1},
        {"knopabout", "knopabout", 1, 1, 450, H / 2},
        {"knopmusic", "knopmusic", 1, 1, 508, H / 2},
        {"knopquit", "knopquit", 1, 1, 566, H / 2},
    };
    strip.draw = drawStrip;
    library.define(std::move(strip));

    engine::Symbol movie;
    movie.name = "barondermovie";
    movie.totalFrames = DIP_FRAMES;
    engine::Placement bar("baronder", "baronder", 1, DIP_FRAMES, 0, TOP);
    bar.animate = [](engine::DisplayObject& child, int frame) { child.y = TOP + dipOn(frame); };
    movie.placements.push_back(bar);
    SymbolKit::stopOn(movie, 1);
    // The first and last frames have the same offset, so the jump back is not seen and the movie
    // is ready for the next dip.
    movie.scripts[DIP_FRAMES] = [](engine::Clip& clip) { clip.gotoAndStop(1); };
    library.define(std::move(movie));
}
