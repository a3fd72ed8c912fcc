#include "engine/DamageTracker.h"
#include "engine/BoundsPainter.h"
#include "engine/Clip.h"
#include "engine/Stage.h"
#include "engine/SymbolLibrary.h"
#include "platform/cairo/PngCanvas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using engine::Rect;

// A backdrop over the whole stage and a 20 x 20 square whose colour follows its frame (frames 2 and 3
// look alike), with the text, picture and width code hands it.
class DamageFixture : public ::testing::Test {
protected:
    std::shared_ptr<engine::Stage> stage = std::make_shared<engine::Stage>();
    engine::SymbolLibrary library;
    engine::DamageTracker tracker;
    std::shared_ptr<engine::Clip> square;

    void SetUp() override {
        engine::Symbol backdrop;
        backdrop.name = "backdrop";
        backdrop.draw = [](engine::Painter& p, const engine::Clip&) {
            p.fillRect(0, 0, 600, 480, engine::Paint::solid(engine::Color::rgb(0x203040)));
        };
        library.define(backdrop);
        engine::Symbol box;
        box.name = "box";
        box.totalFrames = 3;
        box.scripts[1] = [](engine::Clip& c) { c.stop(); };
        box.draw = [](engine::Painter& p, const engine::Clip& c) {
            const auto found = c.vars.find("width");
            const double width = found != c.vars.end() ? found->second : 20;
            p.fillRect(0, 0, width, 20,
                       engine::Paint::solid(engine::Color::rgb(c.currentFrame() == 1 ? 0xff8000 : 0x00c0ff)));
            if (!c.text.empty()) {
                p.fillText(c.text, 2, 14, engine::Font{4}, engine::Paint::solid({}), engine::TextAlign::Left,
                           engine::TextBaseline::Alphabetic);
            }
            if (c.picture) {
                p.drawPicture(*c.picture, 0, 0, 20, 20);
            }
        };
        library.define(box);
        stage->addChild(library.create("backdrop"));
        square = library.create("box");
        square->x = 100;
        square->y = 50;
        stage->addChild(square);
        tracker.update(*stage);
    }

    static engine::Paint paint() { return engine::Paint::solid(engine::Color::rgb(0x806040)); }

    static bool covers(const std::vector<Rect>& areas, Rect r) {
        for (const Rect& a : areas) {
            if (a.x <= r.x && a.y <= r.y && a.x + a.w >= r.x + r.w && a.y + a.h >= r.y + r.h) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(DamageFixture, FirstCallIsTheWholeStageThenNothingUntilAChange) {
    engine::DamageTracker fresh;
    const auto first = fresh.update(*stage);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].w, 600);
    EXPECT_EQ(first[0].h, 480);
    EXPECT_TRUE(fresh.update(*stage).empty());
    fresh.forget();
    EXPECT_EQ(fresh.update(*stage).size(), 1u);
}

TEST_F(DamageFixture, ChangesReportWhereThePictureWasAndIs) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<Rect> mustCover;
    };
    const std::vector<Case> cases = {
        {"NewFrame", [this] { square->gotoAndStop(2); }, {{100, 50, 20, 20}}},
        {"Moved", [this] { square->x = 300; }, {{100, 50, 20, 20}, {300, 50, 20, 20}}},
        {"Hidden", [this] { square->visible = false; }, {{100, 50, 20, 20}}},
        {"Faded", [this] { square->alpha = 0.5; }, {{100, 50, 20, 20}}},
        {"Scaled", [this] { square->scaleX = 3; }, {{100, 50, 60, 20}}},
        {"Removed", [this] { stage->removeChild(square.get()); }, {{100, 50, 20, 20}}},
        // What code hands a clip to draw is part of its picture too.
        {"NewText", [this] { square->text = "caption"; }, {{100, 50, 20, 20}}},
        {"NewPicture",
         [this] { square->picture = std::make_shared<engine::Picture>(); },
         {{100, 50, 20, 20}}},
        {"NewVariable", [this] { square->vars["width"] = 18; }, {{100, 50, 20, 20}}},
    };
    for (const Case& c : cases) {
        SetUp();
        c.change();
        const auto areas = tracker.update(*stage);
        ASSERT_FALSE(areas.empty()) << c.name;
        for (const Rect& r : c.mustCover) {
            EXPECT_TRUE(covers(areas, r)) << c.name;
        }
        for (const Rect& a : areas) {
            EXPECT_LT(a.w * a.h, 600.0 * 480 / 4) << c.name << ": only the changed part, not the backdrop";
        }
        EXPECT_TRUE(tracker.update(*stage).empty()) << c.name;
        stage->removeChild(square.get());
        stage->removeChild(stage->childAt(0));
    }
}

