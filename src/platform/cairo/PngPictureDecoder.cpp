/*
 * Turns the bytes of a PNG into an engine::Picture in stages, and a stage that fails ends the work
 * with a null picture and a reason. The header is checked against the side bound first, then
 * PngChunks passes on the bytes cairo is to see, and cairo reads those from memory through
 * readBytes. toPicture then paints cairo's surface into pixels the picture owns, so the result
 * doesn't depend on the surface.
 */
#include "platform/cairo/PngPictureDecoder.h"

#include "engine/PngChunks.h"
#include "engine/PngHeader.h"

#include <cairo.h>

#include <cstring>
#include <memory>

namespace platform {

namespace {

// Refers to the string without copying it, so the string must outlive the reading.
struct Reading {
    const std::string& bytes;
    std::size_t at = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    auto& reading = *static_cast<Reading*>(closure);
    // at never passes the size, so the subtraction can't wrap. A read is all or nothing: with 10
    // bytes left and 12 asked for, nothing is copied and at stays put.
    if (reading.bytes.size() - reading.at < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, reading.bytes.data() + reading.at, length);
    reading.at += length;
    return CAIRO_STATUS_SUCCESS;
}

struct DestroySurface {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

// Cairo reads a picture in whichever format suits the file (no alpha, deep colour); painting it onto a
// fresh image gives the one form a picture keeps.
std::shared_ptr<engine::Picture> toPicture(cairo_surface_t* decoded) {
    auto picture = std::make_shared<engine::Picture>();
    picture->width = cairo_image_surface_get_width(decoded);
    picture->height = cairo_image_surface_get_height(decoded);
    picture->pixels.resize(static_cast<std::size_t>(picture->width) *
                           static_cast<std::size_t>(picture->height));
    // The surface draws straight into the vector's memory, so pixels has its final size before
    // this and must not be resized while image lives.
    std::unique_ptr<cairo_surface_t, DestroySurface> image(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(picture->pixels.data()), CAIRO_FORMAT_ARGB32, picture->width,
        picture->height, picture->width * 4));
    cairo_t* cr = cairo_create(image.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, decoded, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Drawing still pending has to reach the vector before the picture is handed on.
    cairo_surface_flush(image.get());
    return picture;
}

} // namespace

engine::PictureDecoder::Result PngPictureDecoder::decode(const std::string& bytes) const {
    if (const auto refused = engine::PngHeader::refusal(bytes, maxSide_)) {
        return {nullptr, *refused};
    }
    std::string reason;
    const auto pixels = engine::PngChunks::pixelsOnly(bytes, reason);
    if (!pixels) {
        return {nullptr, reason};
    }
    Reading reading{*pixels};
    std::unique_ptr<cairo_surface_t, DestroySurface> surface(
        cairo_image_surface_create_from_png_stream(readBytes, &reading));
    // Cairo reports failure through the surface's status rather than a null pointer; a read
    // refused by readBytes shows up here too.
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) {
        return {nullptr, std::string("a broken PNG picture: ") + cairo_status_to_string(status)};
    }
    return {toPicture(surface.get()), ""};
}

} // namespace platform
