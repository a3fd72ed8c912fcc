#include "platform/cairo/FontWarmup.h"

#include "platform/cairo/TextLayoutCache.h"

namespace platform {

namespace {

// Lays text out in the regular and the bold face, which loads both, through the same layout
// settings as the painter.
PangoFontMap* warmedFontMap() {
    {
        TextLayoutCache texts;
        for (const bool bold : {false, true}) {
            PangoRectangle extents;
            pango_layout_get_extents(texts.layout("ESCAPE 0123456789", engine::Font{16, bold}), nullptr,
                                     &extents);
        }
    }
    return PANGO_FONT_MAP(g_object_ref(pango_cairo_font_map_get_default()));
}

} // namespace

FontWarmup::FontWarmup() : worker_([this] { map_ = warmedFontMap(); }) {}

FontWarmup::~FontWarmup() {
    finish();
    if (map_ != nullptr) {
        g_object_unref(map_);
    }
}

void FontWarmup::adopt() {
    finish();
    if (map_ == nullptr) {
        return;
    }
    pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(map_));
    g_object_unref(map_);
    map_ = nullptr;
}

void FontWarmup::finish() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

} // namespace platform