// A pause that counts ticks moves the frame and the counter but draws the same picture.
TEST_F(DamageFixture, AFrameThatDrawsAsTheOneBeforeChangesNothing) {
    square->gotoAndStop(2);
    ASSERT_FALSE(tracker.update(*stage).empty());
    square->gotoAndStop(3);
    EXPECT_TRUE(tracker.update(*stage).empty()) << "frames 2 and 3 draw alike";
    square->vars["count"] = 1;
    EXPECT_TRUE(tracker.update(*stage).empty()) << "a counter the picture does not show";
    square->gotoAndStop(1);
    EXPECT_FALSE(tracker.update(*stage).empty());
}

TEST_F(DamageFixture, ManyChangesBecomeOneBox) {
    std::vector<std::shared_ptr<engine::Clip>> boxes;
    for (int i = 0; i < 30; ++i) {
        boxes.push_back(library.create("box"));
        boxes.back()->x = 10.0 * i;
        stage->addChild(boxes.back());
    }
    EXPECT_EQ(tracker.update(*stage).size(), 1u);
}

// A change right of a slanted shape in the same rows reaches back past the shape's left edge, so
// the shape is drawn from where a full redraw starts its rows; straight-edged shapes are cut anywhere.
TEST_F(DamageFixture, AnAreaReachesBackPastTheSlantedShapesItsLeftEdgeWouldCut) {
    struct Case {
        const char* name;
        std::function<void(engine::Painter&)> draw;
        double left; // of the area around a change at x 400, in stage units
    };
    const std::vector<Case> cases = {
        {"NothingUnderIt", [](engine::Painter&) {}, 398},
        {"AStraightBand", [](engine::Painter& p) { p.fillRect(0, 40, 600, 40, paint()); }, 398},
        {"ACircleAcrossItsEdge", [](engine::Painter& p) { p.fillCircle(390, 60, 30, paint()); }, 358},
        {"ACircleAboveIt", [](engine::Painter& p) { p.fillCircle(390, 10, 8, paint()); }, 398},
        {"ACircleWhollyInside", [](engine::Painter& p) { p.fillCircle(410, 60, 5, paint()); }, 398},
        {"ACircleLeftOfIt", [](engine::Painter& p) { p.fillCircle(300, 60, 30, paint()); }, 398},
        // The first circle's box takes the edge into the second, and that one's further.
        {"ARowOfCircles",
         [](engine::Painter& p) {
             p.fillCircle(390, 60, 30, paint());
             p.fillCircle(340, 60, 30, paint());
         },
         308},
        {"ATiltedBandFromTheLeftEdge",
         [](engine::Painter& p) {
             p.beginPath();
             p.moveTo(0, 40);
             p.lineTo(600, 50);
             p.lineTo(600, 80);
             p.lineTo(0, 70);
             p.fill(paint());
         },
         0},
    };
    for (const Case& c : cases) {
        engine::Symbol scenery;
        scenery.name = std::string("scenery") + c.name;
        scenery.draw = [&c](engine::Painter& p, const engine::Clip&) { c.draw(p); };
        library.define(scenery);
        auto shapes = library.create(scenery.name);
        stage->addChildAt(shapes, 1);
        square->x = 400;
        ASSERT_FALSE(tracker.update(*stage).empty()) << c.name;
        square->gotoAndStop(2);
        const auto areas = tracker.update(*stage);
        ASSERT_EQ(areas.size(), 1u) << c.name;
        EXPECT_DOUBLE_EQ(areas[0].x, c.left) << c.name;
        EXPECT_DOUBLE_EQ(areas[0].x + areas[0].w, 422) << c.name << ": only the left edge moves";
        stage->removeChild(shapes.get());
        square->gotoAndStop(1);
        square->x = 100;
        tracker.update(*stage);
    }
}

