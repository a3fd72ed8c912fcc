/*
 * Defines the three pieces of a promotion: a translucent rounded panel, a logo and a caption. They
 * draw from what the clip carries at that moment, namely its "width" and "height" variables, its
 * picture and its text, so a change there shows at the next draw. The caption is the only one that
 * fits its content to the space, first by size and then by cutting.
 */
#include "art/PromotionArt.h"

#include "art/SymbolKit.h"
#include "engine/Clip.h"
#include "engine/Painter.h"
#include "engine/SymbolLibrary.h"

#include <algorithm>

namespace {
using engine::Paint;
using engine::Painter;

constexpr double CORNER_RADIUS = 5;
constexpr double CAPTION_SIZE = 12, SMALLEST_CAPTION_SIZE = 8;
const engine::Color BACKGROUND = engine::Color::rgb(0x000000, 0.25);
const engine::Color CAPTION = engine::Color::rgb(0xFFFFFF);
const engine::Color CAPTION_SHADOW = engine::Color::rgb(0x000000, 0.5);

// An unset variable reads as 0, and the lookup does not add it to the clip.
double var(const engine::Clip& clip, const char* name) {
    const auto found = clip.vars.find(name);
    return found == clip.vars.end() ? 0 : found->second;
}

void drawBackground(Painter& p, const engine::Clip& clip) {
    p.beginPath();
    p.roundedRect(0, 0, var(clip, "width"), var(clip, "height"), CORNER_RADIUS);
    p.fill(Paint::solid(BACKGROUND));
}

void drawLogo(Painter& p, const engine::Clip& clip) {
    // A clip without a picture draws nothing; otherwise the picture keeps its own size, whatever
    // the clip's "width" says.
    if (clip.picture) {
        p.drawPicture(*clip.picture, 0, 0, clip.picture->width, clip.picture->height);
    }
}

// The text cut at a whole character and ended with an ellipsis, as short as it must be to fit.
std::string shortened(Painter& p, const std::string& text, const engine::Font& font, double width) {
    std::string kept = text;
    // The ellipsis is measured along with the text so that its width counts too. When nothing is
    // left the loop ends, and the ellipsis is returned even if it is too wide itself.
    while (!kept.empty() && p.measureText(kept + "\u2026", font) > width) {
        do {
            kept.pop_back();
        } while (!kept.empty() && (static_cast<unsigned char>(kept.back()) & 0xC0) == 0x80);
        if (!kept.empty() && static_cast<unsigned char>(kept.back()) >= 0xC0) {
            kept.pop_back();
        }
    }
    return kept + "\u2026";
}

// A long name is written smaller rather than over its neighbours; past the smallest size it is
// shortened. A faint shadow keeps it legible over a light room.
void drawCaption(Painter& p, const engine::Clip& clip) {
    const double width = var(clip, "width");
    engine::Font font{CAPTION_SIZE, false};
    const double measured = p.measureText(clip.text, font);
    std::string caption = clip.text;
    // The second test keeps the division below from dividing by zero.
    if (measured > width && measured > 0) {
        // A name 120 wide in a space of 90 goes from size 12 to 9. In a space of 60 it would need
        // 6, so it is held at 8 and measured again.
        font.size = std::max(SMALLEST_CAPTION_SIZE, CAPTION_SIZE * width / measured);
        if (p.measureText(caption, font) > width) {
            caption = shortened(p, caption, font, width);
        }
    }
    // The shadow goes first, 0.6 right and down, so the caption lies over it.
    p.fillText(caption, width / 2 + 0.6, 0.6, font, Paint::solid(CAPTION_SHADOW), engine::TextAlign::Center,
               engine::TextBaseline::Top);
    p.fillText(caption, width / 2, 0, font, Paint::solid(CAPTION), engine::TextAlign::Center,
               engine::TextBaseline::Top);
}
} // namespace

void PromotionArt::define(engine::SymbolLibrary& library) {
    library.define(SymbolKit::picture("PromotionBackground", drawBackground));
    library.define(SymbolKit::picture("PromotionLogo", drawLogo));
    library.define(SymbolKit::picture("PromotionCaption", drawCaption));
}
