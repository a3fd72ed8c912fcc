/*
 * Lays out text with Pango and keeps the layouts for reuse. layout looks the text and font up
 * under one key; on a miss createLayout builds the layout with a description from fontDescription,
 * which keeps its own map so that texts in one font share it. Without a library the constructor
 * makes no context and layout returns null before anything would need one. The pointers handed out
 * are borrowed: the maps own the objects.
 */
#include "platform/cairo/TextLayoutCache.h"

#include <algorithm>
#include <charconv>

namespace platform {

namespace {

// Text is laid out once in user space, unhinted, so it measures the same at every output size and
// under every transform, as canvas text does. Cairo still draws the glyphs for the real transform.
void useScaleIndependentLayout(const PangoLibrary& pango, PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango.setFontOptions(context, options);
    cairo_font_options_destroy(options);
    // With rounding on, Pango would move glyphs to whole units, and text widths would no longer
    // grow in proportion to the font size.
    pango.setRoundGlyphPositions(context, FALSE);
}

std::string fontKey(const engine::Font& font) {
    char size[32];
    // to_chars writes the shortest digits that read back as the same number, whatever the locale,
    // so different sizes get different keys.
    const auto end = std::to_chars(size, size + sizeof size, font.size).ptr;
    return font.family + '\0' + (font.bold ? 'b' : 'r') + std::string(size, end);
}

// Canvas draws every ASCII whitespace as a space, so text never breaks into lines.
std::string withPlainSpaces(std::string text) {
    // One byte replaces one byte, and the bytes of longer UTF-8 characters are all 0x80 or more,
    // so those are left whole.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r'; },
        ' ');
    return text;
}

} // namespace

TextLayoutCache::TextLayoutCache(const PangoLibrary* pango) : pango_(pango), context_(nullptr, Unref{pango}) {
    if (pango_ != nullptr) {
        context_.reset(pango_->createContext(pango_->defaultFontMap()));
        useScaleIndependentLayout(*pango_, context_.get());
    }
}

PangoLayout* TextLayoutCache::layout(const std::string& text, const engine::Font& font) {
    if (pango_ == nullptr) {
        return nullptr;
    }
    const std::string fontName = fontKey(font);
    // The zero byte keeps the size's digits apart from the text: size 1 with text "5" would
    // otherwise share a key with size 15 and no text.
    const std::string key = fontName + '\0' + text;
    if (auto found = layouts_.find(key); found != layouts_.end()) {
        return found->second.get();
    }
    // Emptying the map frees layouts handed out earlier, so a caller can't hold one across calls.
    // The font descriptions stay.
    if (layouts_.size() >= MAX_LAYOUTS) {
        layouts_.clear();
    }
    LayoutPtr created = createLayout(text, fontDescription(fontName, font));
    return layouts_.emplace(key, std::move(created)).first->second.get();
}

TextLayoutCache::LayoutPtr TextLayoutCache::createLayout(const std::string& text,
                                                         const PangoFontDescription* font) {
    LayoutPtr layout(pango_->newLayout(context_.get()), Unref{pango_});
    // Separators withPlainSpaces leaves in, such as U+2029, don't start a new paragraph either.
    pango_->setSingleParagraphMode(layout.get(), TRUE);
    pango_->setFontDescription(layout.get(), font);
    const std::string plain = withPlainSpaces(text);
    pango_->setText(layout.get(), plain.c_str(), static_cast<int>(plain.size()));
    return layout;
}

const PangoFontDescription* TextLayoutCache::fontDescription(const std::string& key,
                                                             const engine::Font& font) {
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        FontPtr description(pango_->newFont(), FreeFont{pango_});
        pango_->setFamily(description.get(), font.family.c_str());
        pango_->setWeight(description.get(), font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        // An absolute size is not scaled by the screen's resolution as points are, so 15 means 15
        // user units, or 15360 in Pango's units of 1/1024.
        pango_->setAbsoluteSize(description.get(), pango_->unitsFromDouble(font.size));
        found = fonts_.emplace(key, std::move(description)).first;
    }
    return found->second.get();
}

} // namespace platform
