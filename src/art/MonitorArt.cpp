/*
 * Draws the clip's text as a column of rows on a dark box that grows with it. The text is split
 * afresh at each draw, measured once to size the box and then written row by row. Both passes take
 * their font from fontFor, so the box fits what is written.
 */
#include "art/MonitorArt.h"

#include "art/SymbolKit.h"
#include "engine/Clip.h"
#include "engine/Painter.h"
#include "engine/SymbolLibrary.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {
using engine::Paint;
using engine::Painter;

const engine::Color BACKGROUND = engine::Color::rgb(0x000000, MonitorArt::OPACITY);
const engine::Color HEADING = engine::Color::rgb(0xFFC857);
const engine::Color FIGURE = engine::Color::rgb(0xFFFFFF);
const char* const FACE = "DejaVu Sans Mono";

// A final line break adds no extra row, but a blank line in the middle keeps its place as an empty
// one.
std::vector<std::string> rowsOf(const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream in(text);
    for (std::string row; std::getline(in, row);) {
        rows.push_back(row);
    }
    return rows;
}

// The space counts: "Rate: 5" is a figure, while "Rate:" alone is a heading.
bool isHeading(const std::string& row) {
    return row.find(": ") == std::string::npos;
}

engine::Font fontFor(const std::string& row) {
    return engine::Font{MonitorArt::FONT_SIZE, isHeading(row), FACE};
}

void drawMonitor(Painter& p, const engine::Clip& clip) {
    const std::vector<std::string> rows = rowsOf(clip.text);
    double widest = 0;
    for (const std::string& row : rows) {
        widest = std::max(widest, p.measureText(row, fontFor(row)));
    }
    const double pad = MonitorArt::PADDING;
    // Three rows make a box 3 * 12 + 2 * 4 = 44 high; empty text still leaves an 8 by 8 square.
    p.fillRect(0, 0, widest + 2 * pad, static_cast<double>(rows.size()) * MonitorArt::LINE_HEIGHT + 2 * pad,
               Paint::solid(BACKGROUND));
    double top = pad;
    for (const std::string& row : rows) {
        p.fillText(row, pad, top, fontFor(row), Paint::solid(isHeading(row) ? HEADING : FIGURE),
                   engine::TextAlign::Left, engine::TextBaseline::Top);
        top += MonitorArt::LINE_HEIGHT;
    }
}
} // namespace

void MonitorArt::define(engine::SymbolLibrary& library) {
    library.define(SymbolKit::picture("MovieMonitor", drawMonitor));
}
