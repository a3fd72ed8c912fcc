#include "platform/cairo/FontWarmup.h"

#include "platform/cairo/TextLayoutCache.h"

namespace platform {

namespace {

// Lays text out in the regular and the bold face, which loads both, through the same layout
// settings as the painter.
PangoFontMap* warmedFontMap() {
    const PangoLibrary* pango = PangoLibrary::shared();
    if (pango == nullptr) {
        return nullptr;
    }
    {
        TextLayoutCache texts(pango);
        for (const bool bold : {false, true}) {
            PangoRectangle extents;
            pango->extents(texts.layout("ESCAPE 0123456789", engine::Font{16, bold}), nullptr, &extents);
        }
    }
    return static_cast<PangoFontMap*>(pango->ref(pango->defaultFontMap()));
}

} // namespace

FontWarmup::FontWarmup() : worker_([this] { map_ = warmedFontMap(); }) {}

FontWarmup::~FontWarmup() {
    finish();
    if (map_ != nullptr) {
        PangoLibrary::shared()->unref(map_);
    }
}

void FontWarmup::adopt() {
    finish();
    if (map_ == nullptr) {
        return;
    }
    const PangoLibrary* pango = PangoLibrary::shared();
    pango->setDefaultFontMap(reinterpret_cast<PangoCairoFontMap*>(map_));
    pango->unref(map_);
    map_ = nullptr;
}

void FontWarmup::finish() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

} // namespace platform
