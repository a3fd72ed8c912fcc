/*
 * Draws the push keys and registers a symbol for each kind. keySymbol gives them the same
 * seven-frame press and stores size and face in the draw callback, so keys differ by name, size
 * and face. On drawing, drawKey turns the current frame into a cap depth, paints body and cap,
 * moves the origin to the cap's centre and lets drawFace pick the text or pictogram. The names of
 * the lettered keys sit in one table that serves both registration and lookup.
 */
#include "art/KeyArt.h"

#include "art/ArtKit.h"
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <array>
#include <cctype>
#include <numbers>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;

// What a key carries on its face.
enum class Face { InstanceName, Letter, Arrow, LeftArrow, Home, Padlock, PointUp, Switch };

constexpr std::size_t ALPHABET = 26;

const Color FACE_INK = Color::rgb(0x5A3208);

// How far the cap is pushed in on each frame: frame 1 at rest, then in and back out.
constexpr std::array<double, KeyArt::PRESS_FRAMES> PRESS_DEPTH = {0, 0.55, 1, 1, 0.7, 0.35, 0.1};

void drawFaceText(Painter& p, const std::string& face, double size) {
    if (!face.empty()) {
        p.fillText(face, 0, 1, engine::Font{size * 0.5, true}, Paint::solid(FACE_INK),
                   engine::TextAlign::Center, engine::TextBaseline::Middle);
    }
}

// A bold arrow pointing right: on to the next letter.
void drawArrow(Painter& p, double size) {
    // Pictograms are laid out on a key 100 units wide and scaled: on a 56-unit key s is 0.56, so
    // the tip at 28 lands at 15.68.
    const double s = size / 100;
    p.beginPath();
    p.moveTo(-26 * s, -7 * s);
    p.lineTo(4 * s, -7 * s);
    p.lineTo(4 * s, -19 * s);
    p.lineTo(28 * s, 0);
    p.lineTo(4 * s, 19 * s);
    p.lineTo(4 * s, 7 * s);
    p.lineTo(-26 * s, 7 * s);
    p.closePath();
    p.fill(Paint::solid(FACE_INK));
}

// A closed padlock: a shackle over a body with a keyhole.
void drawPadlock(Painter& p, double size) {
    const double s = size / 100;
    p.beginPath();
    p.moveTo(-13 * s, 0);
    p.lineTo(-13 * s, -12 * s);
    p.arc(0, -12 * s, 13 * s, std::numbers::pi, 2 * std::numbers::pi);
    p.lineTo(13 * s, 0);
    p.stroke(Paint::solid(FACE_INK), 7 * s);
    p.beginPath();
    p.roundedRect(-21 * s, -4 * s, 42 * s, 30 * s, 5 * s);
    p.fill(Paint::solid(FACE_INK));
    const Paint hole = Paint::solid(Palette::accentGlow);
    p.fillCircle(0, 7 * s, 4.5 * s, hole);
    p.fillRect(-2 * s, 7 * s, 4 * s, 11 * s, hole);
}

// A triangle pointing up: this key picks what stands above it.
void drawPointUp(Painter& p, double size) {
    const double s = size / 100;
    p.beginPath();
    p.moveTo(0, -22 * s);
    p.lineTo(22 * s, 16 * s);
    p.lineTo(-22 * s, 16 * s);
    p.closePath();
    p.fill(Paint::solid(FACE_INK));
}

// The on-off sign: a ring broken at the top with a bar through the gap.
void drawSwitch(Painter& p, double size) {
    const double s = size / 100;
    p.beginPath();
    // The ring is left open 0.55 radians on either side of the top (-pi/2), a gap of about 63
    // degrees, and runs round through the bottom.
    p.arc(0, 3 * s, 20 * s, -std::numbers::pi / 2 + 0.55, 3 * std::numbers::pi / 2 - 0.55);
    p.stroke(Paint::solid(FACE_INK), 7 * s);
    p.beginPath();
    p.moveTo(0, -24 * s);
    p.lineTo(0, 2 * s);
    p.stroke(Paint::solid(FACE_INK), 7 * s);
}

void drawLeftArrow(Painter& p, double size) {
    p.save();
    p.scale(-1, 1);
    drawArrow(p, size);
    p.restore();
}

// A lettered key's letter comes from its symbol: "knop_n" shows "N".
std::string letterOf(const engine::Clip& clip) {
    return std::string(1,
                       static_cast<char>(std::toupper(static_cast<unsigned char>(clip.symbolName().back()))));
}

void drawFace(Painter& p, Face face, const engine::Clip& clip, double size) {
    switch (face) {
    case Face::InstanceName:
        return drawFaceText(p, KeyArt::faceOf(clip.name), size);
    case Face::Letter:
        return drawFaceText(p, letterOf(clip), size);
    case Face::Arrow:
        return drawArrow(p, size);
    case Face::LeftArrow:
        return drawLeftArrow(p, size);
    case Face::Home:
        return KeyArt::drawHouse(p, size);
    case Face::Padlock:
        return drawPadlock(p, size);
    case Face::PointUp:
        return drawPointUp(p, size);
    case Face::Switch:
        return drawSwitch(p, size);
    }
}

