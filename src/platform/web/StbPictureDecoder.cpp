/*
 * Decodes PNG bytes held in memory into the engine's picture: the header and length are checked,
 * stb_image unpacks the pixels, and toPicture() converts them into a new picture. A failure comes
 * back as a null picture with a reason.
 */
#include "platform/web/StbPictureDecoder.h"

#include "engine/PngHeader.h"

#include <stb_image.h>

#include <limits>
#include <memory>

namespace platform {

namespace {

// The pixels belong to stb_image's allocator, so they go back through its own free function, not
// delete.
struct FreeImage {
    void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};

// stb_image gives red, green, blue and alpha bytes; a picture keeps premultiplied ARGB words.
std::shared_ptr<engine::Picture> toPicture(const unsigned char* rgba, int width, int height) {
    auto picture = std::make_shared<engine::Picture>();
    picture->width = width;
    picture->height = height;
    picture->pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::size_t i = 0; i < picture->pixels.size(); ++i) {
        const unsigned char* p = rgba + i * 4;
        const std::uint32_t alpha = p[3];
        // Adding 127 rounds to the nearest: channel 3 at alpha 128 is 384 / 255 = 1.51, and (384 +
        // 127) / 255 gives 2. Full channel and alpha give 255, so a result fits its eight bits.
        const auto premultiplied = [alpha](unsigned char channel) {
            return static_cast<std::uint32_t>((channel * alpha + 127) / 255);
        };
        picture->pixels[i] =
            alpha << 24 | premultiplied(p[0]) << 16 | premultiplied(p[1]) << 8 | premultiplied(p[2]);
    }
    return picture;
}

} // namespace

engine::PictureDecoder::Result StbPictureDecoder::decode(const std::string& bytes) const {
    if (const auto refused = engine::PngHeader::refusal(bytes, maxSide_)) {
        return {nullptr, *refused};
    }
    // stb_image takes the length as an int, so a longer text would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return {nullptr, "a broken PNG picture: too long"};
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The last argument asks for four bytes a pixel whatever the file holds, which toPicture()
    // counts on; channels only receives the file's own number.
    std::unique_ptr<unsigned char, FreeImage> rgba(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4));
    if (!rgba) {
        return {nullptr, std::string("a broken PNG picture: ") + stbi_failure_reason()};
    }
    return {toPicture(rgba.get(), width, height), ""};
}

} // namespace platform
