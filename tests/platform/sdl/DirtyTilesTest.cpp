#include "platform/sdl/DirtyTiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

namespace platform {
void PrintTo(const PixelSpan& span, std::ostream* out) {
    *out << "{" << span.x << "," << span.y << " " << span.w << "x" << span.h << "}";
}
} // namespace platform

namespace {

using platform::DirtyTiles;
using platform::PixelSpan;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A 100 x 70 frame with a row stride wider than its pixels, as window surfaces may have.
class Frame {
public:
    static constexpr int W = 100, H = 70, STRIDE_PIXELS = 104;

    Frame() : pixels_(static_cast<std::size_t>(STRIDE_PIXELS) * H, 0xff102030u) {}

    void set(int x, int y, std::uint32_t value) {
        pixels_[static_cast<std::size_t>(y) * STRIDE_PIXELS + x] = value;
    }
    void fill(int x0, int y0, int w, int h, std::uint32_t value) {
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                set(x, y, value);
            }
        }
    }
    // Pixels past the frame's width belong to no tile.
    void scribblePadding() {
        for (int y = 0; y < H; ++y) {
            set(W + 1, y, 0x12345678u);
        }
    }
    void keepUnder(DirtyTiles& tiles, const std::vector<PixelSpan>& touched) const {
        tiles.keepUnder(bytes(), STRIDE_PIXELS * 4, W, H, touched);
    }
    std::vector<PixelSpan> changed(DirtyTiles& tiles) const {
        return tiles.changed(bytes(), STRIDE_PIXELS * 4);
    }

private:
    const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(pixels_.data()); }

    std::vector<std::uint32_t> pixels_;
};

struct DiffCase {
    const char* name;
    std::function<void(Frame&)> change;
    std::vector<PixelSpan> expected;
};

class DirtyTilesTest : public ::testing::TestWithParam<DiffCase> {};

const PixelSpan WHOLE{0, 0, Frame::W, Frame::H};

TEST_P(DirtyTilesTest, ReportsTheChangedTilesAsSpans) {
    DirtyTiles tiles(32);
    Frame frame;
    frame.keepUnder(tiles, {WHOLE});
    GetParam().change(frame);
    EXPECT_THAT(frame.changed(tiles), ElementsAreArray(GetParam().expected));
    EXPECT_THAT(frame.changed(tiles), IsEmpty()) << "the kept tiles are let go";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DirtyTilesTest,
    ::testing::Values(
        DiffCase{"NoChange", [](Frame&) {}, {}},
        DiffCase{"PaddingOnly", [](Frame& f) { f.scribblePadding(); }, {}},
        DiffCase{"OnePixel", [](Frame& f) { f.set(40, 5, 1); }, {{32, 0, 32, 32}}},
        DiffCase{"OnePixelInTheClippedCorner", [](Frame& f) { f.set(99, 69, 1); }, {{96, 64, 4, 6}}},
        DiffCase{"FullPixelRow", [](Frame& f) { f.fill(0, 33, 100, 1, 1); }, {{0, 32, 100, 32}}},
        DiffCase{"TwoSeparateAreas",
                 [](Frame& f) {
                     f.set(1, 1, 1);
                     f.fill(70, 40, 5, 5, 1);
                 },
                 {{0, 0, 32, 32}, {64, 32, 32, 32}}},
        DiffCase{"TwoAreasInOneTileRow",
                 [](Frame& f) {
                     f.set(1, 1, 1);
                     f.set(97, 1, 1);
                 },
                 {{0, 0, 32, 32}, {96, 0, 4, 32}}},
        DiffCase{"BlockAcrossTiles", [](Frame& f) { f.fill(30, 30, 40, 40, 1); }, {{0, 0, 96, 70}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The canvas draws only inside the touched areas, so the tiles outside them are neither kept nor
// compared, whatever they hold.
TEST(DirtyTiles, OnlyTheTilesUnderTheTouchedAreasAreCompared) {
    DirtyTiles tiles(32);
    Frame frame;
    frame.keepUnder(tiles, {{-1, -1, 34, 3}, {90, 60, 20, 20}});
    frame.fill(0, 0, 100, 70, 1);
    EXPECT_THAT(frame.changed(tiles), ElementsAreArray({PixelSpan{0, 0, 64, 32}, PixelSpan{64, 32, 36, 38}}));
    frame.keepUnder(tiles, {{40, 40, 1, 1}});
    frame.fill(0, 0, 100, 70, 2);
    frame.fill(32, 32, 32, 32, 1);
    EXPECT_THAT(frame.changed(tiles), IsEmpty());
}

// Past the bound nothing is kept, and every tile under the touched areas counts as changed.
TEST(DirtyTiles, TooManyTilesToKeepAllCountAsChanged) {
    DirtyTiles tiles(32, 32 * 32 * 4 * 2);
    Frame frame;
    frame.keepUnder(tiles, {{0, 0, 33, 1}});
    EXPECT_THAT(frame.changed(tiles), IsEmpty()) << "two tiles are within the bound";
    frame.keepUnder(tiles, {{0, 0, 65, 1}, {0, 40, 1, 1}});
    EXPECT_THAT(frame.changed(tiles), ElementsAreArray({PixelSpan{0, 0, 96, 32}, PixelSpan{0, 32, 32, 32}}));
    EXPECT_THAT(frame.changed(tiles), IsEmpty());
}

// The buffer for kept tiles follows the changes: a change much smaller than the last is not kept in
// a buffer sized for that one, while changes of about the same size share one buffer, and so do
// changes just past the bound and below it (a swinging pendulum's).
TEST(DirtyTiles, TheKeptTilesBufferShrinksToMuchSmallerChanges) {
    constexpr std::size_t TILE = 32 * 32 * 4;
    DirtyTiles tiles(32, TILE * 6);
    Frame frame;
    struct Step {
        PixelSpan touched;
        std::size_t heldAtLeast, heldAtMost;
    };
    const Step steps[] = {
        {{0, 0, 65, 33}, TILE * 6, TILE * 6}, // six tiles
        {{0, 0, 33, 1}, TILE * 6, TILE * 6},  // two: a third of the buffer, which stays
        {{0, 0, 1, 1}, TILE, TILE * 2},       // one: a sixth, so the buffer is let go
        {{0, 0, 65, 33}, TILE * 6, TILE * 6},
        {WHOLE, TILE * 6, TILE * 6}, // past the bound: nothing kept, the buffer stays
    };
    for (const Step& step : steps) {
        frame.keepUnder(tiles, {step.touched});
        EXPECT_GE(tiles.bytesHeld(), step.heldAtLeast) << step.touched.w << "x" << step.touched.h;
        EXPECT_LE(tiles.bytesHeld(), step.heldAtMost) << step.touched.w << "x" << step.touched.h;
        frame.changed(tiles);
    }
}

} // namespace
