#pragma once

#include <cairo.h>

#include <vector>

namespace platform {

// Copies of an image's pixels composed over a cairo context's target by pixman itself, inside the
// context's clip, as cairo_paint_with_alpha of the image at a whole-pixel place composes them but
// without cairo's own work for each paint, which for a few dozen small copies costs more than their
// pixels. Only for a target image without device offset or scale, the plain operator, the identity
// transform and a clip of whole pixels; anything else is left to cairo.
class ClippedCopies {
public:
    // A w x h rectangle of the image from (fromX, fromY), to (x, y) of the target.
    struct Copy {
        int fromX, fromY, x, y, w, h;
    };

    // False, with nothing drawn, when the context is not of that kind.
    static bool composeOver(cairo_t* cr, cairo_surface_t* image, const std::vector<Copy>& copies,
                            double alpha);
};

} // namespace platform
