/*
 * Checks the three promotion clips: background, logo and caption. Two means are used: a PngCanvas
 * shows which pixels come out, and a RecordingPainter shows what the clip asked to have drawn.
 * Sizes reach the background and caption through vars, while the logo takes its size from its
 * picture and scale, so these are set before render.
 */
#include "ArtFixture.h"
#include "RecordingPainter.h"

#include "platform/cairo/PngCanvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using ::testing::ElementsAre;

class PromotionArtTest : public ArtFixture {
protected:
    // The premultiplied word of a stage pixel, drawn at stage size.
    std::uint32_t pixelAt(int x, int y) {
        std::uint32_t word;
        std::memcpy(&word, canvas.pixels() + y * canvas.stride() + 4 * x, sizeof word);
        return word;
    }

    platform::PngCanvas canvas{600, 480};
};

// 25 % black over its whole size, with round corners.
TEST_F(PromotionArtTest, TheBackgroundIsAQuarterBlackRoundedRectangleOfItsSize) {
    engine::Clip& background = create("PromotionBackground");
    background.vars["width"] = 210;
    background.vars["height"] = 90;
    canvas.clear(engine::Color{1, 1, 1, 1});
    background.render(canvas.painter());
    // White under 25 % black keeps three quarters of 255, about 191, which is 0xbf.
    EXPECT_EQ(pixelAt(105, 45), 0xffbfbfbfu) << "white under a quarter of black";
    // Column 209 is the last of 210, sampled at half height where the rounded corners do not
    // reach.
    EXPECT_EQ(pixelAt(209, 45), 0xffbfbfbfu);
    EXPECT_EQ(pixelAt(0, 0), 0xffffffffu) << "the corner is rounded off";
    EXPECT_EQ(pixelAt(211, 45), 0xffffffffu);
    EXPECT_EQ(pixelAt(105, 91), 0xffffffffu);
}

TEST_F(PromotionArtTest, TheLogoDrawsItsPictureAtItsOwnSize) {
    engine::Clip& logo = create("PromotionLogo");
    RecordingPainter nothing;
    logo.render(nothing);
    EXPECT_EQ(nothing.pictures, 0) << "no picture yet, nothing drawn";
    // Two pixels side by side, red then blue. At a scale of 32 red covers x 0 to 31 and blue x 32
    // to 63, so the samples at 10 and 50 keep clear of the seam.
    logo.picture = std::make_shared<engine::Picture>(engine::Picture{2, 1, {0xffff0000u, 0xff0000ffu}});
    logo.scaleX = logo.scaleY = 32;
    canvas.clear(engine::Color{1, 1, 1, 1});
    logo.render(canvas.painter());
    EXPECT_EQ(pixelAt(10, 10), 0xffff0000u);
    EXPECT_EQ(pixelAt(50, 10), 0xff0000ffu);
    EXPECT_EQ(pixelAt(70, 10), 0xffffffffu) << "64 wide at a scale of 32";
}

// A caption fits its width: written smaller, and past the smallest size shortened with an ellipsis.
TEST_F(PromotionArtTest, ACaptionFitsItsWidth) {
    // An empty written value means that the text is expected to be shortened; otherwise it must be
    // drawn unchanged.
    struct Case {
        std::string text;
        std::string written;
    };
    const std::vector<Case> cases = {{"Rooms", "Rooms"},
                                     {"Tessamor 2", "Tessamor 2"},
                                     {"A very long app name indeed", ""},
                                     {"很长很长很长很长的应用名字", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Clip& caption = create("PromotionCaption");
        caption.text = c.text;
        caption.vars["width"] = 67;
        RecordingPainter recorded;
        caption.render(recorded);
        // The checks below read back(), so the caption itself has to be drawn last, after its
        // shadow.
        ASSERT_EQ(recorded.texts.size(), 2u) << "a shadow and the text";
        if (!c.written.empty()) {
            EXPECT_EQ(recorded.texts.back(), c.written);
        } else {
            EXPECT_TRUE(recorded.texts.back().ends_with("\u2026")) << recorded.texts.back();
            // The ellipsis takes 3 bytes in UTF-8, so dropping 3 bytes leaves the kept part, which
            // must be the beginning of the full text. "A very…" would leave "A very".
            EXPECT_TRUE(
                c.text.starts_with(recorded.texts.back().substr(0, recorded.texts.back().size() - 3)));
        }
        canvas.clear(engine::Color{0, 0, 0, 1});
        caption.render(canvas.painter());
        // Column 68 lies just past the width of 67, so a pixel there that is not black means the
        // writing ran over.
        for (int y = 0; y < 20; ++y) {
            EXPECT_EQ(pixelAt(68, y), 0xff000000u) << "nothing written past the width, row " << y;
        }
    }
}

} // namespace
