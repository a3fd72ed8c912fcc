/*
 * Checks how points in a window are turned into points on the 600 x 480 stage. A table of window
 * sizes and points runs through one parameterised test that compares both coordinates. Two plain
 * tests cover a window of zero size and touch positions given as fractions, which go through a
 * static function and need no window size.
 */
#include "platform/sdl/StageMapping.h"

#include <gtest/gtest.h>

namespace {

using platform::StageMapping;

struct MappingCase {
    int windowW, windowH;
    double x, y;
    double stageX, stageY;
};

class WindowToStageTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(WindowToStageTest, StretchesEachAxisOnItsOwn) {
    const MappingCase& c = GetParam();
    const engine::Point p = StageMapping(c.windowW, c.windowH).fromWindow(c.x, c.y);
    EXPECT_DOUBLE_EQ(p.x, c.stageX);
    EXPECT_DOUBLE_EQ(p.y, c.stageY);
}

// In the 1920 x 1080 window the point (1920, 270) gives 1920 * 600 / 1920 = 600 and 270 * 480 /
// 1080 = 120, so the axes have different factors and no bars are left at the sides.
INSTANTIATE_TEST_SUITE_P(
    WindowSizes, WindowToStageTest,
    ::testing::Values(MappingCase{600, 480, 123, 456, 123, 456}, MappingCase{600, 480, 0, 0, 0, 0},
                      MappingCase{1200, 960, 600, 480, 300, 240}, MappingCase{1200, 960, 1200, 960, 600, 480},
                      MappingCase{1920, 1080, 960, 540, 300, 240},
                      MappingCase{1920, 1080, 1920, 270, 600, 120}, MappingCase{300, 480, 150, 120, 300, 120},
                      MappingCase{300, 480, 30, 480, 60, 480}));

TEST(StageMapping, WindowOfNoSizeMapsToTheCorner) {
    const engine::Point p = StageMapping(0, 0).fromWindow(0, 0);
    EXPECT_DOUBLE_EQ(p.x, 0);
    EXPECT_DOUBLE_EQ(p.y, 0);
}

TEST(StageMapping, TouchFractionsCoverTheStage) {
    const engine::Point middle = StageMapping::fromFraction(0.5, 0.25);
    EXPECT_DOUBLE_EQ(middle.x, 300);
    EXPECT_DOUBLE_EQ(middle.y, 120);
    const engine::Point corner = StageMapping::fromFraction(1, 1);
    EXPECT_DOUBLE_EQ(corner.x, 600);
    EXPECT_DOUBLE_EQ(corner.y, 480);
}

} // namespace
