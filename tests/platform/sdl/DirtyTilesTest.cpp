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
    std::vector<PixelSpan> diff(DirtyTiles& tiles) const {
        return tiles.update(reinterpret_cast<const unsigned char*>(pixels_.data()), STRIDE_PIXELS * 4, W, H);
    }

private:
    std::vector<std::uint32_t> pixels_;
};

struct DiffCase {
    const char* name;
    std::function<void(Frame&)> change;
    std::vector<PixelSpan> expected;
};

class DirtyTilesTest : public ::testing::TestWithParam<DiffCase> {};

TEST_P(DirtyTilesTest, ReportsTheChangedTilesAsSpans) {
    DirtyTiles tiles(32);
    Frame frame;
    frame.diff(tiles);
    GetParam().change(frame);
    EXPECT_THAT(frame.diff(tiles), ElementsAreArray(GetParam().expected));
    EXPECT_THAT(frame.diff(tiles), IsEmpty()) << "the changed frame is kept for the next comparison";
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

TEST(DirtyTiles, FirstFrameNewSizeAndForgetChangeEverywhere) {
    DirtyTiles tiles(32);
    std::vector<std::uint32_t> pixels(64 * 48, 7);
    const auto* bytes = reinterpret_cast<const unsigned char*>(pixels.data());
    EXPECT_THAT(tiles.update(bytes, 64 * 4, 64, 48), ElementsAreArray({PixelSpan{0, 0, 64, 48}}));
    EXPECT_THAT(tiles.update(bytes, 64 * 4, 64, 48), IsEmpty());
    EXPECT_THAT(tiles.update(bytes, 32 * 4, 32, 48), ElementsAreArray({PixelSpan{0, 0, 32, 48}}));
    tiles.forget();
    EXPECT_THAT(tiles.update(bytes, 32 * 4, 32, 48), ElementsAreArray({PixelSpan{0, 0, 32, 48}}));
}

} // namespace

namespace {

// The canvas shows a frame with nothing to compare against first, and keeps it afterwards.
TEST(DirtyTiles, AKeptFrameIsTheOneTheNextIsComparedWith) {
    DirtyTiles tiles(32);
    std::vector<std::uint32_t> pixels(64 * 48, 7);
    const auto* bytes = reinterpret_cast<const unsigned char*>(pixels.data());
    EXPECT_FALSE(tiles.holds(64, 48));
    tiles.keep(bytes, 64 * 4, 64, 48);
    EXPECT_TRUE(tiles.holds(64, 48));
    EXPECT_FALSE(tiles.holds(32, 48));
    pixels[40] = 9;
    EXPECT_THAT(tiles.update(bytes, 64 * 4, 64, 48), ElementsAreArray({PixelSpan{32, 0, 32, 32}}));
    tiles.forget();
    EXPECT_FALSE(tiles.holds(64, 48));
}

} // namespace
