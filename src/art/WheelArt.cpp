/*
 * Builds the combination wheels as two symbols each: a drum whose frames hold one short roll per
 * value, and a housing that places that drum by name. The frame number alone decides what is seen:
 * valueShownAt turns it into a position on the drum, and drawDrum paints the faces around that
 * position. rollStart fixes the frame layout, so the labels, the stops, the frame count and
 * valueShownAt all depend on it.
 */
#include "art/WheelArt.h"

#include "art/ArtKit.h"
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <cmath>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;

constexpr int ROLL = WheelArt::ROLL_FRAMES;
constexpr double W = WheelArt::WIDTH, H = WheelArt::HEIGHT;
// The drum's window inside the housing, and the distance between two values on the drum.
constexpr double WINDOW_W = 50, WINDOW_H = 78, PITCH = 46;

int rollStart(int value) {
    // Frame 1 is the rest, so the rolls begin at 2: value 0 takes frames 2 to 6 and value 3 frames
    // 17 to 21.
    return 2 + value * ROLL;
}

// The drum turns so that the next value comes up from below: values grow downwards on it.
void drawDrum(Painter& p, const engine::Clip& clip, int values) {
    const double shown = WheelArt::valueShownAt(clip.currentFrame(), values);
    p.save();
    p.beginPath();
    p.roundedRect(-WINDOW_W / 2, -WINDOW_H / 2, WINDOW_W, WINDOW_H, 7);
    // The faces may reach past the window and are cut off here; the restore at the end lifts the
    // clip again.
    p.clip();
    p.fillRect(-WINDOW_W / 2, -WINDOW_H / 2, WINDOW_W, WINDOW_H,
               Paint::linear(0, -WINDOW_H / 2, 0, WINDOW_H / 2,
                             {{0, Color::rgb(0x9A9080)},
                              {0.3, Palette::cream},
                              {0.7, Palette::cream},
                              {1, Color::rgb(0x9A9080)}}));
    const int below = static_cast<int>(std::floor(shown));
    const engine::Font font{values == WheelArt::LETTERS ? 36.0 : 40.0, true};
    // Four candidates are enough to fill the window. At 2.5 the offsets are -69, -23, 23 and 69,
    // and only 2 and 3 pass the test below; at rest on 3, the faces 2, 3 and 4 do.
    for (int at = below - 1; at <= below + 2; ++at) {
        const double y = (at - shown) * PITCH;
        if (std::abs(y) < WINDOW_H / 2 + PITCH / 2) {
            // The remainder of a negative number is negative in C++, so values is added first: on
            // a number wheel -1 becomes 9, and 10 becomes 0.
            const int value = ((at % values) + values) % values;
            p.fillText(WheelArt::faceOf(value, values), 0, y + 2, font, Paint::solid(Palette::ink),
                       engine::TextAlign::Center, engine::TextBaseline::Middle);
        }
    }
    // The curve of the drum: darker towards its top and bottom edges.
    p.fillRect(-WINDOW_W / 2, -WINDOW_H / 2, WINDOW_W, WINDOW_H,
               Paint::linear(0, -WINDOW_H / 2, 0, WINDOW_H / 2,
                             {{0, Color{0, 0, 0, 0.45}},
                              {0.28, Color{0, 0, 0, 0}},
                              {0.72, Color{0, 0, 0, 0}},
                              {1, Color{0, 0, 0, 0.45}}}));
    p.restore();
}

// A metal housing with the window, the reading marks beside it and an arrow that shows the drum
// turning up.
void drawHousing(Painter& p, const engine::Clip&) {
    ArtKit::raisedPanel(p, -W / 2, -H / 2, W, H, 12, Color::rgb(0x6E7A88), Palette::slateDark);
    p.beginPath();
    p.roundedRect(-WINDOW_W / 2 - 3, -WINDOW_H / 2 - 3, WINDOW_W + 6, WINDOW_H + 6, 9);
    p.fill(Paint::solid(Palette::ink));
    const Paint mark = Paint::solid(Palette::accent);
    for (double side : {-1.0, 1.0}) {
        const double x = side * (WINDOW_W / 2 + 4);
        p.beginPath();
        p.moveTo(x, -5);
        p.lineTo(x + side * 6, 0);
        p.lineTo(x, 5);
        p.closePath();
        p.fill(mark);
    }
    // The arrow spans y 43 to 49, in the strip between the window's rim at 42 and the housing's
    // edge at 52.
    const double tipY = H / 2 - 5;
    p.beginPath();
    p.moveTo(-6, tipY + 2);
    p.lineTo(0, tipY - 4);
    p.lineTo(6, tipY + 2);
    p.stroke(Paint::solid(Palette::accentGlow), 2.5);
}

engine::Symbol drum(const std::string& name, int values) {
    engine::Symbol bar;
    bar.name = name;
    // The start of a roll past the last value, less one, is the last frame: 51 for ten values, 131
    // for 26.
    bar.totalFrames = rollStart(values) - 1;
    SymbolKit::stopOn(bar, 1);
    for (int value = 0; value < values; ++value) {
        bar.labels[WheelArt::rollLabel(value)] = rollStart(value);
        // A roll stops on its own last frame; without this the drum would play on into the next
        // value's roll.
        SymbolKit::stopOn(bar, rollStart(value) + ROLL - 1);
    }
    bar.draw = [values](Painter& p, const engine::Clip& clip) { drawDrum(p, clip, values); };
    return bar;
}

engine::Symbol housing(const std::string& name, const std::string& drumSymbol) {
    engine::Symbol wheel;
    wheel.name = name;
    wheel.placements = {{"digitbar", drumSymbol, 1, 1}};
    // The whole housing takes the press, not just the window.
    wheel.hitShape = engine::HitShape::rect(-W / 2, -H / 2, W, H);
    wheel.draw = drawHousing;
    return wheel;
}
} // namespace

std::string WheelArt::rollLabel(int value) {
    return SymbolKit::numberedLabel("d", value);
}

double WheelArt::valueShownAt(int frame, int values) {
    // Frame 1 and frames past the last roll read as 0, which keeps the division below within the
    // rolls.
    if (frame <= 1 || frame >= rollStart(values)) {
        return 0;
    }
    const int value = (frame - 2) / ROLL;
    const int step = (frame - 2) % ROLL + 1;
    // The step runs from 1 to 5, so a roll has already moved on its first frame and arrives on its
    // last. Frame 17 gives value 3, step 1: 2 plus the eased 0.2. Frame 21 gives 2 plus the eased
    // 1, which is 3.
    return value - 1 + ArtKit::easeInOut(static_cast<double>(step) / ROLL);
}

std::string WheelArt::faceOf(int value, int values) {
    // The count alone selects letters, so a wheel of 26 values cannot show numbers.
    return values == LETTERS ? std::string(1, static_cast<char>('A' + value)) : std::to_string(value);
}

void WheelArt::define(engine::SymbolLibrary& library) {
    const struct {
        const char* wheel;
        const char* drum;
        int values;
    } wheels[] = {{NUMBER_WHEEL, "digitdrum", DIGITS}, {LETTER_WHEEL, "letterdigitdrum", LETTERS}};
    for (const auto& w : wheels) {
        library.define(drum(w.drum, w.values));
        library.define(housing(w.wheel, w.drum));
    }
}
