#pragma once

#include <cairo.h>

namespace platform {

// Clears an image surface to black in horizontal bands, shared by the calling thread and helpers
// (BandWorkers). On a window's new surface the kernel's first touch of each page costs more than the
// fill itself, and that spreads over cores: a 3840 x 2160 surface clears in about a third of the time
// on four.
class BandedClear {
public:
    static void toBlack(cairo_surface_t* image);

private:
    // Rows of a band are at least this many pixels; past four bands the page faults queue for the
    // same locks.
    static constexpr int MIN_BAND_PIXELS = 256 * 1024;
    static constexpr int MAX_BANDS = 4;
};

} // namespace platform
