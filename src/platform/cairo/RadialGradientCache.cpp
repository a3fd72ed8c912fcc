/*
 * Draws point-to-circle gradients into small square images and hands out patterns that stretch
 * them over the fill. pattern picks the image's side from the gradient's size on screen, and image
 * finds or draws it by side, stops and alpha. Centre and radius stay out of the key, so glows that
 * differ only in place share an image. frame_ is the clock: each use stamps an image with it, and
 * images are dropped by that stamp, so startFrame belongs before the frame's drawing.
 */
#include "platform/cairo/RadialGradientCache.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool fromAPointToACircleRound(const engine::Paint& paint) {
    return paint.kind == engine::Paint::Kind::Radial && paint.r0 == 0 && paint.r1 > 0 &&
           paint.x0 == paint.x1 && paint.y0 == paint.y1;
}

// How many screen pixels one user unit covers along the longer axis of the transform.
double deviceScale(cairo_t* cr) {
    // Distances leave the translation out. A transform that scales by 2 across and 3 down gives 3.
    double ax = 1, ay = 0, bx = 0, by = 1;
    cairo_user_to_device_distance(cr, &ax, &ay);
    cairo_user_to_device_distance(cr, &bx, &by);
    return std::max(std::hypot(ax, ay), std::hypot(bx, by));
}

std::vector<double> imageKey(int side, const engine::Paint& paint, double alpha) {
    // Alpha goes in already multiplied, as addStops draws it, so a stop of 0.5 at alpha 1 shares
    // its image with a stop of 1 at alpha 0.5.
    std::vector<double> key{static_cast<double>(side)};
    for (const engine::ColorStop& stop : paint.stops) {
        key.insert(key.end(), {stop.offset, stop.color.r, stop.color.g, stop.color.b, stop.color.a * alpha});
    }
    return key;
}

} // namespace

cairo_pattern_t* RadialGradientCache::pattern(cairo_t* cr, const engine::Paint& paint, double alpha) {
    if (!fromAPointToACircleRound(paint)) {
        return nullptr;
    }
    const double diameter = 2 * paint.r1 * deviceScale(cr);
    // Written as a negation so that a NaN diameter is turned away too, before the cast to int
    // below.
    if (!(diameter >= MIN_DIAMETER)) {
        return nullptr;
    }
    // A radius of 50 at scale 2 is 200 pixels across and gets a side of 50; above a diameter of
    // 1020 the side stays at 256.
    const int side = std::min(MAX_SIDE, static_cast<int>(std::ceil(diameter / PIXELS_PER_SAMPLE)));
    // The pattern holds its own reference to the surface, so it outlasts the image's removal from
    // the cache.
    cairo_pattern_t* source = cairo_pattern_create_for_surface(image(side, paint, alpha));
    cairo_matrix_t toImage;
    // The matrix leads from user space to the image, moving first and scaling after. With radius
    // 50, side 50 and centre x 300, user x 250 lands on 0 and 350 on 50.
    const double perUnit = side / (2 * paint.r1);
    cairo_matrix_init_scale(&toImage, perUnit, perUnit);
    cairo_matrix_translate(&toImage, paint.r1 - paint.x1, paint.r1 - paint.y1);
    cairo_pattern_set_matrix(source, &toImage);
    // Past the image's edge lies the last stop's colour, as past the gradient's rim.
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(source, CAIRO_FILTER_BILINEAR);
    return source;
}

cairo_surface_t* RadialGradientCache::image(int side, const engine::Paint& paint, double alpha) {
    std::vector<double> key = imageKey(side, paint, alpha);
    if (auto found = images_.find(key); found != images_.end()) {
        found->second.lastFrame = frame_;
        return found->second.surface.get();
    }
    if (images_.size() >= MAX_IMAGES) {
        images_.clear();
    }
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
    cairo_t* cr = cairo_create(surface.get());
    const double half = side / 2.0;
    cairo_pattern_t* gradient = cairo_pattern_create_radial(half, half, 0, half, half, half);
    addStops(gradient, paint, alpha);
    cairo_pattern_set_extend(gradient, CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source(cr, gradient);
    cairo_paint(cr);
    cairo_pattern_destroy(gradient);
    cairo_destroy(cr);
    return images_.emplace(std::move(key), Kept{std::move(surface), frame_}).first->second.surface.get();
}

void RadialGradientCache::startFrame() {
    ++frame_;
    // The unsigned difference stays right when frame_ wraps. An image last used in frame 10 is
    // kept through frame 14 and dropped at 15.
    std::erase_if(images_,
                  [this](const auto& image) { return frame_ - image.second.lastFrame > FRAMES_UNUSED; });
}

void RadialGradientCache::dropUnusedThisFrame() {
    std::erase_if(images_, [this](const auto& image) { return image.second.lastFrame != frame_; });
}

void RadialGradientCache::addStops(cairo_pattern_t* gradient, const engine::Paint& paint, double alpha) {
    for (const engine::ColorStop& stop : paint.stops) {
        const engine::Color& c = stop.color;
        cairo_pattern_add_color_stop_rgba(gradient, stop.offset, c.r, c.g, c.b, c.a * alpha);
    }
}

} // namespace platform
