#include "art/SegmentDisplayArt.h"

#include "art/ArtKit.h"
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <string>

namespace {
using engine::Color;
using engine::Paint;
using engine::Painter;

constexpr double LENGTH = SegmentDisplayArt::BAR_LENGTH, THICK = SegmentDisplayArt::BAR_THICKNESS;
// Drawn a little shorter and much thinner than the strip that takes its presses.
constexpr double DRAWN_LENGTH = LENGTH - 2, DRAWN_THICK = 15;
constexpr double PANEL_MARGIN = 5, BEZEL = 3;

const Color UNLIT_BAR = Color::rgb(0x3A3430);
const Color UNLIT_EDGE = Color::rgb(0x4E4640);

// A bar across, centred at the origin, with pointed ends as on a real display.
void barPath(Painter& p) {
    const double half = DRAWN_LENGTH / 2, t = DRAWN_THICK / 2;
    p.beginPath();
    p.moveTo(-half, 0);
    p.lineTo(-half + t, -t);
    p.lineTo(half - t, -t);
    p.lineTo(half, 0);
    p.lineTo(half - t, t);
    p.lineTo(-half + t, t);
    p.closePath();
}

void drawSegment(Painter& p, const engine::Clip& clip) {
    const bool lit = clip.currentFrame() == SegmentDisplayArt::LIT;
    if (lit) {
        p.save();
        p.scale(1, 0.45);
        ArtKit::glow(p, 0, 0, DRAWN_LENGTH * 0.75, Palette::accent.withAlpha(0.55));
        p.restore();
    }
    barPath(p);
    p.fill(lit ? Paint::linear(0, -DRAWN_THICK / 2, 0, DRAWN_THICK / 2,
                               {{0, Palette::accentGlow}, {1, Palette::accent}})
               : Paint::solid(UNLIT_BAR));
    barPath(p);
    p.stroke(Paint::solid(lit ? Palette::accentGlow : UNLIT_EDGE), 1.5);
}

// The dark glass the bars sit in, a little wider than the strips they take presses over.
void drawPanel(Painter& p, const engine::Clip&) {
    const double w = SegmentDisplayArt::WIDTH + 2 * PANEL_MARGIN,
                 h = SegmentDisplayArt::HEIGHT + 2 * PANEL_MARGIN;
    ArtKit::raisedPanel(p, -w / 2 - BEZEL, -h / 2 - BEZEL, w + 2 * BEZEL, h + 2 * BEZEL, 8,
                        Color::rgb(0x5A5E68), Color::rgb(0x33363E));
    ArtKit::verticalGradient(p, -w / 2, -h / 2, w, h, Color::rgb(0x1E1A18), Color::rgb(0x100E0D));
    p.beginPath();
    p.moveTo(-w / 2 + 8, -h / 2 + 4);
    p.lineTo(w / 2 - 24, -h / 2 + 4);
    p.stroke(Paint::solid(Color{1, 1, 1, 0.08}), 3);
}

engine::Symbol segmentSymbol() {
    engine::Symbol bar;
    bar.name = SegmentDisplayArt::SEGMENT;
    bar.totalFrames = SegmentDisplayArt::LIT;
    SymbolKit::stopOnEveryFrame(bar);
    bar.hitShape = engine::HitShape::rect(-LENGTH / 2, -THICK / 2, LENGTH, THICK);
    bar.draw = drawSegment;
    return bar;
}

// The bars across sit one bar's length apart; the upright ones, turned a quarter, stand beside their
// ends, each spanning half the height; a strip never touches the next.
engine::Symbol displaySymbol() {
    struct Place {
        double x, y;
        bool upright;
    };
    constexpr double GAP = SegmentDisplayArt::BAR_GAP;
    constexpr double SIDE = (LENGTH + THICK) / 2 + GAP, HALF_ROW = LENGTH / 2 + GAP, ROW = 2 * HALF_ROW;
    constexpr Place places[] = {{0, -ROW, false}, {-SIDE, -HALF_ROW, true}, {SIDE, -HALF_ROW, true},
                                {0, 0, false},    {-SIDE, HALF_ROW, true},  {SIDE, HALF_ROW, true},
                                {0, ROW, false}};
    engine::Symbol display;
    display.name = SegmentDisplayArt::DISPLAY;
    for (std::size_t i = 0; i < SegmentDisplayArt::SEGMENTS.size(); ++i) {
        engine::Placement& bar = display.placements.emplace_back(
            SegmentDisplayArt::SEGMENTS[i], SegmentDisplayArt::SEGMENT, 1, 1, places[i].x, places[i].y);
        bar.rotation = places[i].upright ? 90 : 0;
    }
    display.draw = drawPanel;
    return display;
}
} // namespace

const char* SegmentDisplayArt::segmentPath(std::size_t display, std::size_t segment) {
    static const auto paths = [] {
        std::array<std::array<std::string, SEGMENTS.size()>, DISPLAYS.size()> all;
        for (std::size_t d = 0; d < DISPLAYS.size(); ++d) {
            for (std::size_t s = 0; s < SEGMENTS.size(); ++s) {
                all[d][s] = std::string(DISPLAYS[d]) + "." + SEGMENTS[s];
            }
        }
        return all;
    }();
    return paths.at(display - 1).at(segment - 1).c_str();
}

void SegmentDisplayArt::define(engine::SymbolLibrary& library) {
    library.define(segmentSymbol());
    library.define(displaySymbol());
}
