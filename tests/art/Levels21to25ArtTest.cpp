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
    engine::Clip& level = onScreen("spel");

    engine::Clip& part(int frame, const std::string& path) {
        level.gotoAndStop(frame);
        engine::DisplayObject* found = &level;
        std::size_t from = 0;
        for (std::size_t dot = 0; dot != std::string::npos; from = dot + 1) {
            dot = path.find('.', from);
            auto* container = dynamic_cast<engine::Container*>(found);
            found = container != nullptr ? container->getChildByName(path.substr(from, dot - from)) : nullptr;
            if (found == nullptr) {
                break;
            }
        }
        auto* clip = dynamic_cast<engine::Clip*>(found);
        EXPECT_NE(clip, nullptr) << path << " in room " << frame;
        return clip != nullptr ? *clip : level;
    }
    engine::Rect bounds(int frame, const std::string& path) { return *part(frame, path).stageBounds(); }
};

// A fingertip's worth: every bar, key and wheel of these rooms takes presses over 40 x 40 or more.
TEST_F(Levels21to25ArtTest, EveryControlIsAtLeastAFingertipWide) {
    std::vector<std::pair<int, std::string>> controls;
    for (std::size_t display = 1; display <= LEVEL22_DISPLAYS.size(); ++display) {
        for (std::size_t segment = 1; segment <= SegmentDisplayArt::SEGMENTS.size(); ++segment) {
            controls.emplace_back(22, SegmentDisplayArt::segmentPath(display, segment));
        }
    }
    for (const char* key : LEVEL24_KEYS) {
        controls.emplace_back(24, key);
    }
    for (const char* wheel : LEVEL25_WHEELS) {
        controls.emplace_back(25, wheel);
    }
    for (const auto& [room, path] : controls) {
        const engine::Rect area = bounds(room, path);
        EXPECT_GE(area.w, 40) << path << " in room " << room;
        EXPECT_GE(area.h, 40) << path << " in room " << room;
    }
}

TEST_F(Levels21to25ArtTest, RoomTwentyTwoHasTwoDisplaysSideBySide) {
    EXPECT_EQ(part(22, LEVEL22_DISPLAYS[0]).symbolName(), SegmentDisplayArt::DISPLAY);
    EXPECT_EQ(part(22, LEVEL22_DISPLAYS[1]).symbolName(), SegmentDisplayArt::DISPLAY);
    EXPECT_LT(bounds(22, SegmentDisplayArt::segmentPath(1, 3)).x,
              bounds(22, SegmentDisplayArt::segmentPath(2, 2)).x);
}

// n, w, e, s: north up, west left, east right, south down, each key lettered with its point.
TEST_F(Levels21to25ArtTest, RoomTwentyFourKeysStandAsACompass) {
    for (std::size_t i = 0; i < LEVEL24_KEYS.size(); ++i) {
        EXPECT_EQ(part(24, LEVEL24_KEYS[i]).symbolName(), KeyArt::letteredKey("nwes"[i])) << LEVEL24_KEYS[i];
    }
    const auto centre = [this](std::size_t i) { return bounds(24, LEVEL24_KEYS[i]).centre(); };
    EXPECT_LT(centre(0).y, centre(1).y);
    EXPECT_GT(centre(3).y, centre(1).y);
    EXPECT_DOUBLE_EQ(centre(0).x, centre(3).x);
    EXPECT_LT(centre(1).x, centre(0).x);
    EXPECT_GT(centre(2).x, centre(0).x);
    EXPECT_DOUBLE_EQ(centre(1).y, centre(2).y);
}

TEST_F(Levels21to25ArtTest, RoomTwentyFiveWheelsStandLeftToRight) {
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
}

} // namespace
