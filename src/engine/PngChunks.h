#pragma once

#include <optional>
#include <string>

namespace engine {

// The chunks of a PNG file, walked before a decoder sees them. A decoder sizes its buffer for a chunk
// by the chunk's own length, so a tiny file claiming a chunk of two gigabytes costs that much memory;
// and a text or colour profile chunk may inflate without bound. Pictures here are only their pixels.
class PngChunks {
public:
    // The file as its signature and the chunks that make its pixels (the critical ones and the
    // transparency), up to its end chunk; or nothing, with the reason, when a chunk runs past the end
    // of the bytes or the end chunk never comes.
    static std::optional<std::string> pixelsOnly(const std::string& bytes, std::string& reason);
};

} // namespace engine
