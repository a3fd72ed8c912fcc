/*
 * Feeds generated images to RowRuns in batches of rows, copies areas back out and compares them
 * pixel by pixel with the source. The output is filled with a marker first, so writes outside the
 * requested area show up as well as wrong pixels inside it. The patterns range from long repeating
 * runs to noise, and a further test bounds the memory kept for three of them. Rows are added from
 * top to bottom, each addRows call going on where the last one stopped.
 */
#include "platform/cairo/RowRuns.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::RowRuns;

constexpr std::uint32_t OUTSIDE = 0xdeadbeef;

struct Image {
    int width, height;
    std::vector<std::uint32_t> pixels;

    Image(int w, int h, const std::function<std::uint32_t(int, int)>& at) : width(w), height(h) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                pixels.push_back(at(x, y));
            }
        }
    }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// A wall of stripes 21 pixels wide whose shade steps every 7 rows.
std::uint32_t wall(int x, int y) {
    // At (25, 15) this gives the second stripe's colour plus 2. Rows 14 to 20 are identical, which
    // is the repetition the size test counts on.
    return (x / 21 % 2 == 0 ? 0xff423951u : 0xff584c64u) + std::uint32_t(y / 7);
}
// Dots of 5 x 5 pixels every 40 along a slope, over the wall.
std::uint32_t dotted(int x, int y) {
    // The remainder keeps the sign of y - x / 4, hence the test for >= 0: above the slope -38 % 40
    // is -38, which < 5 alone would let through. Inside a dot neighbouring pixels differ: (42, 13)
    // lies in one and gives 0xffe0e0e0 - 5.
    const bool dot = x % 40 < 5 && (y - x / 4) % 40 >= 0 && (y - x / 4) % 40 < 5;
    return dot ? 0xffe0e0e0u - std::uint32_t(x % 40 + y % 5) : wall(x, y);
}
std::uint32_t noise(int x, int y) {
    std::uint32_t v = std::uint32_t(x) * 2654435761u ^ std::uint32_t(y) * 40503u;
    return v ^ v >> 13;
}
// Runs of two alike, shorter than a fill, and single pixels between them.
std::uint32_t pairs(int x, int y) {
    // Row 0 begins 1000, 0, 1, 1, 2, 1002, 3, 3, 4, 4.
    return std::uint32_t(x / 2 + (x % 5 == 0 ? 1000 : 0) + y);
}

struct Case {
    std::string name;
    int width, height;
    std::uint32_t (*at)(int, int);
    int rowsAtATime;
};

class RowRunsCopy : public testing::TestWithParam<Case> {};

// Every area, wholly inside, across an edge, outside, empty, comes back as the image's own pixels
// and leaves the rest alone.
TEST_P(RowRunsCopy, CopiesBackTheBoxsOwnPixelsInsideTheAreaOnly) {
    const Case& c = GetParam();
    const Image image(c.width, c.height, [&c](int x, int y) { return c.at(x, y); });
    RowRuns runs(c.width, c.height);
    for (int top = 0; top < c.height; top += c.rowsAtATime) {
        // The last batch may be shorter: 30 rows taken 7 at a time end with a batch of 2.
        const int rows = std::min(c.rowsAtATime, c.height - top);
        runs.addRows(reinterpret_cast<const unsigned char*>(image.pixels.data() + std::size_t(top) * c.width),
                     c.width * 4, rows);
    }
    // In order: the whole box, a part inside it, one across the top left corner, one across the
    // bottom right, one without width, and one wholly past the right edge.
    const std::vector<RowRuns::Area> areas = {{0, 0, c.width, c.height},
                                              {c.width / 3, c.height / 4, c.width / 2, c.height / 2},
                                              {-5, -3, 7, 9},
                                              {c.width - 2, c.height - 1, 10, 10},
                                              {c.width / 2, 0, 0, c.height},
                                              {c.width + 1, 0, 4, 4}};
    for (const RowRuns::Area& area : areas) {
        // Three spare pixels end each output row, so a copy that runs past the box's width changes
        // a marker there instead of spilling unnoticed into the next row.
        const int stride = c.width + 3;
        std::vector<std::uint32_t> out(std::size_t(stride) * c.height, OUTSIDE);
        runs.copyInto(reinterpret_cast<unsigned char*>(out.data()), stride * 4, area);
        int differ = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < stride; ++x) {
                const bool inside =
                    x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h && x < c.width;
                // The output is indexed with the box's own coordinates, so an area's pixels must
                // land at their place in the box, not at the buffer's start. Mismatches are
                // counted to give one message per area.
                differ += out[std::size_t(y) * stride + x] != (inside ? image.at(x, y) : OUTSIDE);
            }
        }
        EXPECT_EQ(differ, 0) << "area at " << area.x << ", " << area.y << ", " << area.w << " x " << area.h;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Images, RowRunsCopy,
    testing::Values(Case{"Wall", 300, 200, wall, 8}, Case{"DottedWall", 301, 150, dotted, 3},
                    Case{"Noise", 97, 40, noise, 16}, Case{"ShortRuns", 64, 12, pairs, 1},
                    Case{"OneColumn", 1, 30, dotted, 7}, Case{"OneRow", 200, 1, dotted, 8}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

std::size_t keptBytes(int width, int height, std::uint32_t (*at)(int, int)) {
    const Image image(width, height, at);
    RowRuns runs(width, height);
    runs.addRows(reinterpret_cast<const unsigned char*>(image.pixels.data()), width * 4, height);
    return runs.bytes();
}

TEST(RowRuns, AWallWhoseRowsRepeatKeepsASmallShareOfItsBox) {
    // 960000 bytes, so the wall may keep under 24000. Its 400 rows form 58 bands of 29 stripes,
    // 1682 runs of one colour. The dotted wall may keep under 120000 and noise under 1008000.
    const std::size_t box = 600 * 400 * 4;
    EXPECT_LT(keptBytes(600, 400, wall), box / 40);
    EXPECT_LT(keptBytes(600, 400, dotted), box / 8);
    EXPECT_LT(keptBytes(600, 400, noise), box + box / 20) << "pixels that never repeat cost little more";
}

TEST(RowRuns, RowsPastTheBoxAreIgnoredAndRowsNotYetAddedAreLeftAlone) {
    const Image image(20, 6, dotted);
    // The box takes four of the image's six rows.
    RowRuns runs(20, 4);
    runs.addRows(reinterpret_cast<const unsigned char*>(image.pixels.data()), 80, 2);
    std::vector<std::uint32_t> out(20 * 4, OUTSIDE);
    runs.copyInto(reinterpret_cast<unsigned char*>(out.data()), 80, {0, 0, 20, 4});
    EXPECT_EQ(out[20 * 1 + 3], image.at(3, 1));
    EXPECT_EQ(out[20 * 2 + 3], OUTSIDE) << "not added yet";
    // 40 pixels on is the start of row 2, the first row not yet added. Four rows are offered and
    // only two still fit.
    runs.addRows(reinterpret_cast<const unsigned char*>(image.pixels.data() + 40), 80, 4);
    runs.copyInto(reinterpret_cast<unsigned char*>(out.data()), 80, {0, 0, 20, 4});
    EXPECT_EQ(std::memcmp(out.data(), image.pixels.data(), out.size() * 4), 0)
        << "two more taken, two past it not";
}

} // namespace
