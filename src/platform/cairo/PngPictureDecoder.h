#pragma once

#include "engine/PictureDecoder.h"

namespace platform {

// PNG pictures through cairo. The size in the file's header is checked before anything is decoded,
// so a small file that claims a huge picture never gets its pixels made. The pictures this game
// downloads are logos of 72 and 114 pixels; the bound leaves room above that.
class PngPictureDecoder : public engine::PictureDecoder {
public:
    static constexpr int DEFAULT_MAX_SIDE = 512;

    explicit PngPictureDecoder(int maxSide = DEFAULT_MAX_SIDE) : maxSide_(maxSide) {}

    Result decode(const std::string& bytes) const override;

private:
    int maxSide_;
};

} // namespace platform
