/*
 * Copies the signature, then walks the chunks by their stated lengths, appending whole those that
 * make pixels and dropping the others. The walk succeeds only on reaching IEND, so whatever
 * follows that chunk is left out.
 */
#include "engine/PngChunks.h"

#include "engine/PngHeader.h"

#include <cstdint>

namespace engine {

namespace {

constexpr std::size_t SIGNATURE_LENGTH = 8;
// A chunk: its length, its type, its data, then its checksum.
constexpr std::size_t LENGTH_AND_TYPE = 8;
constexpr std::size_t CHECKSUM = 4;

// A critical chunk's type starts with a capital letter.
bool makesPixels(const std::string& type) {
    // Bit 0x20 is what separates ASCII cases: 'I' (0x49) lacks it and is kept, 't' (0x74) has it,
    // so tRNS must be named.
    return (type[0] & 0x20) == 0 || type == "tRNS";
}

} // namespace

std::optional<std::string> PngChunks::pixelsOnly(const std::string& bytes, std::string& reason) {
    std::string kept = bytes.substr(0, SIGNATURE_LENGTH);
    for (std::size_t at = SIGNATURE_LENGTH; at + LENGTH_AND_TYPE <= bytes.size();) {
        // Summed in 64 bits: a stated length of 0xFFFFFFFF plus 12 would wrap to 11 in 32 bits and
        // pass the check below.
        const std::uint64_t chunkLength =
            LENGTH_AND_TYPE + std::uint64_t{PngHeader::bigEndian(bytes, at)} + CHECKSUM;
        if (chunkLength > bytes.size() - at) {
            reason = "a broken PNG picture: a chunk runs past the end of the file";
            return std::nullopt;
        }
        const std::string type = bytes.substr(at + 4, 4);
        if (makesPixels(type)) {
            kept.append(bytes, at, static_cast<std::size_t>(chunkLength));
        }
        if (type == "IEND") {
            return kept;
        }
        at += static_cast<std::size_t>(chunkLength);
    }
    reason = "a broken PNG picture: the file ends before its end chunk";
    return std::nullopt;
}

} // namespace engine
