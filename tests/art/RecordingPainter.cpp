#include "RecordingPainter.h"

void RecordingPainter::fillText(const std::string& text, double, double, const engine::Font&,
                                const engine::Paint&, engine::TextAlign, engine::TextBaseline) {
    texts.push_back(text);
}

// A rough width, enough for layouts that size a panel to its text.
double RecordingPainter::measureText(const std::string& text, const engine::Font& font) {
    return static_cast<double>(text.size()) * font.size * 0.6;
}
