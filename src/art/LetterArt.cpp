/*
 * Builds the letter's timeline and picture from one table of segments. define walks the table to
 * give every segment a label, a frame range and an ending script, while positionOf walks it the
 * same way to turn a frame back into a segment and a progress t. lookAt makes colours and glow of
 * that, and drawLetter paints them with the glyph taken from the instance name. A letter's picture
 * thus depends on nothing but its current frame and its name. The lock mark is a separate
 * two-frame symbol.
 */
#include "art/LetterArt.h"

#include "art/ArtKit.h"
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <cctype>
#include <cmath>
#include <numbers>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;
using State = LetterArt::State;
using Motion = LetterArt::Motion;

// What a letter looks like in one state. Lit is a glowing glyph on a dark tile; the colours fill the
// tile, darkest blue, then magenta, lightest yellow, so lightness alone tells them apart.
struct Look {
    Color tile;
    Color glyph;
    double glow;
};

Look lookOf(State state) {
    switch (state) {
    case State::On:
        return {Color::rgb(0x2A2F3A), Palette::accentGlow, 1};
    case State::Blue:
        return {Color::rgb(0x2856B8), Palette::cream, 0};
    case State::Magenta:
        return {Color::rgb(0xD45DB8), Color::rgb(0x2B1030), 0};
    case State::Yellow:
        return {Color::rgb(0xFFE45A), Color::rgb(0x3A2E08), 0};
    case State::Off:
        break;
    }
    return {Palette::slate, Color::rgb(0x5E6A7A), 0};
}

Look blend(const Look& a, const Look& b, double t) {
    return {ArtKit::mix(a.tile, b.tile, t), ArtKit::mix(a.glyph, b.glyph, t), a.glow + (b.glow - a.glow) * t};
}

struct Position {
    const LetterArt::Segment* segment;
    double t; // 0 on the segment's first frame, 1 on its last
};

Position positionOf(int frame) {
    int first = 1;
    for (const auto& segment : LetterArt::segments()) {
        if (frame < first + segment.frames) {
            // A one-frame segment counts as finished, which also avoids dividing by zero. Frame 5
            // falls in "offon", frames 3 to 8, so t is (5 - 3) / 5 = 0.4.
            const double t = segment.frames == 1 ? 1.0 : double(frame - first) / (segment.frames - 1);
            return {&segment, t};
        }
        first += segment.frames;
    }
    // Frames past the table read as the finished first segment, so "off" has to stay the first
    // row.
    return {&LetterArt::segments().front(), 1};
}

Look lookAt(int frame) {
    const Position at = positionOf(frame);
    const Look from = lookOf(at.segment->from), to = lookOf(at.segment->to);
    switch (at.segment->motion) {
    case Motion::Flicker: {
        // With six frames, t * 5 counts 0 to 5, so the second and fourth frames spark; the last is
        // kept out by t < 1 and shows the end state. Rounding guards against a product that lands
        // just below a whole number.
        const bool sparks = at.t < 1 && static_cast<int>(std::round(at.t * 5)) % 2 == 1;
        return sparks ? blend(from, lookOf(State::On), 0.8) : blend(from, to, at.t);
    }
    case Motion::Pulse: {
        Look look = to;
        // The sine is 0 at both ends, so the pulse starts and ends on the plain look; on the third
        // frame, where t is 0.4, it adds about 0.76.
        look.glow += 0.8 * std::sin(at.t * std::numbers::pi);
        return look;
    }
    case Motion::Blend:
        return blend(from, to, ArtKit::easeInOut(at.t));
    case Motion::Rest:
        break;
    }
    return to;
}

void drawLetter(Painter& p, const engine::Clip& clip) {
    const Look look = lookAt(clip.currentFrame());
    const double w = LetterArt::WIDTH, h = LetterArt::HEIGHT;
    if (look.glow > 0) {
        // The halo keeps widening with the glow, from 54 on a resting lit letter to about 61.6 in
        // a pulse, while its opacity stops at 0.63.
        ArtKit::glow(p, 0, 0, 44 + 10 * look.glow,
                     Palette::accent.withAlpha(0.45 * std::min(look.glow, 1.4)));
    }
    ArtKit::raisedPanel(p, -w / 2, -h / 2, w, h, 12, ArtKit::mix(look.tile, Palette::cream, 0.12), look.tile);
    p.beginPath();
    p.roundedRect(-w / 2, -h / 2, w, h, 12);
    p.stroke(Paint::solid(Color{0, 0, 0, 0.35}), 1.5);
    const engine::Font font{50, true};
    const std::string glyph = LetterArt::glyphOf(clip.name);
    p.fillText(glyph, 1, 3, font, Paint::solid(Color{0, 0, 0, 0.3}), engine::TextAlign::Center,
               engine::TextBaseline::Middle);
    p.fillText(glyph, 0, 1, font, Paint::solid(look.glyph), engine::TextAlign::Center,
               engine::TextBaseline::Middle);
}
} // namespace

