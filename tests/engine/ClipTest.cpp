/*
 * Tests how a clip moves along its timeline: which placed children exist on a frame, when frame
 * scripts run, and how stopping, jumping and wrapping behave. The fixture defines a small library
 * of two symbols whose scripts write into a shared trace, and the tests create clips from it, move
 * them and compare frames, children and trace. Creating a clip already runs scripts, so tests that
 * look at the trace clear it first. Symbols needed by a single test are added to the library
 * inside that test.
 */
#include "engine/Clip.h"
#include "engine/SymbolLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Clip;
using engine::Symbol;

// A library whose scripts write what they saw into one trace.
class TimelineFixture : public ::testing::Test {
protected:
    std::vector<std::string> trace;
    engine::SymbolLibrary library;

    // Builds a script that records its label and the frame the clip reports while it runs, for
    // example "host2@2"; a script run before the playhead had moved would show as "host2@1". The
    // script refers to the fixture, which outlives the clips the tests create.
    Symbol::Script note(const std::string& what) {
        return [this, what](Clip& c) { trace.push_back(what + "@" + std::to_string(c.currentFrame())); };
    }

    void SetUp() override {
        Symbol leaf;
        leaf.name = "leaf";
        leaf.totalFrames = 3;
        // Marks the creation of a leaf, since its first frame is entered then.
        leaf.scripts[1] = note("leaf1");
        library.define(leaf);

        Symbol host;
        host.name = "host";
        host.totalFrames = 5;
        host.labels = {{"start", 1}, {"middle", 3}, {"end", 5}};
        host.scripts[2] = note("host2");
        host.scripts[5] = note("host5");
        // The spans are inclusive and leave frame 3 to "always" alone: frames 1 and 2 have
        // "always" and "early", frames 4 and 5 have "always" and "late".
        host.placements = {
            {"always", "leaf", 1, 5},
            {"early", "leaf", 1, 2},
            {"late", "leaf", 4, 5},
        };
        library.define(host);
    }
};

// One jump: the clip is first put on `from`, then sent to the label or the number, and has to end
// on the expected frame with exactly these children in this order.
struct GotoCase {
    const char* name;
    int from;
    std::string targetLabel; // empty: by number
    int targetFrame;
    int expectedFrame;
    std::vector<std::string> expectedNames;
};

class GotoTable : public TimelineFixture, public ::testing::WithParamInterface<GotoCase> {};

TEST_P(GotoTable, EntersFrameWithItsChildren) {
    const GotoCase& c = GetParam();
    auto clip = library.create("host");
    clip->gotoAndStop(c.from);
    // The cases that go by label carry a target frame of 0, which is never used.
    if (c.targetLabel.empty()) {
        clip->gotoAndStop(c.targetFrame);
    } else {
        clip->gotoAndStop(c.targetLabel);
    }
    EXPECT_EQ(clip->currentFrame(), c.expectedFrame);
    std::vector<std::string> names;
    for (const auto& child : clip->children()) {
        names.push_back(child->name);
    }
    EXPECT_EQ(names, c.expectedNames);
}

