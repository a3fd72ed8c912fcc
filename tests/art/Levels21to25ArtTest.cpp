/*
 * Checks the layout of rooms 21 to 25, where the room number is the frame of "spel". One level
 * clip is made for each test, and part() moves it to a room before looking up a child by name. The
 * bounds helpers build on part(), so each query sets its own frame and the order of queries does
 * not matter. The tests then compare sizes, symbols and positions.
 */
#include "ArtFixture.h"

#include "art/KeyArt.h"
#include "art/PendulumArt.h"
#include "art/WheelArt.h"
#include "art/rooms/Levels21to25Art.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Levels21to25Art;

class Levels21to25ArtTest : public ArtFixture {
protected:
    // Initialised after the ArtFixture base is constructed, so the symbols and the screen are
    // ready when onScreen uses them.
    engine::Clip& level = onScreen("spel");

    // Moves the shared level to the frame as a side effect. A missing child is recorded as a
    // failure and the level itself is returned, so the caller still holds a valid reference.
    engine::Clip& part(int frame, const std::string& instance) {
        level.gotoAndStop(frame);
        auto* clip = dynamic_cast<engine::Clip*>(level.getChildByName(instance));
        EXPECT_NE(clip, nullptr) << instance << " in room " << frame;
        return clip != nullptr ? *clip : level;
    }
    // The part must have stage bounds, because the optional is dereferenced without a check.
    engine::Rect bounds(int frame, const std::string& instance) {
        return *part(frame, instance).stageBounds();
    }
    // Bar s (1 for p1) of display d (1 for led1) in room 22.
    engine::Rect barBounds(std::size_t d, std::size_t s) {
        // The arguments count from 1 and the arrays from 0: display 2, bar 3 reads
        // LEVEL22_DISPLAYS.at(1) and SEGMENTS.at(2). An index outside the arrays throws from at().
        engine::DisplayObject* bar =
            part(22, LEVEL22_DISPLAYS.at(d - 1)).getChildByName(SegmentDisplayArt::SEGMENTS.at(s - 1));
        EXPECT_NE(bar, nullptr) << "bar " << s << " of display " << d;
        // The empty rectangle then fails the size check as well, but the test can go on to the
        // other bars.
        return bar != nullptr ? *bar->stageBounds() : engine::Rect{};
    }
};

// A fingertip's worth: every bar, key and wheel of these rooms takes presses over 40 x 40 or more.
TEST_F(Levels21to25ArtTest, EveryControlIsAtLeastAFingertipWide) {
    // Gathers name and area first, so the same two checks serve all the rooms and a failure names
    // its control.
    std::vector<std::pair<std::string, engine::Rect>> controls;
    for (std::size_t display = 1; display <= LEVEL22_DISPLAYS.size(); ++display) {
        for (std::size_t segment = 1; segment <= SegmentDisplayArt::SEGMENTS.size(); ++segment) {
            controls.emplace_back(SegmentDisplayArt::segmentPath(display, segment),
                                  barBounds(display, segment));
        }
    }
    for (const char* key : LEVEL24_KEYS) {
        controls.emplace_back(key, bounds(24, key));
    }
    for (const char* wheel : LEVEL25_WHEELS) {
        controls.emplace_back(wheel, bounds(25, wheel));
    }
    for (const auto& [control, area] : controls) {
        EXPECT_GE(area.w, 40) << control;
        EXPECT_GE(area.h, 40) << control;
    }
}

TEST_F(Levels21to25ArtTest, RoomTwentyTwoHasTwoDisplaysSideBySide) {
    EXPECT_EQ(part(22, LEVEL22_DISPLAYS[0]).symbolName(), SegmentDisplayArt::DISPLAY);
    EXPECT_EQ(part(22, LEVEL22_DISPLAYS[1]).symbolName(), SegmentDisplayArt::DISPLAY);
    EXPECT_LT(barBounds(1, 3).x, barBounds(2, 2).x) << "the first display stands left of the second";
}

// n, w, e, s: north up, west left, east right, south down, each key lettered with its point.
TEST_F(Levels21to25ArtTest, RoomTwentyFourKeysStandAsACompass) {
    for (std::size_t i = 0; i < LEVEL24_KEYS.size(); ++i) {
        // The literal is indexed in step with LEVEL24_KEYS, so the keys must stay in the order n,
        // w, e, s.
        EXPECT_EQ(part(24, LEVEL24_KEYS[i]).symbolName(), KeyArt::letteredKey("nwes"[i])) << LEVEL24_KEYS[i];
    }
    const auto centre = [this](std::size_t i) { return bounds(24, LEVEL24_KEYS[i]).centre(); };
    // Stage y grows downwards, so the north key has the smaller y. North and south must share an
    // x, and west and east a y.
    EXPECT_LT(centre(0).y, centre(1).y);
    EXPECT_GT(centre(3).y, centre(1).y);
    EXPECT_DOUBLE_EQ(centre(0).x, centre(3).x);
    EXPECT_LT(centre(1).x, centre(0).x);
    EXPECT_GT(centre(2).x, centre(0).x);
    EXPECT_DOUBLE_EQ(centre(1).y, centre(2).y);
}

TEST_F(Levels21to25ArtTest, RoomTwentyFiveWheelsStandLeftToRight) {
    // Each wheel must stand strictly right of the last, and the first one right of x 0.
    double left = 0;
    for (const char* wheel : LEVEL25_WHEELS) {
        EXPECT_EQ(part(25, wheel).symbolName(), WheelArt::NUMBER_WHEEL) << wheel;
        EXPECT_GT(part(25, wheel).x, left) << wheel;
        left = part(25, wheel).x;
    }
}

TEST_F(Levels21to25ArtTest, RoomTwentyOneHasItsPendulumSwinging) {
    level.gotoAndStop(21);
    const auto& children = level.children();
    const auto pendulum = std::find_if(children.begin(), children.end(), [](const auto& child) {
        auto* clip = dynamic_cast<engine::Clip*>(child.get());
        return clip != nullptr && clip->symbolName() == PendulumArt::PENDULUM;
    });
    ASSERT_NE(pendulum, children.end());
    EXPECT_TRUE(dynamic_cast<engine::Clip&>(**pendulum).isPlaying());
    // The search starts at the pendulum, not at the first child, so only a face that comes later
    // in the child order, and so is drawn over it, is found.
    const auto face = std::find_if(pendulum, children.end(), [](const auto& child) {
        auto* clip = dynamic_cast<engine::Clip*>(child.get());
        return clip != nullptr && clip->symbolName() == PendulumArt::FACE;
    });
    ASSERT_NE(face, children.end()) << "the face hangs over the pendulum";
    EXPECT_EQ((*face)->x, (*pendulum)->x);
    EXPECT_EQ((*face)->y, (*pendulum)->y) << "at its pivot";
}

} // namespace
