/*
 * Checks the controls placed in the rooms: that they stand on their own room's frame only, have
 * the right symbol, cover neither the fixed parts of the screen nor each other, and stand in the
 * order their puzzle needs. The room tests share one level clip, and a lookup first moves that
 * clip to the frame asked for, so what is read belongs to the last frame visited. The key face
 * tests work without the level: they paint one key into a RecordingPainter and compare it with a
 * blank key. The last test looks only at fingertip heights.
 */
#include "ArtFixture.h"
#include "RecordingPainter.h"

#include "art/ArtKit.h"
#include "art/DoorArt.h"
#include "art/HoldButtonArt.h"
#include "art/KeyArt.h"
#include "art/KnockerArt.h"
#include "art/LevelScreenArt.h"
#include "art/WheelArt.h"
#include "art/rooms/EndScreenArt.h"
#include "art/rooms/Level01Art.h"
#include "art/rooms/Levels02to05Art.h"
#include "art/rooms/Levels11to15Art.h"
#include "art/rooms/Levels16to20Art.h"
#include "art/rooms/Levels21to25Art.h"
#include "art/rooms/Levels26to30Art.h"
#include "art/rooms/Levels31to35Art.h"
#include "art/rooms/RoomLooks.h"
#include "engine/SymbolLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap. A key that
// ends at y 440 stays clear of the bar that starts there, since 440 < 440 is false.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string describe(const engine::Rect& r) {
    std::ostringstream text;
    text << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
    return text.str();
}

class RoomControlsArtTest : public ArtFixture {
protected:
    engine::Clip& level = onScreen("spel");

    // Moves the level to the frame before it looks, because a control is a child only while its
    // frame shows. A missing control is reported here, and the level itself comes back so that the
    // caller has an object to use and the test runs on to its other checks.
    engine::DisplayObject& keyOn(int frame, const std::string& instance) {
        level.gotoAndStop(frame);
        engine::DisplayObject* key = level.getChildByName(instance);
        EXPECT_NE(key, nullptr) << instance << " on frame " << frame;
        return key != nullptr ? *key : level;
    }
    // What takes the presses of a control: the control itself, or the parts inside it with a hit
    // shape (a leaf's "bbutton", a display's bars).
    static void pressables(engine::DisplayObject& control, std::vector<engine::DisplayObject*>& found) {
        // The first object on a branch that has bounds is taken and its children are left out, so
        // a key with a hit shape counts once and not again for its parts.
        if (control.stageBounds()) {
            found.push_back(&control);
            return;
        }
        if (auto* container = dynamic_cast<engine::Container*>(&control)) {
            for (const auto& child : container->children()) {
                pressables(*child, found);
            }
        }
    }
    // The pressable parts of the controls the room's look places, as they stand on its frame.
    std::vector<engine::DisplayObject*> keysOn(int frame) {
        level.gotoAndStop(frame);
        std::vector<engine::DisplayObject*> keys;
        // A room without a look gives an empty list, and the checks on its keys then pass with
        // nothing to compare.
        if (const RoomLook* look = RoomLooks::find(frame)) {
            for (const RoomLook::Control& control : look->controls) {
                const std::size_t before = keys.size();
                pressables(keyOn(frame, control.instance), keys);
                EXPECT_GT(keys.size(), before)
                    << control.instance << " in room " << frame << " takes no press";
            }
        }
        return keys;
    }
    // What a key must never cover: the letters, the door, the bar and the ball at rest.
    std::vector<std::pair<std::string, engine::Rect>> frameParts() {
        // The rectangles are copies, so they stay valid when the level later moves from room to
        // room.
        std::vector<std::pair<std::string, engine::Rect>> parts = {
            {"door", {DoorArt::X, DoorArt::Y, DoorArt::WIDTH, DoorArt::HEIGHT}}, {"bar", {0, 440, 600, 40}}};
        for (const char* letter : LevelScreenArt::LETTERS) {
            parts.emplace_back(letter, *level.getChildByName(letter)->stageBounds());
        }
        auto* movie = dynamic_cast<engine::Clip*>(level.getChildByName("okbalmovie"));
        // The ball is measured on frame 60, where it has rolled in. Frame 1 is put back afterwards
        // so that the movie is left at its start, with the ball hidden.
        movie->gotoAndStop(60);
        parts.emplace_back("resting ball", *movie->childByPlacement("okbal")->stageBounds());
        movie->gotoAndStop(1);
        return parts;
    }
};

