#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes of a PNG file of the given pixels (premultiplied ARGB words, row by row), as a server
// would send them.
std::string pngBytes(int width, int height, const std::vector<std::uint32_t>& pixels, bool opaque = false);
// A PNG file of one colour.
std::string pngBytes(int width, int height, std::uint32_t colour);
