/*
 * Sends pointer moves, presses, releases and keys to a stage and checks which listeners hear them
 * and in what order. The pointer fixture builds a panel with two buttons from symbols, and its
 * listeners write each event with its target and current target into one list. A table of gestures
 * compares that list, while single tests change the nodes first to check visibility, transforms,
 * the hand cursor and bounds. The last two tests need no panel: they cover key listeners and the
 * order of clips and listeners within a tick.
 */
#include "engine/Stage.h"
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::PointerType;

// A panel at (100, 100) holding a button at (10, 10) of 50 x 40, and a second button beside it.
class PointerFixture : public ::testing::Test {
protected:
    std::shared_ptr<engine::Stage> stage = std::make_shared<engine::Stage>();
    engine::SymbolLibrary library;
    std::shared_ptr<engine::Clip> panel;
    engine::DisplayObject* button = nullptr;
    engine::DisplayObject* other = nullptr;
    std::vector<std::string> seen;

    void SetUp() override {
        engine::Symbol buttonSymbol;
        buttonSymbol.name = "button";
        buttonSymbol.hitShape = engine::HitShape::rect(0, 0, 50, 40);
        library.define(buttonSymbol);
        engine::Symbol panelSymbol;
        panelSymbol.name = "panel";
        // Both children are made from the button symbol under names of their own. With the panel
        // at (100, 100) the first covers 110 to 160 on x and the second 200 to 250, both 110 to
        // 150 on y. So (120, 120) hits the first, (220, 120) the second and (5, 5) nothing.
        panelSymbol.placements = {{"button", "button", 1, 1, 10, 10}, {"other", "button", 1, 1, 100, 10}};
        library.define(panelSymbol);
        panel = library.create("panel");
        panel->x = panel->y = 100;
        stage->addChild(panel);
        // Plain pointers to children of the panel, usable while the panel lives.
        button = panel->getChildByName("button");
        other = panel->getChildByName("other");
        // The cast gives the list a single element type; a Clip pointer beside DisplayObject
        // pointers would not let the compiler deduce one.
        for (auto* node : {static_cast<engine::DisplayObject*>(panel.get()), button, other}) {
            listenAll(*node);
        }
    }

    // Makes the node write down what it hears. An entry such as "down:button>panel" means that the
    // press hit the button and is now heard by the panel, which is how bubbling shows in the list.
    void listenAll(engine::DisplayObject& node) {
        const std::pair<PointerType, const char*> kinds[] = {{PointerType::Down, "down"},
                                                             {PointerType::Up, "up"},
                                                             {PointerType::Out, "out"},
                                                             {PointerType::Click, "click"}};
        for (const auto& [type, word] : kinds) {
            // The word is copied into the listener as a string, so the listener does not depend on
            // the local array.
            node.addListener(type, [this, word = std::string(word)](engine::PointerEvent& e) {
                seen.push_back(word + ":" + e.target->name + ">" + e.currentTarget->name);
            });
        }
    }
};

// A gesture as a row of steps, each a letter and a stage position, with the entries it must leave
// in the fixture's list.
struct GestureCase {
    const char* name;
    std::vector<std::pair<char, std::pair<double, double>>> steps; // 'm'ove, 'd'own, 'u'p, 'l'eave
    std::vector<std::string> expected;
};

class GestureTable : public PointerFixture, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(GestureTable, DispatchesAndBubbles) {
    for (const auto& [kind, at] : GetParam().steps) {
        switch (kind) {
        case 'm':
            stage->pointerMove(at.first, at.second);
            break;
        case 'd':
            stage->pointerDown(at.first, at.second);
            break;
        case 'u':
            stage->pointerUp(at.first, at.second);
            break;
        // Stands for 'l'; the position in such a step is not used.
        default:
            stage->pointerLeave();
            break;
        }
    }
    EXPECT_EQ(seen, GetParam().expected);
}