// The host has 5 frames, so 99 ends on 5, where "late" is placed. An unknown label is no jump at
// all: the clip stays on 2 and keeps "early". Going back from 5 to "start" brings "early" into
// being again.
INSTANTIATE_TEST_SUITE_P(
    Timeline, GotoTable,
    ::testing::Values(GotoCase{"ByNumber", 1, "", 4, 4, {"always", "late"}},
                      GotoCase{"ByLabel", 1, "middle", 0, 3, {"always"}},
                      GotoCase{"BackToStartRecreatesEarly", 5, "start", 0, 1, {"always", "early"}},
                      GotoCase{"PastTheEndClamps", 1, "", 99, 5, {"always", "late"}},
                      GotoCase{"UnknownLabelStays", 2, "nowhere", 0, 2, {"always", "early"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimelineFixture, GotoRunsTheScriptBeforeItReturns) {
    auto clip = library.create("host");
    trace.clear();
    clip->gotoAndStop(2);
    // The exact trace also shows that the leaves, which stay placed on frame 2, do not run their
    // first script again.
    EXPECT_EQ(trace, (std::vector<std::string>{"host2@2"}));
}

TEST_F(TimelineFixture, CreatedChildrenRunTheirFrameOneScriptWhilePlaced) {
    trace.clear();
    bool placedWhenScriptRan = false;
    Symbol probe;
    probe.name = "probe";
    // Notes whether the child already has its parent when its first script runs, so scripts may
    // count on the parent from the start.
    probe.scripts[1] = [&](Clip& c) { placedWhenScriptRan = c.parent() != nullptr; };
    library.define(probe);
    Symbol holder;
    holder.name = "holder";
    holder.placements = {{"p", "probe", 1, 1}};
    library.define(holder);

    library.create("holder");
    EXPECT_TRUE(placedWhenScriptRan);
    auto host = library.create("host");
    // Two entries for the two leaves placed on frame 1. "late" does not exist yet, and the host
    // has no script on its first frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"leaf1@1", "leaf1@1"})); // always and early
}

// Identity is checked by address: moving within a span must not replace the child, or its state
// and any pointers to it would be lost. On frame 4 the span of "early" is over and the name is no
// longer found.
TEST_F(TimelineFixture, ChildrenOnAHoldingSpanStayTheSameObject) {
    auto clip = library.create("host");
    auto* always = clip->getChildByName("always");
    auto* early = clip->getChildByName("early");
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildByName("always"), always);
    EXPECT_EQ(clip->getChildByName("early"), early);
    clip->gotoAndStop(4);
    EXPECT_EQ(clip->getChildByName("always"), always);
    EXPECT_EQ(clip->getChildByName("early"), nullptr);
}

TEST_F(TimelineFixture, RecreatedChildStartsAfresh) {
    auto clip = library.create("host");
    auto* early = static_cast<Clip*>(clip->getChildByName("early"));
    // Moves the child off its first frame, so that a kept object would be recognised by its frame
    // 3 after the return.
    early->gotoAndStop(3);
    clip->gotoAndStop(4);
    clip->gotoAndStop(1);
    auto* again = static_cast<Clip*>(clip->getChildByName("early"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentFrame(), 1);
}

TEST_F(TimelineFixture, PlacedChildrenKeepOrderBelowCodeChildren) {
    auto clip = library.create("host");
    // Added by code at a time when "late" does not exist. When frame 4 creates "late", it must go
    // below this child, although it is the younger of the two.
    clip->addChild(library.create("leaf"));
    clip->children().back()->name = "code";
    clip->gotoAndStop(4);
    std::vector<std::string> names;
    for (const auto& child : clip->children()) {
        names.push_back(child->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"always", "late", "code"}));
}

TEST_F(TimelineFixture, AdvancingRunsScriptsAndWraps) {
    auto clip = library.create("host");
    trace.clear();
    // From frame 1 the five steps enter 2, 3, 4, 5 and, by wrapping, 1 again.
    for (int i = 0; i < 5; ++i) {
        clip->advanceTimeline();
    }
    EXPECT_EQ(clip->currentFrame(), 1);
    // Frame 2 and 5 scripts ran while advancing; the children's own timelines advanced as well,
    // and the wrap re-created "early", whose frame-1 script ran on creation.
    const std::vector<std::string> hostSteps = [&] {
        // The leaves write into the same trace, so the host's entries are picked out by their
        // prefix.
        std::vector<std::string> steps;
        for (const auto& entry : trace) {
            if (entry.rfind("host", 0) == 0) {
                steps.push_back(entry);
            }
        }
        return steps;
    }();
    EXPECT_EQ(hostSteps, (std::vector<std::string>{"host2@2", "host5@5"}));
}

// Stopping holds the clip's own playhead and does not reach its children: the host stays on 1
// while the leaf goes from 1 to 2.
TEST_F(TimelineFixture, StoppedClipDoesNotAdvanceButItsChildrenDo) {
    auto clip = library.create("host");
    clip->stop();
    auto* always = static_cast<Clip*>(clip->getChildByName("always"));
    clip->advanceTimeline();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(always->currentFrame(), 2);
}

TEST_F(TimelineFixture, ChildCreatedThisTickFirstAdvancesNextTick) {
    auto clip = library.create("host");
    // Frame 3 is the last one before "late" begins, and playing on is needed for the next step to
    // enter 4.
    clip->gotoAndPlay(3);
    clip->advanceTimeline(); // enters 4: "late" is created on its frame 1
    auto* late = static_cast<Clip*>(clip->getChildByName("late"));
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->currentFrame(), 1);
    clip->advanceTimeline();
    EXPECT_EQ(late->currentFrame(), 2);
}

// A step walks the children as they were when it began: one taken off meanwhile is not advanced and
// lives until the walk has passed it, one put on meanwhile waits for the next tick.
TEST_F(TimelineFixture, ChildrenTakenOffOrPutOnByASiblingsScriptThisTick) {
    Symbol watched;
    watched.name = "watched";
    watched.totalFrames = 3;
    // On frame 2, so that a trace entry appears as soon as one of these clips is advanced by a
    // single step.
    watched.scripts[2] = note("watched");
    library.define(watched);
    auto parent = library.create("leaf");
    auto swapper = library.create("leaf");
    auto takenOff = library.create("watched");
    auto putOn = library.create("watched");
    takenOff->name = "takenOff";
    putOn->name = "putOn";
    // Watches the object without owning it, so the test can tell when the last owner has let go.
    std::weak_ptr<engine::DisplayObject> gone = takenOff;
    // The script belongs to a child of `parent`, so holding `parent` by value would make the two
    // own each other and neither would be freed.
    swapper->addFrameScript(2, [&parent, &putOn](Clip& c) {
        parent->removeChild(parent->getChildByName("takenOff"));
        parent->addChild(putOn);
        c.stop();
    });
    // The order matters: the swapper is walked first, so its script removes the other child before
    // the walk gets to it.
    parent->addChild(swapper);
    // Gives up the test's own reference; otherwise the object would live on after its removal and
    // the check for expiry would fail.
    parent->addChild(std::move(takenOff));
    trace.clear();
    parent->advanceTimeline();
    EXPECT_TRUE(gone.expired()) << "let go once the walk passed it";
    EXPECT_EQ(swapper->currentFrame(), 2);
    EXPECT_EQ(putOn->currentFrame(), 1) << "put on this tick";
    EXPECT_EQ(trace, (std::vector<std::string>{})) << "neither watched clip advanced";
    parent->advanceTimeline();
    EXPECT_EQ(putOn->currentFrame(), 2);
    // On the second step the child that was put on is part of the walk from the beginning, so it
    // advances and its script runs.
    EXPECT_EQ(trace, (std::vector<std::string>{"watched@2"}));
}

TEST_F(TimelineFixture, ScriptThatStopsHoldsThePlayhead) {
    auto clip = library.create("host");
    clip->addFrameScript(3, [](Clip& c) { c.stop(); });
    clip->play();
    // The first two steps enter 2 and 3, where the script stops the clip; the other four must
    // leave it there.
    for (int i = 0; i < 6; ++i) {
        clip->advanceTimeline();
    }
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(TimelineFixture, ScriptMayJumpElsewhere) {
    auto clip = library.create("host");
    clip->addFrameScript(2, [](Clip& c) { c.gotoAndStop("end"); });
    // The script on frame 2 runs inside this call and jumps on to 5 with a stop. Its jump is the
    // one that lasts, although the outer call asked the clip to play.
    clip->gotoAndPlay(2);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(TimelineFixture, CurrentLabelIsTheLastLabelAtOrBefore) {
    auto clip = library.create("host");
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "start"}, {2, "start"}, {3, "middle"}, {4, "middle"}, {5, "end"}};
    for (const auto& [frame, label] : cases) {
        clip->gotoAndStop(frame);
        EXPECT_EQ(clip->currentLabel().value_or("none"), label) << "frame " << frame;
    }
    // A symbol without labels gives no value, which differs from an empty label.
    auto leaf = library.create("leaf");
    EXPECT_FALSE(leaf->currentLabel().has_value());
}

// Stepping a single frame would wrap from 1 to 1, and that does not count as entering the frame;
// the one run comes from the creation.
TEST_F(TimelineFixture, OneFrameClipDoesNotRerunItsScript) {
    int runs = 0;
    Symbol still;
    still.name = "still";
    still.scripts[1] = [&runs](Clip&) { ++runs; };
    library.define(still);
    auto clip = library.create("still");
    clip->advanceTimeline();
    clip->advanceTimeline();
    EXPECT_EQ(runs, 1);
}

} // namespace

namespace {

TEST(ClipAnimation, PlacementMovesItsChildOnEveryFrameOfItsSpan) {
    engine::SymbolLibrary library;
    engine::Symbol dot;
    dot.name = "dot";
    library.define(dot);
    engine::Symbol slide;
    slide.name = "slide";
    slide.totalFrames = 6;
    engine::Placement moving{"dot", "dot", 2, 5};
    // The function gets the frame of the clip that holds the child, not the child's own. It sets
    // the position outright, so a jump gives the same place as playing through: 20 on frame 2 and
    // 40 on frame 4.
    moving.animate = [](engine::DisplayObject& d, int frame) { d.x = 10.0 * frame; };
    slide.placements = {moving};
    library.define(slide);

    auto clip = library.create("slide");
    EXPECT_EQ(clip->getChildByName("dot"), nullptr);
    clip->gotoAndStop(2);
    auto* child = clip->getChildByName("dot");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->x, 20);
    clip->gotoAndStop(4);
    // The child is moved and not made anew while the span lasts.
    EXPECT_EQ(clip->getChildByName("dot"), child);
    EXPECT_EQ(child->x, 40);
    clip->gotoAndStop(6);
    EXPECT_EQ(clip->getChildByName("dot"), nullptr);
}

} // namespace
