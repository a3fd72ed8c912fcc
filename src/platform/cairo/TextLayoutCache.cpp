#include "platform/cairo/TextLayoutCache.h"

#include <algorithm>
#include <charconv>

namespace platform {

namespace {

// Text is laid out once in user space, unhinted, so it measures the same at every output size and
// under every transform, as canvas text does. Cairo still draws the glyphs for the real transform.
void useScaleIndependentLayout(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
}

std::string fontKey(const engine::Font& font) {
    char size[32];
    const auto end = std::to_chars(size, size + sizeof size, font.size).ptr;
    return font.family + '\0' + (font.bold ? 'b' : 'r') + std::string(size, end);
}

// Canvas draws every ASCII whitespace as a space, so text never breaks into lines.
std::string withPlainSpaces(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r'; },
        ' ');
    return text;
}

} // namespace

TextLayoutCache::TextLayoutCache()
    : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    useScaleIndependentLayout(context_.get());
}

PangoLayout* TextLayoutCache::layout(const std::string& text, const engine::Font& font) {
    const std::string fontName = fontKey(font);
    const std::string key = fontName + '\0' + text;
    if (auto found = layouts_.find(key); found != layouts_.end()) {
        return found->second.get();
    }
    if (layouts_.size() >= MAX_LAYOUTS) {
        layouts_.clear();
    }
    LayoutPtr created = createLayout(text, fontDescription(fontName, font));
    return layouts_.emplace(key, std::move(created)).first->second.get();
}

TextLayoutCache::LayoutPtr TextLayoutCache::createLayout(const std::string& text,
                                                         const PangoFontDescription* font) {
    LayoutPtr layout(pango_layout_new(context_.get()));
    pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
    pango_layout_set_font_description(layout.get(), font);
    const std::string plain = withPlainSpaces(text);
    pango_layout_set_text(layout.get(), plain.c_str(), static_cast<int>(plain.size()));
    return layout;
}

const PangoFontDescription* TextLayoutCache::fontDescription(const std::string& key,
                                                             const engine::Font& font) {
    FontPtr& description = fonts_[key];
    if (!description) {
        description.reset(pango_font_description_new());
        pango_font_description_set_family(description.get(), font.family.c_str());
        pango_font_description_set_weight(description.get(),
                                          font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(description.get(), pango_units_from_double(font.size));
    }
    return description.get();
}

} // namespace platform