// A room's frame number and the instance names that must stand on it. A room may have more than
// one row, as room 19 does for its selectors and its switch.
struct ControlsCase {
    int level;
    std::vector<const char*> instances;
};

TEST_F(RoomControlsArtTest, EachRoomHasTheControlsItsPuzzlePressesOnItsFrameOnly) {
    using namespace Levels02to05Art;
    const ControlsCase cases[] = {
        {1, {Level01Art::BIG_KEY}},
        {3, {LEVEL3_KEYS.begin(), LEVEL3_KEYS.end()}},
        {4, {LEVEL4_KEYS.begin(), LEVEL4_KEYS.end()}},
        {5, {LEVEL5_KEYS.begin(), LEVEL5_KEYS.end()}},
        {11, {Levels11to15Art::LEVEL11_KEYS.begin(), Levels11to15Art::LEVEL11_KEYS.end()}},
        {12, {Levels11to15Art::LEVEL12_LOCK_KEY}},
        {13, {Levels11to15Art::LEVEL13_WHEELS.begin(), Levels11to15Art::LEVEL13_WHEELS.end()}},
        {14, {Levels11to15Art::LEVEL14_KNOCKER}},
        {16, {Levels16to20Art::LETTER_WHEELS.begin(), Levels16to20Art::LETTER_WHEELS.end()}},
        {18, {HoldButtonArt::INSTANCE}},
        {19, {Levels16to20Art::LEVEL19_SELECTORS.begin(), Levels16to20Art::LEVEL19_SELECTORS.end()}},
        {19, {Levels16to20Art::LEVEL19_SWITCH}},
        {20, {Levels16to20Art::LETTER_WHEELS.begin(), Levels16to20Art::LETTER_WHEELS.end()}},
        {22, {Levels21to25Art::LEVEL22_DISPLAYS.begin(), Levels21to25Art::LEVEL22_DISPLAYS.end()}},
        {24, {Levels21to25Art::LEVEL24_KEYS.begin(), Levels21to25Art::LEVEL24_KEYS.end()}},
        {25, {Levels21to25Art::LEVEL25_WHEELS.begin(), Levels21to25Art::LEVEL25_WHEELS.end()}},
        {27, {Levels26to30Art::LEVEL27_KEYS.begin(), Levels26to30Art::LEVEL27_KEYS.end()}},
        {28, {HoldButtonArt::INSTANCE}},
        {29, {Levels26to30Art::LEVEL29_WHEELS.begin(), Levels26to30Art::LEVEL29_WHEELS.end()}},
        {30, {Levels26to30Art::LEVEL30_SELECTOR, Levels26to30Art::LEVEL30_SWITCH}},
        {31, {Levels31to35Art::LEVEL31_KEYS.begin(), Levels31to35Art::LEVEL31_KEYS.end()}},
        {32, {Levels31to35Art::LEVEL32_WHEELS.begin(), Levels31to35Art::LEVEL32_WHEELS.end()}},
        {34,
         {Levels31to35Art::LEVEL34_HOME_KEY, Levels31to35Art::LEVEL34_LEFT_KEY,
          Levels31to35Art::LEVEL34_RIGHT_KEY}},
        {35, {Levels31to35Art::LEVEL35_KEYS.begin(), Levels31to35Art::LEVEL35_KEYS.end()}},
        {EndScreenArt::LEVEL, {EndScreenArt::MORE_GAMES}},
    };
    const auto& placements = platform.symbols.symbol("spel").placements;
    for (const ControlsCase& c : cases) {
        for (const char* instance : c.instances) {
            SCOPED_TRACE(std::string(instance) + " in room " + std::to_string(c.level));
            // The name alone does not pick one placement, since rooms 16 and 20 use the same wheel
            // names, so the frame must match too.
            auto it = std::find_if(placements.begin(), placements.end(), [&](const engine::Placement& p) {
                return p.instanceName == instance && p.holds(c.level);
            });
            ASSERT_NE(it, placements.end());
            // A placement kept from frame 3 to 5 would be found for room 3, yet fail here on its
            // last frame.
            EXPECT_EQ(it->firstFrame, c.level);
            EXPECT_EQ(it->lastFrame, c.level);
            EXPECT_TRUE(keyOn(c.level, instance).isShown());
        }
    }
}

