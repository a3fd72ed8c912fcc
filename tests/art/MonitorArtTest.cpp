/*
 * Renders the monitor clip onto a real canvas and reads pixels back to check its box and its text
 * colours. Each test sets the clip's text, clears the canvas to a known colour and renders once.
 * Expected values follow from that clear colour, so clearing has to come before rendering.
 */
#include "ArtFixture.h"

#include "art/MonitorArt.h"
#include "platform/cairo/PngCanvas.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class MonitorArtTest : public ArtFixture {
protected:
    std::uint32_t pixelAt(int x, int y) {
        std::uint32_t word;
        // A pixel takes 4 bytes and rows are stride() bytes apart, which need not equal 4 times
        // the width. memcpy reads the word without alignment or aliasing trouble.
        std::memcpy(&word, canvas.pixels() + y * canvas.stride() + 4 * x, sizeof word);
        return word;
    }
    // The rows of light pixels in a column band, top to bottom: where text was written.
    bool inkBetween(int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // Looks at the lowest byte, blue. The box over white gives 0x33 there, so a
                // threshold of 0x80 tells writing from box.
                if ((pixelAt(x, y) & 0xff) > 0x80) {
                    return true;
                }
            }
        }
        return false;
    }

    platform::PngCanvas canvas{600, 480};
};

// White under the box shows through at a fifth: 0x33 on each channel.
TEST_F(MonitorArtTest, TheBoxIsEightyPercentBlackSizedToItsText) {
    engine::Clip& monitor = create("MovieMonitor");
    monitor.text = "HEADING\nWidth: 600 / 600\nA much longer line: 1.234";
    canvas.clear(engine::Color{1, 1, 1, 1});
    monitor.render(canvas.painter());
    const double rows = 3;
    // Three rows plus padding above and below. The samples sit one pixel inside and one beyond
    // this edge, so a fractional edge does not upset them.
    const int bottom = static_cast<int>(rows * MonitorArt::LINE_HEIGHT + 2 * MonitorArt::PADDING);
    EXPECT_EQ(pixelAt(1, 1), 0xff333333u);
    EXPECT_EQ(pixelAt(1, bottom - 1), 0xff333333u);
    EXPECT_EQ(pixelAt(1, bottom + 1), 0xffffffffu) << "no taller than its rows";
    EXPECT_EQ(pixelAt(300, 1), 0xffffffffu) << "no wider than its longest row";
    EXPECT_TRUE(inkBetween(4, 120, bottom - 14, bottom - 4)) << "the last row is written";
}

TEST_F(MonitorArtTest, HeadingsAreAmberAndFiguresWhite) {
    engine::Clip& monitor = create("MovieMonitor");
    monitor.text = "MMMMMMMM\nW: WWWWWWWW";
    canvas.clear(engine::Color{0, 0, 0, 1});
    monitor.render(canvas.painter());
    bool amber = false, white = false;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 80; ++x) {
            const std::uint32_t p = pixelAt(x, y);
            const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // One matching pixel is enough. Low blue keeps white out of the amber test, and y 16
            // divides the first row from the second.
            amber = amber || (y < 16 && r > 0xe0 && b < 0x80);
            white = white || (y >= 16 && r > 0xe0 && g > 0xe0 && b > 0xe0);
        }
    }
    EXPECT_TRUE(amber);
    EXPECT_TRUE(white);
}

} // namespace
