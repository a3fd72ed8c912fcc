#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// What every decoder of PNG pictures checks first: the file's signature, then its header chunk with
// the picture's size. Read before anything is decoded, so a small file that claims a huge picture
// never gets its pixels made.
class PngHeader {
public:
    // Why the bytes are not to be decoded (not PNG, or a size beyond maxSide x maxSide), or nothing.
    static std::optional<std::string> refusal(const std::string& bytes, int maxSide);
    // The four bytes at `at` as PNG writes its numbers, most significant first.
    static std::uint32_t bigEndian(const std::string& bytes, std::size_t at);
};

} // namespace engine
