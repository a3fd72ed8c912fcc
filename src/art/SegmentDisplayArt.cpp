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

constexpr double LENGTH = SegmentDisplayArt::BAR_LENGTH, GAP = SegmentDisplayArt::BAR_GAP;
// Drawn a little shorter than the strip that takes its presses.
constexpr double DRAWN_LENGTH = LENGTH - 2;
constexpr double PANEL_MARGIN = 5, BEZEL = 3;

const Color UNLIT_BAR = Color::rgb(0x3A3430);
const Color UNLIT_EDGE = Color::rgb(0x4E4640);

// One kind of display: its symbols, how thick its strips are and how thick its bars are drawn, much
// thinner than the strips.
struct Kind {
    const char* display;
    const char* segment;
    double strip, drawn;
};
constexpr Kind NARROW = {SegmentDisplayArt::DISPLAY, SegmentDisplayArt::SEGMENT,
                         SegmentDisplayArt::BAR_THICKNESS, 15};
constexpr Kind WIDE = {SegmentDisplayArt::WIDE_DISPLAY, SegmentDisplayArt::WIDE_SEGMENT,
                       SegmentDisplayArt::WIDE_BAR_THICKNESS, 20};

// A bar across, centred at the origin, with pointed ends as on a real display.
void barPath(Painter& p, double thick) {
    const double half = DRAWN_LENGTH / 2, t = thick / 2;
    p.beginPath();
    p.moveTo(-half, 0);
    p.lineTo(-half + t, -t);
    p.lineTo(half - t, -t);
    p.lineTo(half, 0);
    p.lineTo(half - t, t);
    p.lineTo(-half + t, t);
    p.closePath();
}

void drawSegment(Painter& p, const engine::Clip& clip, double thick) {
    const bool lit = clip.currentFrame() == SegmentDisplayArt::LIT;
    if (lit) {
        p.save();
        p.scale(1, 0.45);
        ArtKit::glow(p, 0, 0, DRAWN_LENGTH * 0.75, Palette::accent.withAlpha(0.55));
        p.restore();
    }
    barPath(p, thick);
    p.fill(lit ? Paint::linear(0, -thick / 2, 0, thick / 2, {{0, Palette::accentGlow}, {1, Palette::accent}})
               : Paint::solid(UNLIT_BAR));
    barPath(p, thick);
    p.stroke(Paint::solid(lit ? Palette::accentGlow : UNLIT_EDGE), 1.5);
}

// The dark glass the bars sit in, a little wider than the strips they take presses over.
void drawPanel(Painter& p, double stripsWide, double stripsHigh) {
    const double w = stripsWide + 2 * PANEL_MARGIN, h = stripsHigh + 2 * PANEL_MARGIN;
    ArtKit::raisedPanel(p, -w / 2 - BEZEL, -h / 2 - BEZEL, w + 2 * BEZEL, h + 2 * BEZEL, 8,
                        Color::rgb(0x5A5E68), Color::rgb(0x33363E));
    ArtKit::verticalGradient(p, -w / 2, -h / 2, w, h, Color::rgb(0x1E1A18), Color::rgb(0x100E0D));
    p.beginPath();
    p.moveTo(-w / 2 + 8, -h / 2 + 4);
    p.lineTo(w / 2 - 24, -h / 2 + 4);
    p.stroke(Paint::solid(Color{1, 1, 1, 0.08}), 3);
}

engine::Symbol segmentSymbol(const Kind& kind) {
    engine::Symbol bar;
    bar.name = kind.segment;
    bar.totalFrames = SegmentDisplayArt::LIT;
    SymbolKit::stopOnEveryFrame(bar);
    bar.hitShape = engine::HitShape::rect(-LENGTH / 2, -kind.strip / 2, LENGTH, kind.strip);
    bar.draw = [drawn = kind.drawn](Painter& p, const engine::Clip& clip) { drawSegment(p, clip, drawn); };
    return bar;
}

// The bars across sit one bar's length apart; the upright ones, turned a quarter, stand beside their
// ends, each spanning half the height; a strip never touches the next.
engine::Symbol displaySymbol(const Kind& kind) {
    struct Place {
        double x, y;
        bool upright;
    };
    const double side = (LENGTH + kind.strip) / 2 + GAP, halfRow = LENGTH / 2 + GAP, row = 2 * halfRow;
    const Place places[] = {{0, -row, false}, {-side, -halfRow, true}, {side, -halfRow, true},
                            {0, 0, false},    {-side, halfRow, true},  {side, halfRow, true},
                            {0, row, false}};
    engine::Symbol display;
    display.name = kind.display;
    for (std::size_t i = 0; i < SegmentDisplayArt::SEGMENTS.size(); ++i) {
        engine::Placement& bar = display.placements.emplace_back(SegmentDisplayArt::SEGMENTS[i], kind.segment,
                                                                 1, 1, places[i].x, places[i].y);
        bar.rotation = places[i].upright ? 90 : 0;
    }
    const double stripsWide = LENGTH + 2 * kind.strip + 2 * GAP,
                 stripsHigh = 2 * LENGTH + kind.strip + 4 * GAP;
    display.draw = [stripsWide, stripsHigh](Painter& p, const engine::Clip&) {
        drawPanel(p, stripsWide, stripsHigh);
    };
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
    for (const Kind& kind : {NARROW, WIDE}) {
        library.define(segmentSymbol(kind));
        library.define(displaySymbol(kind));
    }
}
