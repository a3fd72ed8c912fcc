/*
 * Fills a table of function pointers from a library opened at run time. open looks up every symbol
 * and gives back a table only when all were found, so users of a returned table needn't test
 * single pointers. shared keeps the result of one such attempt for the whole process, and its
 * callers test only for null.
 */
#include "platform/cairo/PangoLibrary.h"

#include "engine/DebugOutput.h"
#include "platform/posix/SharedLibrary.h"

namespace platform {

std::optional<PangoLibrary> PangoLibrary::open(const std::string& soname, std::string& error) {
    const std::optional<SharedLibrary> library = SharedLibrary::open(soname, error);
    if (!library) {
        return std::nullopt;
    }
    PangoLibrary pango;
    // The chain stops at the first symbol that fails, so no later lookup can overwrite its error.
    // A new function pointer needs its lookup here, or it stays null in a table that counts as
    // complete.
    const bool complete =
        library->find("pango_cairo_font_map_get_default", pango.defaultFontMap, error) &&
        library->find("pango_cairo_font_map_set_default", pango.setDefaultFontMap, error) &&
        library->find("pango_font_map_create_context", pango.createContext, error) &&
        library->find("pango_cairo_context_set_font_options", pango.setFontOptions, error) &&
        library->find("pango_context_set_round_glyph_positions", pango.setRoundGlyphPositions, error) &&
        library->find("pango_layout_new", pango.newLayout, error) &&
        library->find("pango_layout_set_single_paragraph_mode", pango.setSingleParagraphMode, error) &&
        library->find("pango_layout_set_font_description", pango.setFontDescription, error) &&
        library->find("pango_layout_set_text", pango.setText, error) &&
        library->find("pango_layout_get_extents", pango.extents, error) &&
        library->find("pango_layout_get_baseline", pango.baseline, error) &&
        library->find("pango_cairo_show_layout", pango.showLayout, error) &&
        library->find("pango_font_description_new", pango.newFont, error) &&
        library->find("pango_font_description_free", pango.freeFont, error) &&
        library->find("pango_font_description_set_family", pango.setFamily, error) &&
        library->find("pango_font_description_set_weight", pango.setWeight, error) &&
        library->find("pango_font_description_set_absolute_size", pango.setAbsoluteSize, error) &&
        library->find("pango_units_from_double", pango.unitsFromDouble, error) &&
        library->find("pango_units_to_double", pango.unitsToDouble, error) &&
        library->find("g_object_ref", pango.ref, error) &&
        library->find("g_object_unref", pango.unref, error);
    if (!complete) {
        return std::nullopt;
    }
    return pango;
}

const PangoLibrary* PangoLibrary::shared() {
    // A local static is initialised once even when threads race here: the others wait until the
    // first has finished. A failure is kept as well, so later calls neither try again nor log
    // again.
    static const std::optional<PangoLibrary> library = [] {
        std::string error;
        std::optional<PangoLibrary> opened = open(SONAME, error);
        if (!opened) {
            engine::DebugOutput::write("Error Log:\tno text library: " + error + " ");
        }
        return opened;
    }();
    // The pointer leads into the static, so callers share it and must not free it.
    return library ? &*library : nullptr;
}

} // namespace platform
