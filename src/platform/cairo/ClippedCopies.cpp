/*
 * Composes rectangles of one image onto a cairo context's target with pixman, one call for each
 * overlap of a copy and a clip box. composeOver first tests every condition and returns false
 * before touching a pixel, so the caller can still draw the same copies another way. Past the
 * tests it wraps the two surfaces' own memory as pixman images and turns the alpha into an
 * optional mask. composeInside then cuts each copy to each box.
 */
#include "platform/cairo/ClippedCopies.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace platform {

namespace {

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

// Cairo's image surface formats as pixman's, or 0 for the others.
pixman_format_code_t formatOf(cairo_surface_t* surface) {
    switch (cairo_image_surface_get_format(surface)) {
    case CAIRO_FORMAT_ARGB32:
        return PIXMAN_a8r8g8b8;
    case CAIRO_FORMAT_RGB24:
        return PIXMAN_x8r8g8b8;
    default:
        return static_cast<pixman_format_code_t>(0);
    }
}

// The type is tested before formatOf, so only image surfaces are asked for a pixel format.
bool plainImage(cairo_surface_t* surface) {
    double dx = 0, dy = 0, sx = 1, sy = 1;
    cairo_surface_get_device_offset(surface, &dx, &dy);
    cairo_surface_get_device_scale(surface, &sx, &sy);
    return cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE && formatOf(surface) != 0 && dx == 0 &&
           dy == 0 && sx == 1 && sy == 1;
}

bool identity(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return m.xx == 1 && m.yx == 0 && m.xy == 0 && m.yy == 1 && m.x0 == 0 && m.y0 == 0;
}

// The clip as whole-pixel boxes; false when it is not made of them.
bool clipBoxes(cairo_t* cr, std::vector<pixman_box32_t>& boxes) {
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    bool whole = list->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; whole && i < list->num_rectangles; ++i) {
        const cairo_rectangle_t& r = list->rectangles[i];
        // Sizes are tested as well as corners, so the casts below drop no fraction: a box at x 2.5
        // ends the loop with false. It has been pushed by then, so the boxes mean nothing after
        // false.
        whole = r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
                r.height == std::floor(r.height);
        boxes.push_back({static_cast<int32_t>(r.x), static_cast<int32_t>(r.y),
                         static_cast<int32_t>(r.x + r.width), static_cast<int32_t>(r.y + r.height)});
    }
    cairo_rectangle_list_destroy(list);
    return whole;
}

PixmanImage imageOf(cairo_surface_t* surface) {
    // Drawing that cairo still holds back must reach the memory before pixman reads or writes it
    // directly.
    cairo_surface_flush(surface);
    return {pixman_image_create_bits(formatOf(surface), cairo_image_surface_get_width(surface),
                                     cairo_image_surface_get_height(surface),
                                     reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)),
                                     cairo_image_surface_get_stride(surface)),
            &pixman_image_unref};
}

// As cairo turns the alpha of a paint into a solid mask: none when it counts as opaque.
PixmanImage maskFor(double alpha) {
    // Alpha 0.5 gives 32768 of 65535. From about 0.9961 the level reaches 0xff00 and no mask is
    // used.
    const auto level = static_cast<uint16_t>(std::clamp(alpha, 0.0, 1.0) * 0xffff + 0.5);
    if (level >= 0xff00) {
        return {nullptr, &pixman_image_unref};
    }
    const pixman_color_t white{level, level, level, level};
    return {pixman_image_create_solid_fill(&white), &pixman_image_unref};
}

void composeInside(const pixman_box32_t& clip, pixman_image_t* source, pixman_image_t* mask,
                   pixman_image_t* target, const ClippedCopies::Copy& copy) {
    // A copy from x 5 to x 10, 20 wide, in a clip from 15 to 25 draws columns 15 to 25. Its source
    // then starts at 5 + 15 - 10 = 10.
    const int x0 = std::max(copy.x, clip.x1), y0 = std::max(copy.y, clip.y1);
    const int x1 = std::min(copy.x + copy.w, clip.x2), y1 = std::min(copy.y + copy.h, clip.y2);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    pixman_image_composite32(PIXMAN_OP_OVER, source, mask, target, copy.fromX + x0 - copy.x,
                             copy.fromY + y0 - copy.y, 0, 0, x0, y0, x1 - x0, y1 - y0);
}

} // namespace

bool ClippedCopies::composeOver(cairo_t* cr, cairo_surface_t* image, const std::vector<Copy>& copies,
                                double alpha) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    std::vector<pixman_box32_t> clip;
    // identity comes before clipBoxes because cairo gives the clip in user space, which matches
    // the target's pixels only under that transform. A NaN alpha has to stop here too, before
    // maskFor casts it to an integer.
    if (!plainImage(target) || !plainImage(image) || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER ||
        !identity(cr) || !std::isfinite(alpha) || !clipBoxes(cr, clip)) {
        return false;
    }
    // Nothing would show, so this counts as done and the caller has no need to draw.
    if (alpha <= 0 || clip.empty()) {
        return true;
    }
    const PixmanImage to = imageOf(target), from = imageOf(image), mask = maskFor(alpha);
    for (const Copy& copy : copies) {
        for (const pixman_box32_t& box : clip) {
            composeInside(box, from.get(), mask.get(), to.get(), copy);
        }
    }
    // Cairo can't see pixman's writes and has to be told that the pixels changed.
    cairo_surface_mark_dirty(target);
    return true;
}

} // namespace platform
