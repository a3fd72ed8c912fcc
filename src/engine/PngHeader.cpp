/*
 * Judges a picture from its first 24 bytes alone: the signature and IHDR must match before the
 * width and height are read and compared with the bound. The big-endian reader does no bounds
 * check, so its callers make sure that four bytes remain.
 */
#include "engine/PngHeader.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature, then the header chunk: its length (13), its type, then width and height.
constexpr std::size_t HEADER_END = 24;

bool startsAsPng(const std::string& bytes) {
    // The size test comes first because the later reads rely on it.
    return bytes.size() >= HEADER_END && std::memcmp(bytes.data(), SIGNATURE, sizeof SIGNATURE) == 0 &&
           PngHeader::bigEndian(bytes, 8) == 13 && bytes.compare(12, 4, "IHDR") == 0;
}

} // namespace

std::uint32_t PngHeader::bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Without the unsigned cast a byte of 0x80 or more could sign-extend and overwrite the
        // higher bits. Bytes 00 00 02 58 give 600.
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

std::optional<std::string> PngHeader::refusal(const std::string& bytes, int maxSide) {
    if (!startsAsPng(bytes)) {
        return "not a PNG picture";
    }
    const std::uint32_t width = bigEndian(bytes, 16), height = bigEndian(bytes, 20);
    const auto bound = static_cast<std::uint32_t>(maxSide);
    if (width == 0 || height == 0 || width > bound || height > bound) {
        return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
               " is beyond the bound of " + std::to_string(maxSide) + " x " + std::to_string(maxSide);
    }
    return std::nullopt;
}

} // namespace engine
