/*
 * Shows a number on a small drum that can roll from one number to the next lower one. The timeline
 * holds the resting frames first and the short rolls after them; labels lead to both. The drawing
 * keeps no state: it turns the current frame into a drum position and paints the numbers near it.
 */
#include "art/DigitArt.h"

#include "art/ArtKit.h"
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <cmath>
#include <string>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;

constexpr int H = DigitArt::HIGHEST, ROLL = DigitArt::ROLL_FRAMES;
constexpr double WW = DigitArt::WINDOW_W, WH = DigitArt::WINDOW_H;
constexpr double ROW = 40;

// Frame n rests on n (1 to 40); after them come the rolls onto 1 .. 39, each from the number above
// and ending on the number's own resting frame.
int rollStart(int number) {
    // Number 1 rolls on frames 41 to 44, number 2 on 45 to 48, and 39 on 193 to 196. There is no
    // roll onto 40, as nothing lies above it, so rollStart(40) - 1 is the last frame.
    return H + 1 + (number - 1) * ROLL;
}

void drawDrum(Painter& p, const engine::Clip& clip) {
    const double value = DigitArt::valueShownAt(clip.currentFrame());
    p.save();
    p.beginPath();
    p.roundedRect(-WW / 2, -WH / 2, WW, WH, 8);
    p.clip();
    p.fillRect(-WW / 2, -WH / 2, WW, WH,
               Paint::linear(0, -WH / 2, 0, WH / 2,
                             {{0, Color::rgb(0xBFB6A6)},
                              {0.3, Palette::cream},
                              {0.7, Palette::cream},
                              {1, Color::rgb(0xBFB6A6)}}));
    const int below = static_cast<int>(std::floor(value));
    const engine::Font font{30, true};
    for (int number : {below, below + 1}) {
        // At value 5.25 the 5 sits 10 below the middle and the 6 sits 30 above it. At a whole
        // value the second number is a full row away and is skipped.
        const double y = (value - number) * ROW;
        if (number >= 1 && number <= H && std::abs(y) < ROW) {
            p.fillText(std::to_string(number), 0, y + 1, font, Paint::solid(Palette::ink),
                       engine::TextAlign::Center, engine::TextBaseline::Middle);
        }
    }
    p.restore();
}

void drawBacking(Painter& p, const engine::Clip&) {
    ArtKit::raisedPanel(p, -44, -34, 88, 68, 14, Color::rgb(0x4A5566), Palette::slateDark);
    p.beginPath();
    p.moveTo(-6, 27);
    p.lineTo(6, 27);
    p.lineTo(0, 32);
    p.closePath();
    p.fill(Paint::solid(Palette::accentGlow));
}

engine::Symbol strip() {
    engine::Symbol bar;
    bar.name = "digitbar";
    bar.totalFrames = rollStart(H) - 1;
    for (int number = 1; number <= H; ++number) {
        if (number > 1) {
            bar.labels[DigitArt::restLabel(number)] = number;
        }
        SymbolKit::stopOn(bar, number);
    }
    for (int number = 1; number < H; ++number) {
        bar.labels[DigitArt::rollLabel(number)] = rollStart(number);
        // The roll's last frame already shows the number at rest, so moving on to its resting
        // frame changes nothing on screen.
        SymbolKit::restOn(bar, rollStart(number) + ROLL - 1, number);
    }
    bar.draw = drawDrum;
    return bar;
}
} // namespace

std::string DigitArt::restLabel(int number) {
    return SymbolKit::numberedLabel("dd", number);
}

std::string DigitArt::rollLabel(int number) {
    return SymbolKit::numberedLabel("d", number);
}

double DigitArt::valueShownAt(int frame) {
    if (frame <= H) {
        return frame;
    }
    const int number = (frame - H - 1) / ROLL + 1;
    // Steps count from 1 to 4, so a roll starts already a quarter of the way: frames 45 to 48 give
    // 2.75, 2.5, 2.25 and 2.
    const int step = (frame - H - 1) % ROLL + 1;
    return number + 1.0 - double(step) / ROLL;
}

void DigitArt::define(engine::SymbolLibrary& library) {
    library.define(strip());

    engine::Symbol selector;
    selector.name = "digitlevel";
    selector.placements = {{"digitbar", "digitbar", 1, 1}};
    // The press area matches the backing panel, not the smaller number window.
    selector.hitShape = engine::HitShape::rect(-44, -34, 88, 68);
    library.define(std::move(selector));

    library.define(SymbolKit::picture("digitlevelbar", drawBacking));
}
