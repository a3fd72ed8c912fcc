#pragma once

#include "engine/Painter.h"
#include "platform/cairo/PangoLibrary.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace platform {

// Keeps one shaped PangoLayout per text and font, so text drawn every frame is not shaped again.
// The layouts share one context that never follows the cairo transform: a non-uniform one would
// make Pango measure in the wrong units.
class TextLayoutCache {
public:
    // Without a text library nothing is laid out.
    explicit TextLayoutCache(const PangoLibrary* pango = PangoLibrary::shared());

    // The layout of text in font, in user units. Valid until the next call. Null without a text library.
    PangoLayout* layout(const std::string& text, const engine::Font& font);
    // The library the layouts come from; null when none could be opened.
    const PangoLibrary* pango() const { return pango_; }

private:
    struct Unref {
        const PangoLibrary* pango;
        void operator()(gpointer object) const { pango->unref(object); }
    };
    struct FreeFont {
        const PangoLibrary* pango;
        void operator()(PangoFontDescription* font) const { pango->freeFont(font); }
    };
    using LayoutPtr = std::unique_ptr<PangoLayout, Unref>;
    using FontPtr = std::unique_ptr<PangoFontDescription, FreeFont>;

    // Bounds the memory held for text that is drawn once and never again.
    static constexpr std::size_t MAX_LAYOUTS = 512;

    LayoutPtr createLayout(const std::string& text, const PangoFontDescription* font);
    const PangoFontDescription* fontDescription(const std::string& key, const engine::Font& font);

    const PangoLibrary* pango_;
    std::unique_ptr<PangoContext, Unref> context_;
    std::unordered_map<std::string, FontPtr> fonts_;
    std::unordered_map<std::string, LayoutPtr> layouts_;
};

} // namespace platform
