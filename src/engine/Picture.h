#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A decoded picture: width x height pixels, row by row from the top, each a premultiplied ARGB word
// (alpha in the top byte). A picture whose pixel count does not match its size draws nothing.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool complete() const {
        return width > 0 && height > 0 &&
               pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
};

} // namespace engine
