/*
 * Draws shapes into a probe that paints nothing the tests look at and checks the list of boxes it
 * notes for slanted shapes. The first test runs a table of drawings, each on a new probe, and
 * compares how many boxes were noted. The second starts the probe with a matrix and checks the
 * exact box of one stroked circle.
 */
#include "engine/PictureProbe.h"
#include "engine/Picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace {

using engine::Painter;
using engine::PictureProbe;

const engine::Paint INK = engine::Paint::solid({});

// Which shapes a clip cutting them on their left could draw a shade off: all but those whose edges
// run along the stage's axes.
TEST(PictureProbe, NotesTheBoxesOfSlantedShapes) {
    struct Case {
        const char* name;
        std::function<void(Painter&)> draw;
        std::size_t slanted;
    };
    const std::vector<Case> cases = {
        {"Rectangle", [](Painter& p) { p.fillRect(10, 10, 50, 20, INK); }, 0},
        {"StrokedRectangle",
         [](Painter& p) {
             p.beginPath();
             p.rect(10, 10, 50, 20);
             p.stroke(INK, 2);
         },
         0},
        {"MirroredRectangle",
         [](Painter& p) {
             // A negative scale mirrors the rectangle but keeps its edges parallel to the axes, so
             // nothing is noted.
             p.scale(-1, 2);
             p.fillRect(10, 10, 50, 20, INK);
         },
         0},
        {"TiltedRectangle",
         [](Painter& p) {
             p.rotate(0.3);
             p.fillRect(10, 10, 50, 20, INK);
         },
         1},
        {"Circle", [](Painter& p) { p.fillCircle(30, 30, 10, INK); }, 1},
        {"RectangleAndLine",
         [](Painter& p) {
             // The path counts as a whole: one slanted line added to a straight rectangle gives
             // one box, not none and not two.
             p.beginPath();
             p.rect(10, 10, 50, 20);
             p.moveTo(0, 0);
             p.lineTo(40, 5);
             p.fill(INK);
         },
         1},
        {"Curve",
         [](Painter& p) {
             p.beginPath();
             p.moveTo(0, 0);
             p.bezierCurveTo(10, 20, 30, 20, 40, 0);
             p.stroke(INK, 1);
         },
         1},
        {"ClipToAnEllipse",
         [](Painter& p) {
             // The filled rectangle alone would note nothing, as in the first case, so the one box
             // comes from the clip.
             p.beginPath();
             p.ellipse(30, 30, 20, 10);
             p.clip();
             p.fillRect(0, 0, 60, 60, INK);
         },
         1},
        {"Text",
         [](Painter& p) {
             p.fillText("22", 10, 40, engine::Font{12}, INK, engine::TextAlign::Left,
                        engine::TextBaseline::Alphabetic);
         },
         1},
        {"Picture", [](Painter& p) { p.drawPicture(engine::Picture{}, 0, 0, 20, 20); }, 1},
        {"ANewPathStartsStraight",
         [](Painter& p) {
             // The circle's slant must not carry over to the rectangle after it, which would make
             // the count 2.
             p.fillCircle(30, 30, 10, INK);
             p.fillRect(100, 10, 50, 20, INK);
         },
         1},
    };
    for (const Case& c : cases) {
        PictureProbe probe;
        c.draw(probe);
        EXPECT_EQ(probe.slantedShapes().size(), c.slanted) << c.name;
    }
}

TEST(PictureProbe, ASlantedShapesBoxIsWhereItLandsOnTheStage) {
    PictureProbe probe(engine::Matrix::of(100, 50, 2, 2, 0));
    probe.beginPath();
    probe.arc(10, 10, 5, 0, 2 * std::numbers::pi, false);
    probe.stroke(INK, 2);
    ASSERT_EQ(probe.slantedShapes().size(), 1u);
    const engine::Rect& box = probe.slantedShapes().front();
    // The circle spans 5 to 15, which the scale of 2 makes 10 to 30 and the offset 110 to 130. The
    // line is 2 * 2 = 4 wide on the stage and half of it lies outside, so x runs from 108 to 132,
    // a width of 24.
    EXPECT_DOUBLE_EQ(box.x, 100 + 2 * 5 - 2);
    EXPECT_DOUBLE_EQ(box.y, 50 + 2 * 5 - 2);
    EXPECT_DOUBLE_EQ(box.w, 2 * 10 + 4);
    EXPECT_DOUBLE_EQ(box.h, 2 * 10 + 4);
}

} // namespace
