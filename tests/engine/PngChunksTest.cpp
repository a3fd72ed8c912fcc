/*
 * Builds small PNG files in memory from a signature and chunks, and checks the filter that copies
 * just the chunks needed for the pixels. Good files must come back with the other chunks left out
 * and the order kept. Broken ones must give no value and a reason that tells a chunk running past
 * the end from a missing end chunk.
 */
#include "engine/PngChunks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::PngChunks;

const std::string SIGNATURE("\x89PNG\r\n\x1a\n", 8);

// Puts the highest byte first, as PNG stores its numbers: 13 becomes the bytes 0, 0, 0, 13.
std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// A chunk with the given data; the checksum is not looked at here.
std::string chunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, so a chunk takes 12 bytes more than it says: 4 for the
    // length, 4 for the type and 4 for the checksum.
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + "CRC!";
}

const std::string HEADER = chunk("IHDR", std::string(13, '\x01'));
// The explicit size is needed because the data holds zero bytes; without it the string would end
// at the first one.
const std::string PALETTE = chunk("PLTE", std::string("\xff\0\0\0\xff\0", 6));
const std::string ALPHA = chunk("tRNS", "\x80");
const std::string PIXELS = chunk("IDAT", "x\x9c pixels");
const std::string END = chunk("IEND", "");

TEST(PngChunks, KeepsOnlyTheChunksThatMakeThePixels) {
    const std::string file = SIGNATURE + HEADER + chunk("gAMA", "abcd") + PALETTE + ALPHA +
                             chunk("zTXt", std::string("note\0x\x9c...", 9)) + PIXELS +
                             chunk("iCCP", "profile") + PIXELS + END;
    std::string reason;
    EXPECT_EQ(PngChunks::pixelsOnly(file, reason),
              SIGNATURE + HEADER + PALETTE + ALPHA + PIXELS + PIXELS + END);
}

TEST(PngChunks, StopsAtTheEndChunk) {
    std::string reason;
    EXPECT_EQ(PngChunks::pixelsOnly(SIGNATURE + HEADER + PIXELS + END + "trailing bytes", reason),
              SIGNATURE + HEADER + PIXELS + END);
}

// An unknown critical chunk is kept, so the decoder refuses it as it would any file it cannot read.
TEST(PngChunks, KeepsAnUnknownCriticalChunkForTheDecoderToRefuse) {
    std::string reason;
    // The capital first letter of the type is what marks a chunk as critical in PNG.
    const std::string file = SIGNATURE + HEADER + chunk("ZZZZ", "?") + PIXELS + END;
    EXPECT_EQ(PngChunks::pixelsOnly(file, reason), file);
}

struct Refused {
    const char* label;
    std::string bytes;
    const char* reason;
};

TEST(PngChunks, RefusesAFileWhoseChunksDoNotFitIt) {
    // The rows keep pointers into these two strings, so both must outlive the table.
    const std::string past = "a broken PNG picture: a chunk runs past the end of the file";
    const std::string unended = "a broken PNG picture: the file ends before its end chunk";
    // The largest length guards the bounds check against wrapping: in 32 bits, 0xffffffff + 12
    // would come out as 11 and seem to fit. The row with the pixels cut short lacks one checksum
    // byte, so the checksum has to fit in the file as well.
    const std::vector<Refused> cases = {
        {"a text chunk claiming 560 MiB", SIGNATURE + HEADER + bigEndian(0x23000000) + "zTXtS", past.c_str()},
        {"the largest length", SIGNATURE + HEADER + bigEndian(0xffffffff) + "IDAT" + std::string(64, 'x'),
         past.c_str()},
        {"the pixels cut short", SIGNATURE + HEADER + PIXELS.substr(0, PIXELS.size() - 1), past.c_str()},
        {"no end chunk", SIGNATURE + HEADER + PIXELS, unended.c_str()},
        {"part of a chunk's length", SIGNATURE + HEADER + PIXELS + std::string(2, '\0'), unended.c_str()},
        {"only a signature", SIGNATURE, unended.c_str()},
        {"less than a signature", SIGNATURE.substr(0, 3), unended.c_str()},
        {"nothing", "", unended.c_str()},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.label);
        std::string reason;
        EXPECT_EQ(PngChunks::pixelsOnly(c.bytes, reason), std::nullopt);
        EXPECT_EQ(reason, c.reason);
    }
}

} // namespace