TEST(BoundsPainter, CoversWhatIsDrawn) {
    engine::BoundsPainter p(engine::Matrix::of(10, 20, 2, 1, 0));
    EXPECT_FALSE(p.bounds().has_value());
    p.beginPath();
    p.rect(0, 0, 5, 5);
    EXPECT_FALSE(p.bounds().has_value()) << "a path alone draws nothing";
    p.fill(engine::Paint::solid({}));
    ASSERT_TRUE(p.bounds().has_value());
    EXPECT_DOUBLE_EQ(p.bounds()->x, 10);
    EXPECT_DOUBLE_EQ(p.bounds()->w, 10);
    p.beginPath();
    p.arc(50, 50, 10, 0, 1, false);
    p.stroke(engine::Paint::solid({}), 4);
    EXPECT_GE(p.bounds()->x + p.bounds()->w, 10 + 2 * 60 + 2);
    p.fillText("Hi", 0, 200, engine::Font{20}, engine::Paint::solid({}), engine::TextAlign::Left,
               engine::TextBaseline::Alphabetic);
    EXPECT_GE(p.bounds()->y + p.bounds()->h, 220);
    p.drawPicture(engine::Picture{}, 200, 300, 50, 40);
    EXPECT_DOUBLE_EQ(p.bounds()->x + p.bounds()->w, 10 + 2 * 250);
    EXPECT_DOUBLE_EQ(p.bounds()->y + p.bounds()->h, 20 + 340);
}

// A painter that only counts the pictures handed to it to keep.
class RetainCounter : public engine::BoundsPainter {
public:
    int retained = 0;
    void drawRetained(std::uint64_t, const Rect&,
                      const std::function<void(engine::Painter&)>& draw) override {
        ++retained;
        draw(*this);
    }
};

// Kept pixels of a picture that changes every frame would never be put back; one that changed once
// and then stayed is worth keeping again. A small one that comes back to a look it showed before is
// kept while it changes: its poses come round (a bird pecking), a jump's do not.
TEST_F(DamageFixture, OnlyASmallPictureComingRoundIsKeptWhileItChanges) {
    struct Case {
        const char* name;
        double width;
        int keptComingRound;
    };
    for (const Case& c :
         {Case{"small", 20, 1}, Case{"a sixty-fourth of the stage", 225, 1}, Case{"larger", 300, 0}}) {
        square->vars["width"] = c.width;
        square->x = 100;
        tracker.update(*stage);
        // The backdrop, which never changes, is always handed over to keep.
        const auto squareRetained = [this] {
            RetainCounter painter;
            tracker.render(*stage, painter, nullptr);
            return painter.retained - 1;
        };
        tracker.update(*stage);
        EXPECT_EQ(squareRetained(), 1) << c.name << ": at rest";
        square->x = 110;
        tracker.update(*stage);
        EXPECT_EQ(squareRetained(), 1) << c.name << ": moved once";
        square->x = 120;
        tracker.update(*stage);
        EXPECT_EQ(squareRetained(), 0) << c.name << ": moved on again";
        square->x = 110;
        tracker.update(*stage);
        EXPECT_EQ(squareRetained(), c.keptComingRound) << c.name << ": back where it was";
        square->x = 130;
        tracker.update(*stage);
        EXPECT_EQ(squareRetained(), 0) << c.name << ": somewhere new";
        tracker.update(*stage);
        EXPECT_EQ(squareRetained(), 1) << c.name << ": at rest again";
    }
}

// Drawing only the changed areas over the last frame gives the same pixels as drawing everything.
TEST_F(DamageFixture, PartialRedrawMatchesAFullOne) {
    platform::PngCanvas partial(300, 240), full(300, 240);
    stage->render(partial.painter());
    square->gotoAndStop(2);
    square->x = 260;
    square->rotation = 30;
    const auto areas = tracker.update(*stage);
    auto& painter = partial.painter();
    painter.save();
    painter.beginPath();
    for (const Rect& a : areas) {
        painter.rect(a.x, a.y, a.w, a.h);
    }
    painter.clip();
    painter.beginPath();
    stage->render(painter);
    painter.restore();
    stage->render(full.painter());
    const std::size_t bytes =
        static_cast<std::size_t>(full.stride()) * static_cast<std::size_t>(full.height());
    EXPECT_EQ(std::memcmp(partial.pixels(), full.pixels(), bytes), 0);
}

} // namespace

// A painter that keeps backdrops when told to, and notes what it is asked to keep, put back and draw.
class BackdropKeeper : public engine::BoundsPainter {
public:
    bool keeps = true;
    std::vector<Rect> asked;
    int putBack = 0;
    int fills = 0;
    bool keepBackdrop(std::uint64_t, const Rect& stageBox,
                      const std::function<void(engine::Painter&)>&) override {
        asked.push_back(stageBox);
        return keeps;
    }
    void putBackBackdrop() override { ++putBack; }
    void dropBackdrop() override { ++dropped; }
    int dropped = 0;
    void fill(const engine::Paint& paint) override {
        ++fills;
        BoundsPainter::fill(paint);
    }
};

