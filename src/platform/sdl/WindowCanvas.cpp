#include "platform/sdl/WindowCanvas.h"

#include "engine/Stage.h"
#include "platform/cairo/BandedClear.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// SDL's packed 32-bit formats and Cairo's are both native-endian words, 0xAARRGGBB.
bool drawableByCairo(const SDL_Surface* surface) {
    const Uint32 format = surface->format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

} // namespace

WindowCanvas::~WindowCanvas() {
    release();
}

void WindowCanvas::resized() {
    release();
    forgetFrame();
}

bool WindowCanvas::paint(const std::function<void(engine::Painter&)>& draw) {
    if (!attach()) {
        return false;
    }
    clear();
    painter_->startWholeFrame();
    draw(*painter_);
    cairo_surface_flush(image_);
    present({wholeFrame()});
    return true;
}

bool WindowCanvas::paint(const std::function<void(engine::Painter&)>& draw,
                         const std::vector<engine::Rect>& areas) {
    if (!targetFits()) {
        return paint(draw);
    }
    unsigned char* pixels = cairo_image_surface_get_data(image_);
    const int stride = cairo_image_surface_get_stride(image_);
    const int w = cairo_image_surface_get_width(image_), h = cairo_image_surface_get_height(image_);
    if (onScreen_) {
        tiles_.keepUnder(pixels, stride, w, h, DirtyTiles::pixelsUnder(areas, w, h));
    }
    painter_->save();
    painter_->clipToStageAreas(areas);
    draw(*painter_);
    painter_->restore();
    cairo_surface_flush(image_);
    present(onScreen_ ? tiles_.changed(pixels, stride) : std::vector<PixelSpan>{wholeFrame()});
    return true;
}

void WindowCanvas::present(const std::vector<PixelSpan>& spans) {
    show(spans);
    onScreen_ = true;
}

PixelSpan WindowCanvas::wholeFrame() const {
    return {0, 0, cairo_image_surface_get_width(image_), cairo_image_surface_get_height(image_)};
}

// SDL sizes its surface by its own idea of the window, which can be larger than the window really
// is (full screen asked for and not granted); only the part inside the window is drawn and shown.
WindowCanvas::Size WindowCanvas::drawnSize(const SDL_Surface& surface) const {
    return {std::min(surface.w, window_.extent().pixelWidth),
            std::min(surface.h, window_.extent().pixelHeight)};
}

// Whether the drawing still goes into the window's surface at the window's size. A new surface, or a
// new size, holds no earlier frame to draw over. SDL may make the surface anew at the old one's
// address, so its pixels are compared too.
bool WindowCanvas::targetFits() const {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.sdl());
    if (surface == nullptr || surface != windowSurface_ || surface->pixels != surfacePixels_ ||
        image_ == nullptr) {
        return false;
    }
    const Size size = drawnSize(*surface);
    return size.w == cairo_image_surface_get_width(image_) &&
           size.h == cairo_image_surface_get_height(image_);
}

// SDL makes the window's surface again after a resize, so it is asked for every frame.
bool WindowCanvas::attach() {
    if (targetFits()) {
        return true;
    }
    release();
    SDL_Surface* surface = SDL_GetWindowSurface(window_.sdl());
    if (surface == nullptr) {
        return false;
    }
    const Size size = drawnSize(*surface);
    if (size.w <= 0 || size.h <= 0) {
        return false;
    }
    windowSurface_ = surface;
    surfacePixels_ = surface->pixels;
    SDL_Surface* target = surface;
    if (!drawableByCairo(surface)) {
        staging_ = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_ARGB8888);
        target = staging_;
    }
    if (target == nullptr) {
        return false;
    }
    image_ = cairo_image_surface_create_for_data(static_cast<unsigned char*>(target->pixels),
                                                 CAIRO_FORMAT_RGB24, size.w, size.h, target->pitch);
    cr_ = cairo_create(image_);
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        release();
        return false;
    }
    painter_ = std::make_unique<CairoPainter>(cr_, size.w, size.h);
    forgetFrame();
    return true;
}

void WindowCanvas::release() {
    painter_.reset();
    if (cr_ != nullptr) {
        cairo_destroy(cr_);
        cr_ = nullptr;
    }
    if (image_ != nullptr) {
        cairo_surface_destroy(image_);
        image_ = nullptr;
    }
    if (staging_ != nullptr) {
        SDL_FreeSurface(staging_);
        staging_ = nullptr;
    }
    windowSurface_ = nullptr;
    surfacePixels_ = nullptr;
}

void WindowCanvas::clear() {
    BandedClear::toBlack(image_);
}

void WindowCanvas::show(const std::vector<PixelSpan>& spans) {
    if (spans.empty()) {
        return;
    }
    std::vector<SDL_Rect> rects;
    rects.reserve(spans.size());
    for (const PixelSpan& span : spans) {
        SDL_Rect rect{span.x, span.y, span.w, span.h};
        if (staging_ != nullptr) {
            SDL_BlitSurface(staging_, &rect, windowSurface_, &rect);
        }
        rects.push_back(rect);
    }
    if (!areaPush_.push(*windowSurface_, rects)) {
        SDL_UpdateWindowSurfaceRects(window_.sdl(), rects.data(), static_cast<int>(rects.size()));
    }
}

} // namespace platform