TEST_F(RoomControlsArtTest, RoomFourHasAnArrowKeyAndAPadlockKey) {
    using Levels02to05Art::LEVEL4_KEYS;
    EXPECT_EQ(dynamic_cast<engine::Clip&>(keyOn(4, LEVEL4_KEYS[0])).symbolName(), KeyArt::ARROW_KEY);
    EXPECT_EQ(dynamic_cast<engine::Clip&>(keyOn(4, LEVEL4_KEYS[1])).symbolName(), KeyArt::LOCK_KEY);
}

TEST_F(RoomControlsArtTest, KeysStayClearOfTheFrameAndOfEachOther) {
    const auto parts = frameParts();
    for (int frame = 1; frame <= LevelScreenArt::ROOMS; ++frame) {
        const std::vector<engine::DisplayObject*> keys = keysOn(frame);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const engine::Rect bounds = *keys[i]->stageBounds();
            const std::string where = keys[i]->parent()->name + "." + keys[i]->name + "@" +
                                      std::to_string(frame) + " " + describe(bounds);
            for (const auto& [part, area] : parts) {
                EXPECT_FALSE(overlap(bounds, area)) << where << " covers the " << part;
            }
            // Starting at i + 1 compares each pair once and no key with itself: three keys give
            // the pairs 0-1, 0-2 and 1-2.
            for (std::size_t j = i + 1; j < keys.size(); ++j) {
                EXPECT_FALSE(overlap(bounds, *keys[j]->stageBounds()))
                    << where << " covers " << keys[j]->name;
            }
        }
    }
}

TEST_F(RoomControlsArtTest, RoomsTwelveToFourteenPressAPadlockWheelsAndAKnocker) {
    using namespace Levels11to15Art;
    EXPECT_EQ(dynamic_cast<engine::Clip&>(keyOn(12, LEVEL12_LOCK_KEY)).symbolName(), KeyArt::LOCK_KEY);
    // The wheels stand left to right under the picture's birds, flowers and clouds.
    double left = 0;
    for (const char* wheel : LEVEL13_WHEELS) {
        engine::DisplayObject& placed = keyOn(13, wheel);
        EXPECT_EQ(dynamic_cast<engine::Clip&>(placed).symbolName(), WheelArt::NUMBER_WHEEL) << wheel;
        // Each wheel must stand strictly to the right of the one before it; the first is measured
        // against 0.
        EXPECT_GT(placed.x, left) << wheel;
        left = placed.x;
    }
    EXPECT_EQ(dynamic_cast<engine::Clip&>(keyOn(14, LEVEL14_KNOCKER)).symbolName(), KnockerArt::KNOCKER);
}

