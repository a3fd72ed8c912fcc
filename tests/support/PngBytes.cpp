/*
 * Builds PNG data in memory for tests. Whole pictures go through a cairo image surface and its PNG
 * writer, while the bare header is put together byte by byte.
 */
#include "PngBytes.h"

#include <cairo.h>

#include <cstring>

namespace {
// Cairo may call this many times for one picture, so each piece is added to the string behind
// closure.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}
} // namespace

// Needs width * height entries in pixels. When opaque, the top byte of each word is ignored;
// otherwise it is alpha, and half-transparent red is 0x80800000.
std::string pngBytes(int width, int height, const std::vector<std::uint32_t>& pixels, bool opaque) {
    cairo_surface_t* surface =
        cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(surface);
    unsigned char* rows = cairo_image_surface_get_data(surface);
    for (int y = 0; y < height; ++y) {
        // Copied row by row, as the surface's stride may be wider than width * 4 bytes.
        std::memcpy(rows + y * cairo_image_surface_get_stride(surface), pixels.data() + y * width,
                    static_cast<std::size_t>(width) * 4);
    }
    // Cairo must be told that its memory was written to directly before it reads the surface
    // again.
    cairo_surface_mark_dirty(surface);
    std::string bytes;
    cairo_surface_write_to_png_stream(surface, append, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

std::string pngBytes(int width, int height, std::uint32_t colour) {
    return pngBytes(width, height,
                    std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), colour));
}

namespace {
// PNG stores numbers with the high byte first: 300 (0x12C) becomes 00 00 01 2C.
std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}
} // namespace

// The result is 33 bytes for any size. The explicit lengths 8 and 5 matter: without them the
// second literal would end at its first zero byte. The 13 counts the chunk's data: two sizes of 4
// bytes and 5 more.
std::string pngHeaderClaiming(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + "IHDR" + bigEndian(width) +
           bigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5) + bigEndian(0);
}