// The square swings between x 300 and 340 over the backdrop and a circle whose box its areas' left
// edges would cut; once the painter keeps what lies under it, its areas no longer reach back past
// the circle and only the square is drawn over the kept pixels.
class BackdropFixture : public DamageFixture {
protected:
    BackdropKeeper painter;

    void SetUp() override {
        DamageFixture::SetUp();
        engine::Symbol circle;
        circle.name = "circle";
        circle.draw = [](engine::Painter& p, const engine::Clip&) { p.fillCircle(320, 60, 40, paint()); };
        library.define(circle);
        stage->addChildAt(library.create("circle"), 1);
        square->x = 300;
        tracker.update(*stage);
    }
    // One swing step, drawn when render; the areas.
    std::vector<Rect> swing(int step, bool render = true) {
        square->x = 300 + 10 * std::abs(step % 8 - 4);
        const auto areas = tracker.update(*stage);
        if (render && !areas.empty()) {
            painter.fills = 0;
            tracker.render(*stage, painter, &areas);
        }
        return areas;
    }
    int swingUntilAsked() {
        for (int step = 1; step < 100; ++step) {
            swing(step);
            if (!painter.asked.empty()) {
                return step;
            }
        }
        return -1;
    }
};

TEST_F(BackdropFixture, WhatLiesUnderSceneryMovingInOneBoxIsKeptAndPutBack) {
    const int step = swingUntilAsked();
    ASSERT_GT(step, 12) << "only once the swing has kept to its box a while";
    ASSERT_EQ(painter.asked.size(), 1u);
    const Rect box = painter.asked[0];
    EXPECT_TRUE(covers({box}, {300, 50, 60, 20})) << "over the whole swing";
    EXPECT_LT(box.w * box.h, 100 * 40);
    const auto areas = swing(step + 1);
    ASSERT_FALSE(areas.empty());
    EXPECT_GE(areas[0].x, 298) << "no longer past the circle";
    EXPECT_EQ(painter.putBack, 1);
    EXPECT_EQ(painter.fills, 1) << "only the square over the kept pixels";
    EXPECT_TRUE(tracker.drewOverABackdrop());
}

TEST_F(BackdropFixture, APainterThatKeepsNoneIsAskedOnceAndTheAreasReachBackAsBefore) {
    painter.keeps = false;
    const int step = swingUntilAsked();
    ASSERT_GT(step, 0);
    for (int more = step + 1; more < step + 40; ++more) {
        const auto areas = swing(more);
        ASSERT_FALSE(areas.empty());
        EXPECT_LE(areas[0].x, 278) << "past the circle";
    }
    EXPECT_EQ(painter.asked.size(), 1u);
    EXPECT_EQ(painter.putBack, 0);
    EXPECT_FALSE(tracker.drewOverABackdrop());
}

// The web page draws the stage itself and is never asked to keep anything.
TEST_F(BackdropFixture, WithoutRenderingThroughTheTrackerTheAreasAlwaysReachBack) {
    for (int step = 1; step < 100; ++step) {
        const auto areas = swing(step, false);
        ASSERT_FALSE(areas.empty());
        EXPECT_LE(areas[0].x, 278) << step;
    }
}

TEST_F(BackdropFixture, AChangeUnderTheSceneryIsDrawnAgainAndNothingOldPutBack) {
    const int step = swingUntilAsked();
    ASSERT_GT(step, 0);
    swing(step + 1);
    ASSERT_EQ(painter.putBack, 1);
    stage->children()[1]->y = 5; // the circle under the square
    const auto areas = swing(step + 2);
    EXPECT_EQ(painter.putBack, 1) << "the kept pixels show the circle where it was";
    EXPECT_GE(painter.fills, 2) << "the backdrop and the circle drawn again";
    ASSERT_FALSE(areas.empty());
    EXPECT_FALSE(tracker.drewOverABackdrop());
    EXPECT_EQ(painter.dropped, 1) << "let go, so the painter's budget goes to pictures again";
    swing(step + 3);
    EXPECT_EQ(painter.dropped, 1);
}

TEST_F(BackdropFixture, SceneryLeavingTheKeptBoxIsDrawnWholeUntilTheWiderBoxIsKept) {
    const int step = swingUntilAsked();
    ASSERT_GT(step, 0);
    square->x = 500;
    const auto areas = tracker.update(*stage);
    ASSERT_FALSE(areas.empty());
    tracker.render(*stage, painter, &areas);
    EXPECT_EQ(painter.putBack, 0);
    EXPECT_FALSE(tracker.drewOverABackdrop());
}
