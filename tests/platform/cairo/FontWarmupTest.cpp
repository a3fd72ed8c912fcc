/*
 * Draws the same two strings on new threads, with and without fonts adopted from a FontWarmup, and
 * compares the canvases byte for byte. Pango keeps its default font map per thread, so what one
 * drawing adopts cannot leak into the next.
 */
#include "platform/cairo/FontWarmup.h"
#include "platform/cairo/PngCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

using platform::FontWarmup;
using platform::PngCanvas;

// Text drawn on a thread of its own, whose default font map is fresh unless prepare() installs one.
template <typename Prepare> std::vector<unsigned char> textDrawnOnNewThread(Prepare prepare) {
    std::vector<unsigned char> pixels;
    // Joining in the same statement keeps the captured references valid and leaves the pixels
    // complete before they are returned.
    std::thread([&] {
        prepare();
        PngCanvas canvas{300, 240};
        canvas.clear(engine::Color::rgb(0xFFFFFF));
        const engine::Paint ink = engine::Paint::solid(engine::Color::rgb(0x000000));
        canvas.painter().fillText("Tessamor", 20, 80, engine::Font{48, true}, ink);
        canvas.painter().fillText("forty rooms", 20, 160, engine::Font{17, false}, ink);
        const unsigned char* data = canvas.pixels();
        // Copied out because the canvas dies with the lambda.
        pixels.assign(data, data + static_cast<std::size_t>(canvas.stride()) * canvas.height());
    }).join();
    return pixels;
}

TEST(FontWarmup, AdoptedFontsDrawExactlyAsFreshOnes) {
    const auto fresh = textDrawnOnNewThread([] {});
    // Built on the test's thread but adopted on the drawing one.
    FontWarmup warmup;
    const auto warmed = textDrawnOnNewThread([&warmup] { warmup.adopt(); });
    ASSERT_EQ(fresh.size(), warmed.size());
    EXPECT_EQ(fresh, warmed);
    EXPECT_TRUE(std::any_of(fresh.begin(), fresh.end(), [](unsigned char byte) { return byte < 0x80; }))
        << "the text left no ink, so the comparison proves nothing";
}

TEST(FontWarmup, SecondAdoptAndUnadoptedWarmupsAreHarmless) {
    const auto twice = textDrawnOnNewThread([] {
        FontWarmup warmup;
        warmup.adopt();
        warmup.adopt();
    });
    { FontWarmup never; }
    // The baseline is drawn after the unadopted warm-up has been destroyed.
    EXPECT_EQ(twice, textDrawnOnNewThread([] {}));
}

} // namespace