// Room 31's keys stand as a compass, each at the side it names; room 34's arrows flank the home key.
TEST_F(RoomControlsArtTest, CompassAndWalkingKeysPointWhereTheyGo) {
    using namespace Levels31to35Art;
    const auto symbolOf = [this](int room, const char* key) {
        return dynamic_cast<engine::Clip&>(keyOn(room, key)).symbolName();
    };
    // The letters follow the order of LEVEL31_KEYS, which is north, west, east, south and not
    // clockwise: index 2 is the east key with the face e.
    const std::string faces = "nwes";
    for (std::size_t i = 0; i < LEVEL31_KEYS.size(); ++i) {
        EXPECT_EQ(symbolOf(31, LEVEL31_KEYS[i]), KeyArt::letteredKey(faces[i])) << LEVEL31_KEYS[i];
    }
    const engine::DisplayObject &north = keyOn(31, LEVEL31_KEYS[0]), &west = keyOn(31, LEVEL31_KEYS[1]);
    const engine::DisplayObject &east = keyOn(31, LEVEL31_KEYS[2]), &south = keyOn(31, LEVEL31_KEYS[3]);
    // y grows downwards, so north has the smallest y. West and east share a height, and north and
    // south share a column, which together make the cross.
    EXPECT_LT(north.y, west.y);
    EXPECT_DOUBLE_EQ(west.y, east.y);
    EXPECT_LT(east.y, south.y);
    EXPECT_LT(west.x, north.x);
    EXPECT_DOUBLE_EQ(north.x, south.x);
    EXPECT_LT(north.x, east.x);

    EXPECT_EQ(symbolOf(34, LEVEL34_LEFT_KEY), KeyArt::LEFT_ARROW_KEY);
    EXPECT_EQ(symbolOf(34, LEVEL34_HOME_KEY), KeyArt::HOME_KEY);
    EXPECT_EQ(symbolOf(34, LEVEL34_RIGHT_KEY), KeyArt::ARROW_KEY);
    EXPECT_LT(keyOn(34, LEVEL34_LEFT_KEY).x, keyOn(34, LEVEL34_HOME_KEY).x);
    EXPECT_LT(keyOn(34, LEVEL34_HOME_KEY).x, keyOn(34, LEVEL34_RIGHT_KEY).x);
}

TEST_F(RoomControlsArtTest, RoomsSixteenToTwentyTurnLetterWheelsHoldAButtonAndPickLetters) {
    using namespace Levels16to20Art;
    for (int room : {16, 20}) {
        double left = 0;
        for (const char* wheel : LETTER_WHEELS) {
            engine::DisplayObject& placed = keyOn(room, wheel);
            EXPECT_EQ(dynamic_cast<engine::Clip&>(placed).symbolName(), WheelArt::LETTER_WHEEL) << wheel;
            EXPECT_GT(placed.x, left) << wheel << " in room " << room;
            left = placed.x;
        }
    }
    EXPECT_EQ(dynamic_cast<engine::Clip&>(keyOn(18, HoldButtonArt::INSTANCE)).symbolName(),
              HoldButtonArt::SYMBOL);
    // Each key that picks a letter stands right under it.
    for (std::size_t i = 0; i < LEVEL19_SELECTORS.size(); ++i) {
        engine::DisplayObject& key = keyOn(19, LEVEL19_SELECTORS[i]);
        EXPECT_EQ(dynamic_cast<engine::Clip&>(key).symbolName(), KeyArt::SELECT_KEY);
        // Key i and letter i must share a column, so the x is compared exactly with the letter's
        // own; a larger y then puts the key below the letters.
        EXPECT_DOUBLE_EQ(key.x, LevelScreenArt::letterX(i)) << LEVEL19_SELECTORS[i];
        EXPECT_GT(key.y, LevelScreenArt::LETTER_Y) << LEVEL19_SELECTORS[i];
    }
    EXPECT_EQ(dynamic_cast<engine::Clip&>(keyOn(19, LEVEL19_SWITCH)).symbolName(), KeyArt::SWITCH_KEY);
}

struct OrderCase {
    int level;
    std::vector<std::string> answer;
    bool leftToRight;
};

TEST_F(RoomControlsArtTest, RoomThreeCountsUpAndRoomFiveHidesItsWord) {
    using namespace Levels02to05Art;
    // The keys in the order of their answers, "123456" and "five".
    const OrderCase cases[] = {{3, {LEVEL3_KEYS.begin(), LEVEL3_KEYS.end()}, true},
                               {5, {LEVEL5_KEYS[2], LEVEL5_KEYS[3], LEVEL5_KEYS[0], LEVEL5_KEYS[1]}, false}};
    // A false leftToRight asks only for one step back to the left, not for a full reversal: x
    // values 30, 40, 10, 20 are not sorted, because 10 follows 40. Equal neighbours would still
    // count as sorted.
    for (const OrderCase& c : cases) {
        std::vector<double> xs;
        for (const std::string& key : c.answer) {
            xs.push_back(keyOn(c.level, key).x);
        }
        EXPECT_EQ(std::is_sorted(xs.begin(), xs.end()), c.leftToRight) << "room " << c.level;
    }
}

