#pragma once

#include <pango/pangocairo.h>

#include <optional>
#include <string>

namespace platform {

// Pango's functions, from the library opened at run time rather than linked: Pango, GLib, HarfBuzz
// and the libraries under them take longer to load than the rest of the program, and the fonts'
// thread opens them while the display opens, so the start waits for neither.
class PangoLibrary {
public:
    static constexpr const char* SONAME = "libpangocairo-1.0.so.0";

    // Empty, with the reason in error, when the library of that file name cannot be opened.
    static std::optional<PangoLibrary> open(const std::string& soname, std::string& error);
    // The process's one, opened on the first call from any thread; null when it cannot be opened,
    // which is logged once, and then no text is drawn.
    static const PangoLibrary* shared();

    PangoFontMap* (*defaultFontMap)() = nullptr;
    void (*setDefaultFontMap)(PangoCairoFontMap* fontMap) = nullptr;
    PangoContext* (*createContext)(PangoFontMap* fontMap) = nullptr;
    void (*setFontOptions)(PangoContext* context, const cairo_font_options_t* options) = nullptr;
    void (*setRoundGlyphPositions)(PangoContext* context, gboolean round) = nullptr;
    PangoLayout* (*newLayout)(PangoContext* context) = nullptr;
    void (*setSingleParagraphMode)(PangoLayout* layout, gboolean single) = nullptr;
    void (*setFontDescription)(PangoLayout* layout, const PangoFontDescription* font) = nullptr;
    void (*setText)(PangoLayout* layout, const char* text, int length) = nullptr;
    void (*extents)(PangoLayout* layout, PangoRectangle* ink, PangoRectangle* logical) = nullptr;
    int (*baseline)(PangoLayout* layout) = nullptr;
    void (*showLayout)(cairo_t* cr, PangoLayout* layout) = nullptr;
    PangoFontDescription* (*newFont)() = nullptr;
    void (*freeFont)(PangoFontDescription* font) = nullptr;
    void (*setFamily)(PangoFontDescription* font, const char* family) = nullptr;
    void (*setWeight)(PangoFontDescription* font, PangoWeight weight) = nullptr;
    void (*setAbsoluteSize)(PangoFontDescription* font, double size) = nullptr;
    int (*unitsFromDouble)(double value) = nullptr;
    double (*unitsToDouble)(int units) = nullptr;
    gpointer (*ref)(gpointer object) = nullptr;
    void (*unref)(gpointer object) = nullptr;
};

} // namespace platform
