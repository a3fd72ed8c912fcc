#pragma once

#include <cairo.h>

namespace platform {

// Fills a large shape in horizontal bands of rows, shared by the calling thread and helpers, each band
// through a cairo context of its own over the same pixels, clipped to its rows. Each pixel comes out as one
// cairo fill makes it: a band starts its rows where the whole fill does, so gradients and stretched images
// are sampled at the same points. The glows and gradients of a frame drawn whole (the splash's, at 3840 x
// 2160 about 7 million pixels) spread over cores.
class BandedFill {
public:
    // Fills cr's path with its source, keeping the path, as cairo_fill_preserve does. False, with
    // nothing drawn, when the fill is better made in one piece: it covers few pixels, or its target,
    // clip or source is not one a band can copy exactly (an image surface at no device offset, a clip
    // of whole pixels, a gradient or an image source).
    static bool fillPreserve(cairo_t* cr);

private:
    // Rows of a band are at least this many pixels, as in the clear.
    static constexpr long long MIN_BAND_PIXELS = 256 * 1024;
    static constexpr int MAX_BANDS = 4;
};

} // namespace platform
