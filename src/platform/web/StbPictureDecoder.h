#pragma once

#include "engine/PictureDecoder.h"

namespace platform {

// PNG pictures through the stb_image decoder that comes built with emscripten (the page has no
// synchronous decoder of the browser's to call). The file's header is checked first, as on the
// desktop. The game's pictures are logos of 72 and 114 pixels; the bound is the desktop's.
class StbPictureDecoder : public engine::PictureDecoder {
public:
    static constexpr int DEFAULT_MAX_SIDE = 512;

    explicit StbPictureDecoder(int maxSide = DEFAULT_MAX_SIDE) : maxSide_(maxSide) {}

    Result decode(const std::string& bytes) const override;

private:
    int maxSide_;
};

} // namespace platform
