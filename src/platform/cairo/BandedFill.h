#pragma once

#include <cairo.h>

namespace platform {

// Fills a large upright rectangle in bands of rows, shared by the calling thread and helpers
// (BandWorkers), each band through a cairo context of its own over the same pixels. Each pixel comes
// out as one cairo fill makes it: cairo samples a source about the centre of what it fills, so a band
// fills a pair of row spans of the rectangle mirrored about its middle, and a row the rectangle
// covers only in part keeps its edge in the one band that fills it. The glows and gradients of a
// frame drawn whole (the splash's, at 3840 x 2160 about 7 million pixels) spread over cores.
class BandedFill {
public:
    // Fills cr's path with its source, keeping the path, as cairo_fill_preserve does. False, with
    // nothing drawn, when the fill is better made in one piece: it covers few pixels, or it is not one
    // a band can copy exactly (wanted: a path of one upright rectangle; an image surface at no device
    // offset; a clip of one whole-pixel rectangle or none; a gradient or an image source that pads
    // past its edges).
    static bool fillPreserve(cairo_t* cr);

private:
    // Rows of a band are at least this many pixels, as in the clear.
    static constexpr long long MIN_BAND_PIXELS = 256 * 1024;
    static constexpr int MAX_BANDS = 4;
};

} // namespace platform