// What a key of this symbol and instance name must paint: the exact texts in order, and whether it
// adds shapes beyond those of a blank key.
struct FaceCase {
    const char* symbol;
    const char* instance;
    std::vector<std::string> texts;
    bool pictogram;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of FaceCase.
// Without it a failing case is printed as raw bytes.
void PrintTo(const FaceCase& c, std::ostream* os) {
    *os << c.symbol << " as " << c.instance;
}

class KeyFaceArtTest : public ArtFixture, public ::testing::WithParamInterface<FaceCase> {
protected:
    // Calls the symbol's draw function directly, so the key needs no place on a screen. A new
    // painter for each call keeps the counts of two keys apart.
    RecordingPainter paintKey(const std::string& symbol, const std::string& instance) {
        engine::Clip& key = create(symbol);
        // The name must be set before the drawing, because a plain key takes its face from it:
        // knop3 paints 3 and knopv paints V.
        key.name = instance;
        RecordingPainter painter;
        platform.symbols.symbol(symbol).draw(painter, key);
        return painter;
    }
};

TEST_P(KeyFaceArtTest, FaceShowsItsTextOrItsPictogram) {
    const FaceCase& c = GetParam();
    const RecordingPainter blank = paintKey("knop", "knop");
    const RecordingPainter face = paintKey(c.symbol, c.instance);
    EXPECT_EQ(face.texts, c.texts);
    // A letter goes into texts and not into shapes, so a lettered key must not rise above the
    // blank key's count, while a pictogram must.
    EXPECT_EQ(face.shapes > blank.shapes, c.pictogram);
}

// The lettered keys show their own letter and not the digit of the instance name, and in upper
// case whether they are made from n or from W.
INSTANTIATE_TEST_SUITE_P(Keys, KeyFaceArtTest,
                         ::testing::Values(FaceCase{"knop", "knop3", {"3"}, false},
                                           FaceCase{"knop", "knopv", {"V"}, false},
                                           FaceCase{KeyArt::ARROW_KEY, "knop1", {}, true},
                                           FaceCase{KeyArt::LEFT_ARROW_KEY, "knop2", {}, true},
                                           FaceCase{KeyArt::HOME_KEY, "knop1", {}, true},
                                           FaceCase{KeyArt::letteredKey('n'), "knop1", {"N"}, false},
                                           FaceCase{KeyArt::letteredKey('W'), "knop2", {"W"}, false},
                                           FaceCase{KeyArt::LOCK_KEY, "knop2", {}, true},
                                           FaceCase{KeyArt::SELECT_KEY, "knop3", {}, true},
                                           FaceCase{KeyArt::SWITCH_KEY, "knop7", {}, true}));

TEST(HandArtTest, RaisedFingerReachesHigherThanAFoldedOne) {
    const ArtKit::RaisedFingers pointing = {false, true, false, false, false};
    // y grows downwards, so a higher fingertip has the smaller y. The raised finger must stand
    // more than 15 units above the folded one next to it.
    EXPECT_LT(ArtKit::fingertip(pointing, 1).y, ArtKit::fingertip(pointing, 2).y - 15);
    const ArtKit::RaisedFingers open = {true, true, true, true, true};
    // Finger 0 is left out. The others are held against finger 4 of the pointing hand, which is
    // folded.
    for (std::size_t finger = 1; finger <= 4; ++finger) {
        EXPECT_LT(ArtKit::fingertip(open, finger).y, ArtKit::fingertip(pointing, 4).y) << finger;
    }
}

} // namespace
