#pragma once

#include "engine/Painter.h"

#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace platform {

// Keeps one shaped PangoLayout per text and font, so text drawn every frame is not shaped again.
// The layouts share one context that never follows the cairo transform: a non-uniform one would
// make Pango measure in the wrong units.
class TextLayoutCache {
public:
    TextLayoutCache();

    // The layout of text in font, in user units. Valid until the next call.
    PangoLayout* layout(const std::string& text, const engine::Font& font);

private:
    struct Unref {
        void operator()(gpointer object) const { g_object_unref(object); }
    };
    struct FreeFont {
        void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
    };
    using LayoutPtr = std::unique_ptr<PangoLayout, Unref>;
    using FontPtr = std::unique_ptr<PangoFontDescription, FreeFont>;

    // Bounds the memory held for text that is drawn once and never again.
    static constexpr std::size_t MAX_LAYOUTS = 512;

    LayoutPtr createLayout(const std::string& text, const PangoFontDescription* font);
    const PangoFontDescription* fontDescription(const std::string& key, const engine::Font& font);

    std::unique_ptr<PangoContext, Unref> context_;
    std::unordered_map<std::string, FontPtr> fonts_;
    std::unordered_map<std::string, LayoutPtr> layouts_;
};

} // namespace platform
