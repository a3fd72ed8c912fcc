/*
 * Checks the place and the drawing of a short message laid over a 600 by 480 stage. The box is
 * measured with the canvas's painter, and draw has to keep to that same rectangle, even for a text
 * of 300 wide letters.
 */
#include "platform/common/ToastOverlay.h"

#include "platform/cairo/PngCanvas.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using platform::ToastOverlay;

std::uint32_t pixelAt(platform::PngCanvas& canvas, int x, int y) {
    std::uint32_t word;
    // Rows lie stride bytes apart, which can be more than 4 * width. memcpy reads the pixel
    // without assuming that it is aligned.
    std::memcpy(&word, canvas.pixels() + y * canvas.stride() + 4 * x, sizeof word);
    return word;
}

// A strip sized to its text, centred low on the stage, never wider than the stage's middle.
TEST(ToastOverlay, TheStripFitsItsTextCentredNearTheBottom) {
    platform::PngCanvas canvas(600, 480);
    const engine::Rect shortText = ToastOverlay("Copied").box(canvas.painter());
    const engine::Rect longer = ToastOverlay("Copied to the clipboard").box(canvas.painter());
    const engine::Rect huge = ToastOverlay(std::string(300, 'W')).box(canvas.painter());
    EXPECT_LT(shortText.w, longer.w);
    // Centred on 300, a strip of at most 520 leaves 40 or more free on either side.
    EXPECT_LE(huge.w, 520);
    for (const engine::Rect& box : {shortText, longer, huge}) {
        EXPECT_DOUBLE_EQ(box.x + box.w / 2, 300);
        EXPECT_GT(box.y, 390) << "below the menu's buttons";
        EXPECT_LT(box.y + box.h, 440) << "above the level screen's bar";
    }
}

TEST(ToastOverlay, DrawsOnlyInsideItsStrip) {
    platform::PngCanvas canvas(600, 480);
    canvas.clear(engine::Color{1, 1, 1, 1});
    const ToastOverlay toast(std::string(300, 'W'));
    const engine::Rect box = toast.box(canvas.painter());
    toast.draw(canvas.painter());
    // The canvas was cleared to white, so 0xffffffff means untouched. The outer points lie 2
    // pixels off, clear of an edge that falls on a fraction.
    EXPECT_NE(pixelAt(canvas, 300, static_cast<int>(box.y + box.h / 2)), 0xffffffffu);
    EXPECT_EQ(pixelAt(canvas, static_cast<int>(box.x) - 2, static_cast<int>(box.y + box.h / 2)), 0xffffffffu)
        << "a text too long for the strip is cut at its edge";
    EXPECT_EQ(pixelAt(canvas, 300, static_cast<int>(box.y) - 2), 0xffffffffu);
}

} // namespace
