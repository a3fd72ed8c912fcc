/*
 * Decodes PNG bytes built in memory and checks both outcomes: a picture with an empty error, or no
 * picture and a message holding the expected reason. Failing input goes through the same decode
 * call as good input, so a caller can rely on the null picture alone. Size limits are tested with
 * the default bound and with a bound given to the constructor.
 */
#include "platform/cairo/PngPictureDecoder.h"

#include "support/PngBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::PngPictureDecoder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(PngPictureDecoder, DecodesThePixelsAsPremultipliedWords) {
    // In premultiplied words no colour channel exceeds the alpha: 0x80000080 is full blue at half
    // alpha, 0x40404040 white at a quarter.
    const std::vector<std::uint32_t> pixels = {0xffff0000u, 0xff00ff00u, 0x80000080u,
                                               0x00000000u, 0xff0000ffu, 0x40404040u};
    const auto decoded = PngPictureDecoder().decode(pngBytes(3, 2, pixels));
    ASSERT_NE(decoded.picture, nullptr) << decoded.error;
    EXPECT_EQ(decoded.picture->width, 3);
    EXPECT_EQ(decoded.picture->height, 2);
    EXPECT_EQ(decoded.picture->pixels, pixels);
    EXPECT_TRUE(decoded.error.empty());
}

// Cairo reads an opaque file without alpha; the picture still has it, set full.
TEST(PngPictureDecoder, AnOpaqueFileGivesFullAlpha) {
    const auto decoded = PngPictureDecoder().decode(pngBytes(2, 1, {0x00ff0000u, 0x000000ffu}, true));
    ASSERT_NE(decoded.picture, nullptr) << decoded.error;
    EXPECT_THAT(decoded.picture->pixels, ElementsAre(0xffff0000u, 0xff0000ffu));
}

struct BadCase {
    const char* label;
    std::string bytes;
    const char* reason;
};

TEST(PngPictureDecoder, BadBytesGiveNoPictureAndAReason) {
    const std::string good = pngBytes(4, 4, 0xff102030u);
    // The texts that hold zero bytes are given an explicit length, since a plain literal would end
    // at the first zero. 513 x 1 has far fewer pixels than 512 x 512, so this case fails unless
    // each side is checked by itself. The last case takes off 12 bytes, the whole end chunk:
    // length, type and checksum at four bytes each.
    const std::vector<BadCase> cases = {
        {"nothing", "", "not a PNG picture"},
        {"a web page", "<html><body>maintenance</body></html>", "not a PNG picture"},
        {"another format", std::string("GIF89a", 6) + std::string(40, '\0'), "not a PNG picture"},
        {"cut short", good.substr(0, good.size() / 2), "a broken PNG picture"},
        {"a huge size in a tiny file", pngHeaderClaiming(100000, 100000), "beyond the bound of 512 x 512"},
        {"no width", pngHeaderClaiming(0, 10), "beyond the bound"},
        {"one side too large", pngHeaderClaiming(513, 1), "a picture of 513 x 1"},
        // Found by fuzzing: cairo's reader allocated the 560 MiB the text chunk claims before finding the
        // file short.
        {"a chunk claiming far more than the file holds",
         std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x02\x02\x03\0\0\0\x0f\xd8\xe5\xb7"
                     "\x23\0\0\0zTXtS",
                     42),
         "a chunk runs past the end of the file"},
        {"no end chunk", good.substr(0, good.size() - 12), "the file ends before its end chunk"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.label);
        const auto decoded = PngPictureDecoder().decode(c.bytes);
        EXPECT_EQ(decoded.picture, nullptr);
        EXPECT_THAT(decoded.error, HasSubstr(c.reason));
    }
}

TEST(PngPictureDecoder, ThePictureMayReachTheBoundButNotPassIt) {
    // With a bound of 4, 4 x 4 passes, and one pixel more on either side alone is refused.
    const PngPictureDecoder decoder(4);
    EXPECT_NE(decoder.decode(pngBytes(4, 4, 0xff000000u)).picture, nullptr);
    EXPECT_EQ(decoder.decode(pngBytes(5, 4, 0xff000000u)).picture, nullptr);
    EXPECT_EQ(decoder.decode(pngBytes(4, 5, 0xff000000u)).picture, nullptr);
}

} // namespace