// A click needs the press and the release on the same object. In the second row the release at
// (220, 120) is over the other button, so the pressed one hears out, the other hears up, and there
// is no click. Leaving after a press gives out without up.
INSTANTIATE_TEST_SUITE_P(
    Pointer, GestureTable,
    ::testing::Values(GestureCase{"ClickOnButtonBubblesToPanel",
                                  {{'d', {120, 120}}, {'u', {130, 125}}},
                                  {"down:button>button", "down:button>panel", "up:button>button",
                                   "up:button>panel", "click:button>button", "click:button>panel"}},
                      GestureCase{"DownAndUpOnDifferentObjectsIsNoClick",
                                  {{'d', {120, 120}}, {'u', {220, 120}}},
                                  {"down:button>button", "down:button>panel", "out:button>button",
                                   "out:button>panel", "up:other>other", "up:other>panel"}},
                      GestureCase{"MissingEverythingDispatchesNothing", {{'d', {5, 5}}, {'u', {5, 5}}}, {}},
                      GestureCase{"TouchEndCountsAsLeaving",
                                  {{'d', {120, 120}}, {'l', {0, 0}}},
                                  {"down:button>button", "down:button>panel", "out:button>button",
                                   "out:button>panel"}},
                      GestureCase{"MovingOffSendsOut",
                                  {{'m', {120, 120}}, {'m', {300, 300}}},
                                  {"out:button>button", "out:button>panel"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerFixture, HiddenObjectsTakeNoPointer) {
    button->visible = false;
    stage->pointerDown(120, 120);
    EXPECT_TRUE(seen.empty());
    // The stage keeps the pointer's position even when the press hits nothing.
    EXPECT_EQ(stage->mouseX, 120);
}

TEST_F(PointerFixture, HitTestFollowsScaleAndRotation) {
    panel->scaleX = 2;
    // The point is x = 210, which in the panel is (210 - 100) / 2 = 55 and lies within the
    // button's 10 to 60. Without the scale it would be 110 and hit the other button instead.
    stage->pointerDown(100 + 2 * 55, 125); // button spans 20..120 on x after scaling
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "down:button>button");
    seen.clear();
    panel->scaleX = 1;
    panel->rotation = 90; // button now lies left of the panel's origin
    // A turn of 90 degrees takes a panel point (x, y) to (-y, x). The offset (-25, 30) thus comes
    // from (30, 25), which lies inside the button.
    stage->pointerDown(100 - 25, 100 + 30);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "down:button>button");
}

TEST_F(PointerFixture, ListenerThatRemovesThePanelStillBubbles) {
    button->addListener(PointerType::Down,
                        [this](engine::PointerEvent&) { stage->removeChild(panel.get()); });
    panel.reset();
    stage->pointerDown(120, 120);
    EXPECT_EQ(seen, (std::vector<std::string>{"down:button>button", "down:button>panel"}));
}

TEST_F(PointerFixture, HandCursorNeedsFlagAndListener) {
    // Both buttons have listeners from SetUp, so here it is the flag and the pointer's position
    // that decide.
    engine::DisplayObject& plain = *other;
    stage->pointerMove(120, 120);
    EXPECT_FALSE(stage->wantsHandCursor());
    button->useHandCursor = true;
    // The flag counts at once, without another move of the pointer.
    EXPECT_TRUE(stage->wantsHandCursor());
    stage->pointerMove(5, 5);
    EXPECT_FALSE(stage->wantsHandCursor());
    plain.useHandCursor = true;
    stage->pointerMove(220, 120);
    EXPECT_TRUE(stage->wantsHandCursor());
}

TEST_F(PointerFixture, StageBoundsOfAHitShape) {
    const auto bounds = button->stageBounds();
    ASSERT_TRUE(bounds.has_value());
    EXPECT_DOUBLE_EQ(bounds->x, 110);
    EXPECT_DOUBLE_EQ(bounds->y, 110);
    EXPECT_DOUBLE_EQ(bounds->w, 50);
    EXPECT_DOUBLE_EQ(bounds->h, 40);
    // The panel's symbol has no hit shape, and those of its children do not give it bounds.
    EXPECT_FALSE(panel->stageBounds().has_value());
}

TEST(StageKeys, ListenersRunInOrderAndMayCancel) {
    engine::Stage stage;
    std::vector<std::string> seen;
    stage.addKeyListener(engine::KeyPhase::Down, [&](engine::KeyEvent& e) { seen.push_back("a:" + e.key); });
    // Keeps the number that addKeyListener returns, as the listener is later removed by it.
    const int second = stage.addKeyListener(engine::KeyPhase::Down, [&](engine::KeyEvent& e) {
        seen.push_back("b:" + e.key);
        e.preventDefault();
    });
    stage.addKeyListener(engine::KeyPhase::Up, [&](engine::KeyEvent& e) { seen.push_back("up:" + e.key); });
    EXPECT_TRUE(stage.key(engine::KeyPhase::Down, "back"));
    // The result tells whether a listener cancelled this key. The cancelled press before it must
    // not affect the release, which has its own listener.
    EXPECT_FALSE(stage.key(engine::KeyPhase::Up, "back"));
    stage.removeKeyListener(second);
    EXPECT_FALSE(stage.key(engine::KeyPhase::Down, "menu"));
    EXPECT_EQ(seen, (std::vector<std::string>{"a:back", "b:back", "up:back", "a:menu"}));
}

TEST(StageTick, ClipsAdvanceBeforeTickListeners) {
    auto stage = std::make_shared<engine::Stage>();
    engine::SymbolLibrary library;
    engine::Symbol counter;
    counter.name = "counter";
    // Ten frames leave room for two ticks without reaching the last frame.
    counter.totalFrames = 10;
    library.define(counter);
    auto clip = library.create("counter");
    stage->addChild(clip);
    std::vector<int> framesSeen;
    stage->addTickListener([&] { framesSeen.push_back(clip->currentFrame()); });
    stage->tick();
    stage->tick();
    // The clip moves on from frame 1 before the listener looks, so the first tick shows 2. Had the
    // listeners run first, the list would be 1 and 2.
    EXPECT_EQ(framesSeen, (std::vector<int>{2, 3}));
}

} // namespace