void drawKey(Painter& p, const engine::Clip& clip, double size, Face face) {
    // at() throws for a frame outside 1 to 7. On a 56-unit key the full depth is 4.48, and frame 2
    // gives 0.55 of that, about 2.46.
    const double depth = PRESS_DEPTH.at(clip.currentFrame() - 1) * size * 0.08;
    const double half = size / 2, travel = size * 0.08, radius = size * 0.2;
    ArtKit::softShadow(p, 0, half + travel * 0.6, half * 1.1, size * 0.12, 0.35);
    p.beginPath();
    // The body stays put one travel below the resting cap, so its lower edge shows as the key's
    // side; at full depth the cap lies exactly over it.
    p.roundedRect(-half, -half + travel, size, size, radius);
    p.fill(Paint::solid(Color::rgb(0x7A4A18)));
    const double top = -half + depth;
    p.beginPath();
    p.roundedRect(-half, top, size, size, radius);
    p.fill(Paint::linear(0, top, 0, top + size,
                         {{0, Palette::accentGlow}, {0.55, Palette::accent}, {1, Color::rgb(0xD07F22)}}));
    p.beginPath();
    p.roundedRect(-half + size * 0.1, top + size * 0.08, size * 0.8, size * 0.35, radius * 0.8);
    p.fill(Paint::solid(Color{1, 1, 1, 0.22}));
    p.save();
    // The origin follows the cap's centre, so the face sinks with the cap and the face painters
    // can draw about 0, 0.
    p.translate(0, top + half);
    drawFace(p, face, clip, size);
    p.restore();
}

// The key waits on frame 1; playing it from frame 2 gives one press, as the last frame jumps back
// to 1 and stops.
engine::Symbol keySymbol(const std::string& name, double size, Face face = Face::InstanceName) {
    engine::Symbol key;
    key.name = name;
    key.totalFrames = KeyArt::PRESS_FRAMES;
    SymbolKit::stopOn(key, 1);
    key.scripts[KeyArt::PRESS_FRAMES] = [](engine::Clip& clip) { clip.gotoAndStop(1); };
    // The extra 8 percent of height takes in the side below the cap, so the area reaches as low as
    // the body does.
    key.hitShape = engine::HitShape::rect(-size / 2, -size / 2, size, size * 1.08);
    key.draw = [size, face](Painter& p, const engine::Clip& clip) { drawKey(p, clip, size, face); };
    return key;
}

// Built once, on the first call, and kept for the whole run, since letteredKey hands out pointers
// into these strings.
const std::array<std::string, ALPHABET>& letteredKeyNames() {
    static const std::array<std::string, ALPHABET> names = [] {
        std::array<std::string, ALPHABET> all;
        for (std::size_t i = 0; i < ALPHABET; ++i) {
            all[i] = std::string("knop_") + static_cast<char>('a' + i);
        }
        return all;
    }();
    return names;
}
} // namespace

std::string KeyArt::faceOf(const std::string& instanceName) {
    const std::string prefix = "knop";
    // Searching back from position 0 can match only at the start, so "bigknop" has no face text
    // although it contains the prefix.
    if (instanceName.rfind(prefix, 0) != 0) {
        return "";
    }
    std::string face = instanceName.substr(prefix.size());
    // A lettered key keeps its letter only: knope2 -> "E".
    if (face.size() > 1 && std::isalpha(static_cast<unsigned char>(face[0]))) {
        face.resize(1);
    }
    for (char& c : face) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return face;
}

const char* KeyArt::letteredKey(char letter) {
    // 'N' and 'n' both give 13. A character outside a to z gives an index past the table, even one
    // below 'a', where the negative difference wraps to a huge value, and at() throws.
    const auto i = static_cast<std::size_t>(std::tolower(static_cast<unsigned char>(letter)) - 'a');
    return letteredKeyNames().at(i).c_str();
}

void KeyArt::drawHouse(Painter& p, double size) {
    const double s = size / 100;
    const Paint ink = Paint::solid(FACE_INK);
    p.beginPath();
    p.moveTo(0, -27 * s);
    p.lineTo(27 * s, -2 * s);
    p.lineTo(19 * s, -2 * s);
    p.lineTo(19 * s, 24 * s);
    p.lineTo(-19 * s, 24 * s);
    p.lineTo(-19 * s, -2 * s);
    p.lineTo(-27 * s, -2 * s);
    p.closePath();
    p.fill(ink);
    p.fillRect(11 * s, -22 * s, 6 * s, 12 * s, ink);
    p.beginPath();
    // The door is painted last in one of the cap's colours, so it reads as an opening in the dark
    // house.
    p.roundedRect(-6 * s, 6 * s, 12 * s, 18 * s, 3 * s);
    p.fill(Paint::solid(Palette::accentGlow));
}

void KeyArt::define(engine::SymbolLibrary& library) {
    library.define(keySymbol("knop", KEY_SIZE));
    library.define(keySymbol("bigknop", BIG_KEY_SIZE));
    library.define(keySymbol(ARROW_KEY, KEY_SIZE, Face::Arrow));
    library.define(keySymbol(LEFT_ARROW_KEY, KEY_SIZE, Face::LeftArrow));
    library.define(keySymbol(HOME_KEY, KEY_SIZE, Face::Home));
    library.define(keySymbol(LOCK_KEY, KEY_SIZE, Face::Padlock));
    library.define(keySymbol(SELECT_KEY, KEY_SIZE, Face::PointUp));
    library.define(keySymbol(SWITCH_KEY, KEY_SIZE, Face::Switch));
    for (const std::string& name : letteredKeyNames()) {
        library.define(keySymbol(name, KEY_SIZE, Face::Letter));
    }
}
