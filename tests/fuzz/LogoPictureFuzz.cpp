// libFuzzer target: any bytes given as a logo decode to a picture within the size bound, with one word
// for each of its pixels, or to no picture and a reason; never a crash, a hang or undefined behaviour.
// Run with -malloc_limit_mb: a file that claims a huge picture must be refused before its pixels are
// made, not found out by the allocation.
#include "platform/cairo/PngPictureDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::PngPictureDecoder decoder;
    const auto decoded = decoder.decode(std::string(reinterpret_cast<const char*>(data), size));
    if (!decoded.picture) {
        require(!decoded.error.empty());
        return 0;
    }
    const engine::Picture& picture = *decoded.picture;
    const int bound = platform::PngPictureDecoder::DEFAULT_MAX_SIDE;
    require(decoded.error.empty());
    require(picture.width >= 1 && picture.width <= bound && picture.height >= 1 && picture.height <= bound);
    require(picture.pixels.size() ==
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    return 0;
}