const std::vector<LetterArt::Segment>& LetterArt::segments() {
    // Row order fixes the frame numbers, so a row put in the middle shifts every later one; labels
    // follow, fixed numbers do not. define needs the "on" and "off" rows, as at() throws without
    // them.
    static const std::vector<Segment> table = {
        {"off", 1, State::Off, State::Off, Motion::Rest},
        {"on", 1, State::On, State::On, Motion::Rest},
        {"offon", 6, State::Off, State::On, Motion::Blend},
        {"onoff", 6, State::On, State::Off, Motion::Blend},
        {"offoff", 6, State::Off, State::Off, Motion::Flicker},
        {"onon", 6, State::On, State::On, Motion::Pulse},
        {"offb", 5, State::Off, State::Blue, Motion::Blend},
        {"offm", 5, State::Off, State::Magenta, Motion::Blend},
        {"onb", 5, State::On, State::Blue, Motion::Blend},
        {"onm", 5, State::On, State::Magenta, Motion::Blend},
        {"bm", 5, State::Blue, State::Magenta, Motion::Blend},
        {"bon", 5, State::Blue, State::On, Motion::Blend},
        {"mon", 5, State::Magenta, State::On, Motion::Blend},
        {"mb", 5, State::Magenta, State::Blue, Motion::Blend},
        {"ony", 5, State::On, State::Yellow, Motion::Blend},
        {"by", 5, State::Blue, State::Yellow, Motion::Blend},
        {"yb", 5, State::Yellow, State::Blue, Motion::Blend},
        {"my", 5, State::Magenta, State::Yellow, Motion::Blend},
        {"ym", 5, State::Yellow, State::Magenta, Motion::Blend},
        {"yon", 5, State::Yellow, State::On, Motion::Blend},
    };
    return table;
}

std::optional<LetterArt::State> LetterArt::restingStateAt(int frame) {
    const Position at = positionOf(frame);
    // Frame 8, the end of "offon", gives On; frame 5 is still changing and gives nothing.
    return at.t >= 1 ? std::optional<State>(at.segment->to) : std::nullopt;
}

std::string LetterArt::glyphOf(const std::string& instanceName) {
    const std::string prefix = "letter_";
    const bool named = instanceName.rfind(prefix, 0) == 0 && instanceName.size() > prefix.size();
    // Only the first character after the prefix counts: "letter_n" gives "N", while "letter_"
    // alone or a name without the prefix falls back to "E".
    const char glyph = named ? instanceName[prefix.size()] : 'E';
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(glyph))));
}

void LetterArt::drawPadlock(Painter& p) {
    p.fillCircle(0, 0, 15, Paint::solid(Palette::slateDark));
    p.beginPath();
    p.arc(0, -3, 6, std::numbers::pi, 2 * std::numbers::pi);
    p.stroke(Paint::solid(Palette::cream), 2.5);
    p.beginPath();
    p.roundedRect(-8, -3, 16, 12, 2.5);
    p.fill(Paint::solid(Palette::accentGlow));
    p.fillCircle(0, 2.5, 1.8, Paint::solid(Palette::ink));
}

namespace {
void drawLockMark(Painter& p, const engine::Clip& clip) {
    // Frame 1 paints nothing, so the mark can stay placed while it is unseen.
    if (clip.currentFrame() == 2) {
        LetterArt::drawPadlock(p);
    }
}
} // namespace

void LetterArt::define(engine::SymbolLibrary& library) {
    engine::Symbol lock;
    lock.name = LOCK_MARK;
    lock.totalFrames = 2;
    SymbolKit::stopOnEveryFrame(lock);
    lock.draw = drawLockMark;
    library.define(std::move(lock));

    engine::Symbol letter;
    letter.name = "letter";
    int first = 1;
    // Labels come first, as the second pass looks up where "on" and "off" start. The table adds up
    // to 96 frames.
    for (const auto& segment : segments()) {
        letter.labels[segment.label] = first;
        first += segment.frames;
    }
    letter.totalFrames = first - 1;
    // A change that ends lit or dark rests on "on" or "off"; the colours have no resting label of their
    // own, so they rest where their change ends.
    first = 1;
    for (const auto& segment : segments()) {
        const int last = first + segment.frames - 1;
        const bool toOnOrOff = segment.to == State::On || segment.to == State::Off;
        // For example, "offon" ends on frame 8 and rests on frame 2, while "offb" stops on its own
        // last frame, 31. The one-frame "off" and "on" rows stop on themselves.
        if (segment.motion != Motion::Rest && toOnOrOff) {
            SymbolKit::restOn(letter, last, letter.labels.at(segment.to == State::On ? "on" : "off"));
        } else {
            SymbolKit::stopOn(letter, last);
        }
        first = last + 1;
    }
    letter.hitShape = engine::HitShape::rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT);
    letter.draw = drawLetter;
    library.define(std::move(letter));
}
