#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes of a PNG file of the given pixels (premultiplied ARGB words, row by row), as a server
// would send them.
std::string pngBytes(int width, int height, const std::vector<std::uint32_t>& pixels, bool opaque = false);
// A PNG file of one colour.
std::string pngBytes(int width, int height, std::uint32_t colour);
// Only the start of a file: the signature and a header chunk that claims a size, a few bytes for any size.
std::string pngHeaderClaiming(std::uint32_t width, std::uint32_t height);
