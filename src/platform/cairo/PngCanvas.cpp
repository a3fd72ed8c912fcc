/*
 * Owns an image surface, a context on it and a painter on that context, built in that order
 * because each needs the one before. The rest clears the image, saves it as PNG or exposes its
 * memory.
 */
#include "platform/cairo/PngCanvas.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

namespace platform {

namespace {

cairo_surface_t* createImage(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through an error surface rather than null.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::invalid_argument("cannot create a " + std::to_string(width) + " x " +
                                    std::to_string(height) + " image");
    }
    return surface;
}

} // namespace

PngCanvas::PngCanvas(int width, int height)
    : surface_(createImage(width, height)), cr_(cairo_create(surface_.get())),
      painter_(cr_.get(), width, height) {}

void PngCanvas::clear(engine::Color color) {
    cairo_t* cr = cr_.get();
    cairo_save(cr);
    // Inside the save, so the painter's clip returns with the restore. SOURCE below replaces
    // pixels, alpha included, instead of blending.
    cairo_reset_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_paint(cr);
    cairo_restore(cr);
}

bool PngCanvas::writePng(const std::string& path) {
    // Written beside the target and renamed, so a reader never sees half a file.
    const std::string partial = path + ".partial-" + std::to_string(getpid());
    std::error_code error;
    if (cairo_surface_write_to_png(surface_.get(), partial.c_str()) == CAIRO_STATUS_SUCCESS) {
        std::filesystem::rename(partial, path, error);
        if (!error) {
            return true;
        }
    }
    // Reached when either the write or the rename failed; an error from the removal itself is
    // ignored.
    std::filesystem::remove(partial, error);
    return false;
}

const unsigned char* PngCanvas::pixels() {
    cairo_surface_flush(surface_.get());
    return cairo_image_surface_get_data(surface_.get());
}

} // namespace platform
