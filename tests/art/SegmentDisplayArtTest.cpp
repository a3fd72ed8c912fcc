/*
 * Checks the seven bars of a segment display: their two states, the strips they offer to a press,
 * their places in the figure and the paths that name them. The display tests look the bars up by
 * index in the list of names, so index 0 is p1 and index 6 is p7. The display stands on a screen,
 * and the bars' bounds are read in stage coordinates.
 */
#include "ArtFixture.h"

#include "art/SegmentDisplayArt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Art = SegmentDisplayArt;

class SegmentDisplayArtTest : public ArtFixture {
protected:
    engine::Clip& display = onScreen(Art::DISPLAY);

    engine::Clip& bar(std::size_t i) {
        auto* segment = dynamic_cast<engine::Clip*>(display.getChildByName(Art::SEGMENTS.at(i)));
        EXPECT_NE(segment, nullptr) << Art::SEGMENTS.at(i);
        // A missing bar has been reported by now; the display stands in for it so that the test
        // can go on.
        return segment != nullptr ? *segment : display;
    }
    engine::Rect bounds(std::size_t i) { return *bar(i).stageBounds(); }
    static bool overlap(const engine::Rect& a, const engine::Rect& b) {
        // Strips that only touch along an edge count as apart, since the comparisons are strict.
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
};

TEST_F(SegmentDisplayArtTest, EveryBarRestsUnlitAndShowsItsTwoFrames) {
    for (std::size_t i = 0; i < Art::SEGMENTS.size(); ++i) {
        engine::Clip& segment = bar(i);
        EXPECT_EQ(segment.symbolName(), Art::SEGMENT);
        EXPECT_EQ(segment.currentFrame(), Art::UNLIT);
        EXPECT_FALSE(segment.isPlaying());
        segment.gotoAndStop(Art::LIT);
        tick(segment, 3);
        EXPECT_EQ(segment.currentFrame(), Art::LIT) << "a lit bar stays lit";
    }
}

// A fingertip on one bar never lands on another: each strip is thick enough and none overlaps.
TEST_F(SegmentDisplayArtTest, BarsTakePressesOnStripsThickEnoughThatNeverOverlap) {
    for (std::size_t i = 0; i < Art::SEGMENTS.size(); ++i) {
        const engine::Rect strip = bounds(i);
        // Taking the shorter side as thickness and the longer as length lets one check serve bars
        // that lie and bars that stand.
        EXPECT_GE(std::min(strip.w, strip.h), Art::BAR_THICKNESS) << Art::SEGMENTS[i];
        EXPECT_GE(std::max(strip.w, strip.h), Art::BAR_LENGTH) << Art::SEGMENTS[i];
        for (std::size_t j = i + 1; j < Art::SEGMENTS.size(); ++j) {
            EXPECT_FALSE(overlap(strip, bounds(j))) << Art::SEGMENTS[i] << " and " << Art::SEGMENTS[j];
        }
    }
}

// The press at the middle of each bar, found through the display's own hit testing, lands on it.
TEST_F(SegmentDisplayArtTest, APressOnABarLandsOnThatBar) {
    for (std::size_t i = 0; i < Art::SEGMENTS.size(); ++i) {
        const engine::Point middle = bounds(i).centre();
        // Compares addresses, so a hit on a neighbour or on the display itself fails.
        EXPECT_EQ(display.hitTest(middle), &bar(i)) << Art::SEGMENTS[i];
    }
}

// p1 top, p2 upper left, p3 upper right, p4 middle, p5 lower left, p6 lower right, p7 bottom.
TEST_F(SegmentDisplayArtTest, BarsStandAsAFigureEight) {
    const auto across = [this](std::size_t i) { return bounds(i).w > bounds(i).h; };
    const auto y = [this](std::size_t i) { return bounds(i).centre().y; };
    const auto x = [this](std::size_t i) { return bounds(i).centre().x; };
    // Indexes 0, 3 and 6 are the lying bars p1, p4 and p7, which must share the centre line of the
    // middle one.
    for (std::size_t i : {0, 3, 6}) {
        EXPECT_TRUE(across(i)) << Art::SEGMENTS[i];
        EXPECT_DOUBLE_EQ(x(i), x(3));
    }
    for (std::size_t i : {1, 2, 4, 5}) {
        EXPECT_FALSE(across(i)) << Art::SEGMENTS[i];
    }
    // y grows downwards, so top, middle and bottom have rising values.
    EXPECT_LT(y(0), y(3));
    EXPECT_LT(y(3), y(6));
    EXPECT_LT(x(1), x(3));
    EXPECT_GT(x(2), x(3));
    EXPECT_LT(x(4), x(3));
    EXPECT_GT(x(5), x(3));
    EXPECT_LT(y(1), y(3));
    EXPECT_DOUBLE_EQ(y(1), y(2));
    EXPECT_GT(y(4), y(3));
    EXPECT_DOUBLE_EQ(y(4), y(5));
}

TEST(SegmentPaths, APathLeadsFromTheScreenToOneBarOfOneDisplay) {
    // The display number comes first and the bar number second, and bars count from 1 here, unlike
    // the indexes used above.
    EXPECT_EQ(std::string(SegmentDisplayArt::segmentPath(1, 1)), "led1.p1");
    EXPECT_EQ(std::string(SegmentDisplayArt::segmentPath(2, 6)), "led2.p6");
    EXPECT_EQ(std::string(SegmentDisplayArt::segmentPath(6, 7)), "led6.p7");
}

} // namespace
