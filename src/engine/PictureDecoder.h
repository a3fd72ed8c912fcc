#pragma once

#include "engine/Picture.h"

#include <memory>
#include <string>

namespace engine {

// Turns the bytes of a downloaded picture into pixels. Bytes that are no picture, and a picture
// larger than the decoder's bound, give no picture and a reason; nothing that large is ever made.
class PictureDecoder {
public:
    struct Result {
        std::shared_ptr<const Picture> picture;
        std::string error;
    };

    virtual ~PictureDecoder() = default;
    virtual Result decode(const std::string& bytes) const = 0;
};

} // namespace engine
