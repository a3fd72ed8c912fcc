/*
 * Checks a Cairo-backed painter by drawing into an in-memory PngCanvas and then reading its pixels
 * back. The painter works on a 600 by 480 stage that stretches to fill the output, so drawing uses
 * stage units while pixel reads use output pixels. The two agree on the 600 by 480 canvas that the
 * shared stage fixture clears to white before its tests. Parameterised cases carry a drawing step
 * or expected values, and small helpers compare colours within a tolerance or measure the dark
 * area. The path tests rely on the current path outliving fills, restores and drawing calls made
 * in between, and the last tests write PNG files into a folder of their own.
 */
#include "engine/Picture.h"
#include "platform/cairo/PngCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using engine::Color;
using engine::Font;
using engine::Paint;
using engine::Painter;
using engine::TextAlign;
using engine::TextBaseline;
using platform::PngCanvas;

const Color WHITE{1, 1, 1, 1};
const Color BLACK{0, 0, 0, 1};
const Color RED{1, 0, 0, 1};
const Color BLUE{0, 0, 1, 1};
const Font SANS{40, false, "DejaVu Sans"};

struct Rgba {
    int r, g, b, a;
};

std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Scales each channel to 0..255 with rounding, so 0.5 becomes 127.5 and then 128. It does not
// premultiply, so the result matches what pixelAt reads only for opaque colours.
Rgba rgba(const Color& c) {
    const auto byte = [](double v) { return static_cast<int>(std::lround(v * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Reads one premultiplied native-endian ARGB32 word.
Rgba pixelAt(PngCanvas& canvas, int x, int y) {
    std::uint32_t word;
    // Rows are stride bytes apart, which need not equal 4 * width. Copying the word out avoids
    // reading the byte buffer through a pointer of another type.
    std::memcpy(&word, canvas.pixels() + y * canvas.stride() + 4 * x, sizeof word);
    return {static_cast<int>((word >> 16) & 0xff), static_cast<int>((word >> 8) & 0xff),
            static_cast<int>(word & 0xff), static_cast<int>(word >> 24)};
}

::testing::AssertionResult near(const Rgba& actual, const Rgba& expected, int tolerance) {
    // Each channel must be within the tolerance by itself; the differences are not added up.
    const bool close =
        std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
    if (close) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// The pixels darkened by drawing black on white.
struct Ink {
    // With no ink, left and top stay at the largest int and right and bottom at -1, so the box
    // means something only when count is above 0.
    int left = std::numeric_limits<int>::max(), top = std::numeric_limits<int>::max();
    int right = -1, bottom = -1;
    int count = 0;
    int darkest = 255;
};

// Only the red channel is read, which suits black or grey on white. Pure red ink keeps that
// channel at 255 and does not count. The right and bottom edges are exclusive, so right - left is
// the width in pixels.
Ink inkOn(PngCanvas& canvas) {
    Ink ink;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const int red = pixelAt(canvas, x, y).r;
            ink.darkest = std::min(ink.darkest, red);
            // Black must cover about half of a pixel for it to count, which keeps faint
            // antialiased fringes out of the box. The darkest value above is taken from every
            // pixel.
            if (red < 128) {
                ink.count++;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x + 1);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
        }
    }
    return ink;
}

struct OutputSize {
    int width, height;
};

// PrintToStringParamName uses this text as the test name's suffix, giving names such as 600x480.
// It must therefore stay unique within a suite and free of spaces and punctuation.
std::ostream& operator<<(std::ostream& out, const OutputSize& size) {
    return out << size.width << "x" << size.height;
}

// The scales are 1 by 1, 3.2 by 2.25 and 1/6 by 0.625, so both enlarging and uneven shrinking
// occur. The sizes are even, which puts the middle of the stage exactly on a pixel boundary.
const std::vector<OutputSize> OUTPUT_SIZES{{600, 480}, {1920, 1080}, {100, 300}};

// ---- Stage mapping

class StageMappingTest : public ::testing::TestWithParam<OutputSize> {
protected:
    PngCanvas canvas{GetParam().width, GetParam().height};
    int w = GetParam().width, h = GetParam().height;

    void SetUp() override { canvas.clear(WHITE); }
};

TEST_P(StageMappingTest, QuarterOfTheStageFillsTheTopLeftQuarterOfTheOutput) {
    // Stage point (300, 240) is the centre, which lands on (960, 540) in a 1920 by 1080 output.
    // Pixel 959 is then fully red and 960 fully white, so a tolerance of 0 works on both sides of
    // the edge.
    canvas.painter().fillRect(0, 0, 300, 240, Paint::solid(RED));

    EXPECT_TRUE(near(pixelAt(canvas, 0, 0), rgba(RED), 0));
    EXPECT_TRUE(near(pixelAt(canvas, w / 2 - 1, h / 2 - 1), rgba(RED), 0));
    EXPECT_TRUE(near(pixelAt(canvas, w / 2, h / 2 - 1), rgba(WHITE), 0));
    EXPECT_TRUE(near(pixelAt(canvas, w / 2 - 1, h / 2), rgba(WHITE), 0));
    EXPECT_TRUE(near(pixelAt(canvas, w - 1, h - 1), rgba(WHITE), 0));
}

TEST_P(StageMappingTest, WholeStageStretchesToEveryCorner) {
    canvas.painter().fillRect(0, 0, 600, 480, Paint::solid(RED));

    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
        EXPECT_TRUE(near(pixelAt(canvas, x, y), rgba(RED), 0)) << "at " << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, StageMappingTest, ::testing::ValuesIn(OUTPUT_SIZES),
                         ::testing::PrintToStringParamName());

// ---- Alpha

class StageTest : public ::testing::Test {
protected:
    PngCanvas canvas{600, 480};
    // Bound to the canvas above, so it has to be declared after it: members are initialised in
    // declaration order.
    Painter& painter = canvas.painter();

    void SetUp() override { canvas.clear(WHITE); }
    Rgba at(int x, int y) { return pixelAt(canvas, x, y); }
};

struct DrawCase {
    std::string name;
    std::function<void(Painter&)> draw;
};

// Prints just the name, because the stored function has no readable form and the name also serves
// as the test's suffix.
std::ostream& operator<<(std::ostream& out, const DrawCase& c) {
    return out << c.name;
}

// Each drawing covers at least one pixel completely, so its darkest pixel depends on alpha alone
// and not on antialiasing. The gradients have black at both stops, which makes the position along
// them irrelevant.
const std::vector<DrawCase> BLACK_DRAWINGS{
    {"SolidFill", [](Painter& p) { p.fillRect(100, 100, 200, 200, Paint::solid(BLACK)); }},
    {"LinearFill",
     [](Painter& p) {
         p.fillRect(100, 100, 200, 200, Paint::linear(100, 0, 300, 0, {{0, BLACK}, {1, BLACK}}));
     }},
    {"RadialFill",
     [](Painter& p) {
         p.fillCircle(300, 240, 100, Paint::radial(300, 240, 0, 300, 240, 100, {{0, BLACK}, {1, BLACK}}));
     }},
    {"Stroke",
     [](Painter& p) {
         p.beginPath();
         p.moveTo(50, 240);
         p.lineTo(550, 240);
         p.stroke(Paint::solid(BLACK), 20);
     }},
    {"Text",
     [](Painter& p) {
         p.fillText("H", 200, 400, {200, true, "DejaVu Sans"}, Paint::solid(BLACK));
     }},
};

class AlphaTest : public StageTest, public ::testing::WithParamInterface<std::tuple<DrawCase, double>> {};

TEST_P(AlphaTest, CurrentAlphaScalesEveryPaint) {
    const auto& [drawing, alpha] = GetParam();
    painter.multiplyAlpha(alpha);
    drawing.draw(painter);

    // Black at a given alpha over white leaves 255 * (1 - alpha): 0 for 1.0, 127.5 for 0.5 and
    // 191.25 for 0.25. The tolerance of 2 absorbs the rounding.
    EXPECT_NEAR(inkOn(canvas).darkest, 255 * (1 - alpha), 2);
}

INSTANTIATE_TEST_SUITE_P(Paints, AlphaTest,
                         ::testing::Combine(::testing::ValuesIn(BLACK_DRAWINGS),
                                            ::testing::Values(1.0, 0.5, 0.25)),
                         [](const auto& info) {
                             // Alpha goes into the name as a percentage, as in SolidFill_25, since
                             // a decimal point is not allowed in a test name.
                             return std::get<0>(info.param).name + "_" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param) * 100));
                         });

TEST_F(StageTest, AlphaNestsAndRestoreBringsTheOuterOneBack) {
    painter.save();
    painter.multiplyAlpha(0.5);
    painter.save();
    painter.multiplyAlpha(0.5);
    // Alphas multiply: 0.5 * 0.5 = 0.25 leaves 255 * 0.75, about 191. After one restore 0.5
    // applies again and leaves 128, and after the second, full black.
    painter.fillRect(0, 0, 100, 100, Paint::solid(BLACK));
    painter.restore();
    painter.fillRect(100, 0, 100, 100, Paint::solid(BLACK));
    painter.restore();
    painter.fillRect(200, 0, 100, 100, Paint::solid(BLACK));

    EXPECT_TRUE(near(at(50, 50), {191, 191, 191, 255}, 2));
    EXPECT_TRUE(near(at(150, 50), {128, 128, 128, 255}, 2));
    EXPECT_TRUE(near(at(250, 50), {0, 0, 0, 255}, 0));
}

// Cairo stops drawing for good after some of these; canvas shrugs them all off.
const std::vector<DrawCase> ODD_CALLS{
    {"UnmatchedRestore",
     [](Painter& p) {
         p.restore();
         p.restore();
     }},
    {"NonFiniteTransform",
     [](Painter& p) {
         // No save surrounds these calls, so a transform that took hold would still be in force
         // when the test draws its square.
         p.translate(std::numeric_limits<double>::quiet_NaN(), 0);
         p.rotate(std::numeric_limits<double>::infinity());
     }},
    {"VanishingEllipse",
     [](Painter& p) {
         p.save();
         p.scale(1e-4, 1e-4);
         p.beginPath();
         // Radius times scale is 1e-164. Its square is below the smallest double and becomes 0, so
         // a matrix scaled by these radii has a zero determinant and no inverse.
         p.ellipse(10, 10, 1e-160, 1e-160);
         p.fill(Paint::solid(RED));
         p.restore();
     }},
    {"VanishingText",
     [](Painter& p) {
         p.save();
         // The font size of 1e-6 comes out at 1e-13 pixels under this scale.
         p.scale(1e-7, 1e-7);
         p.fillText("Tessamor", 10, 10, {1e-6, false, "DejaVu Sans"}, Paint::solid(RED));
         p.restore();
     }},
};

class OddCallTest : public StageTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(OddCallTest, LeavesThePainterDrawingWhereItDidBefore) {
    GetParam().draw(painter);
    // Drawn with no reset after the odd call. The black square shows that drawing still works, and
    // the white pixel at (150, 150) that the square has not grown or moved over it.
    painter.fillRect(0, 0, 100, 100, Paint::solid(BLACK));

    EXPECT_TRUE(near(at(50, 50), rgba(BLACK), 0));
    EXPECT_TRUE(near(at(150, 150), rgba(WHITE), 0));
}

INSTANTIATE_TEST_SUITE_P(Calls, OddCallTest, ::testing::ValuesIn(ODD_CALLS),
                         ::testing::PrintToStringParamName());

// The first two scales have a zero determinant outright. In the third both factors are nonzero,
// but their product, 1e-400, underflows to 0, so testing the factors against zero would not catch
// it.
const std::vector<DrawCase> COLLAPSING_TRANSFORMS{
    {"ZeroWidth", [](Painter& p) { p.scale(0, 1); }},
    {"ZeroHeight", [](Painter& p) { p.scale(1, 0); }},
    {"Vanishing", [](Painter& p) { p.scale(1e-200, 1e-200); }},
};

class CollapsedTransformTest : public StageTest, public ::testing::WithParamInterface<DrawCase> {};

// The save has to come before the collapsing scale, because multiplying by a further scale cannot
// undo a factor of 0. Only restore brings back a usable transform, which the black square then
// proves.
TEST_P(CollapsedTransformTest, DrawsNothingUntilRestore) {
    painter.save();
    GetParam().draw(painter);
    painter.fillRect(0, 0, 600, 480, Paint::solid(RED));
    painter.restore();

    EXPECT_TRUE(near(at(50, 50), rgba(WHITE), 0));

    painter.fillRect(0, 0, 100, 100, Paint::solid(BLACK));

    EXPECT_TRUE(near(at(50, 50), rgba(BLACK), 0));
}

INSTANTIATE_TEST_SUITE_P(Transforms, CollapsedTransformTest, ::testing::ValuesIn(COLLAPSING_TRANSFORMS),
                         ::testing::PrintToStringParamName());

// ---- Paths

TEST_F(StageTest, PathSurvivesFillSoItCanBeStroked) {
    painter.beginPath();
    painter.rect(100, 100, 200, 200);
    painter.fill(Paint::solid(RED));
    painter.stroke(Paint::solid(BLUE), 10);

    EXPECT_TRUE(near(at(200, 200), rgba(RED), 0));
    // The stroke is centred on the outline, so at width 10 the left edge covers x from 95 to 105
    // and replaces the red there.
    EXPECT_TRUE(near(at(100, 200), rgba(BLUE), 0));
}

TEST_F(StageTest, BeginPathDropsThePreviousPath) {
    painter.beginPath();
    painter.rect(0, 0, 100, 100);
    painter.beginPath();
    painter.rect(200, 0, 100, 100);
    painter.fill(Paint::solid(RED));

    EXPECT_TRUE(near(at(50, 50), rgba(WHITE), 0));
    EXPECT_TRUE(near(at(250, 50), rgba(RED), 0));
}

TEST_F(StageTest, EllipseSpansBothRadii) {
    painter.beginPath();
    painter.ellipse(300, 240, 200, 50);
    painter.fill(Paint::solid(RED));

    EXPECT_TRUE(near(at(300, 240), rgba(RED), 0));
    EXPECT_TRUE(near(at(495, 240), rgba(RED), 0));
    EXPECT_TRUE(near(at(300, 287), rgba(RED), 0));
    EXPECT_TRUE(near(at(300, 295), rgba(WHITE), 0));
    // Lies within the ellipse's bounding box but outside its curve: (180/200)² + (40/50)² = 0.81 +
    // 0.64 = 1.45, which is above 1. A filled rectangle would fail here.
    EXPECT_TRUE(near(at(480, 280), rgba(WHITE), 0));
}

TEST_F(StageTest, QuadraticCurveBulgesTowardsItsControlPoint) {
    painter.beginPath();
    painter.moveTo(100, 300);
    painter.quadraticCurveTo(300, 100, 500, 300);
    painter.closePath();
    painter.fill(Paint::solid(RED));

    // The curve's peak is halfway to the control point: y = 200.
    EXPECT_TRUE(near(at(300, 205), rgba(RED), 0));
    // Using the control point twice in a cubic curve would peak at y = 150 and colour this pixel,
    // so the check also covers a wrong quadratic to cubic conversion.
    EXPECT_TRUE(near(at(300, 195), rgba(WHITE), 0));
}

TEST_F(StageTest, ClipLimitsDrawingUntilRestore) {
    painter.save();
    painter.beginPath();
    painter.rect(0, 0, 100, 100);
    painter.clip();
    painter.fillRect(0, 0, 600, 480, Paint::solid(RED));
    painter.restore();
    // Lies wholly outside the old clip, so it shows up only if restore has lifted the clip.
    painter.fillRect(400, 400, 100, 50, Paint::solid(BLUE));

    EXPECT_TRUE(near(at(50, 50), rgba(RED), 0));
    EXPECT_TRUE(near(at(150, 150), rgba(WHITE), 0));
    EXPECT_TRUE(near(at(450, 420), rgba(BLUE), 0));
}

// ---- Paths outside the clip

bool samePixels(PngCanvas& a, PngCanvas& b) {
    // The length comes from the first canvas alone, so both must have the same size. The
    // comparison is exact, down to the antialiased edge pixels.
    return std::memcmp(a.pixels(), b.pixels(), static_cast<std::size_t>(a.stride()) * a.height()) == 0;
}

// A path built under several transforms, with every kind of step.
void buildMixedPath(Painter& p) {
    p.beginPath();
    p.save();
    p.translate(400, 300);
    p.rotate(0.4);
    p.moveTo(0, 0);
    p.lineTo(80, 10);
    p.arc(60, 60, 30, 0, 2, false);
    // Restore drops the translation and rotation but keeps the path. Points already added stay
    // where the transform put them, and the next curve starts at the transformed end of the arc
    // while its own coordinates are plain stage units.
    p.restore();
    p.bezierCurveTo(420, 420, 380, 440, 360, 400);
    p.quadraticCurveTo(340, 360, 400, 300);
    p.ellipse(500, 400, 40, 20);
    p.rect(300, 420, 50, 30);
    p.closePath();
}

// What is left out while a path lies outside the clip is drawn when a later fill can land.
TEST_F(StageTest, APathOutsideTheClipDrawsAsBuiltOnceTheClipLetsItThrough) {
    PngCanvas whole(600, 480);
    whole.clear(WHITE);
    buildMixedPath(whole.painter());
    whole.painter().fill(Paint::solid(RED));

    painter.save();
    painter.beginPath();
    painter.rect(0, 0, 100, 100);
    painter.clip();
    // Every part of this path lies beyond the 100 by 100 clip, so the first fill must leave the
    // canvas white.
    buildMixedPath(painter);
    painter.fill(Paint::solid(RED));
    PngCanvas blank(600, 480);
    blank.clear(WHITE);
    EXPECT_TRUE(samePixels(canvas, blank)) << "the path lies wholly outside the clip";
    painter.restore();
    // The path is not built again here. This fill must draw the one built under the clip,
    // including the part that was added under a transform since undone.
    painter.fill(Paint::solid(RED));

    EXPECT_TRUE(samePixels(canvas, whole));
}

TEST_F(StageTest, APathKeptOutsideTheClipSurvivesAKeptLayerDrawnMeanwhile) {
    PngCanvas whole(600, 480);
    whole.clear(WHITE);
    buildMixedPath(whole.painter());
    whole.painter().fillRect(10, 10, 40, 40, Paint::solid(BLUE));
    // Built again so that the reference does not depend on what fillRect does to the current path.
    buildMixedPath(whole.painter());
    whole.painter().stroke(Paint::solid(RED), 3);

    painter.save();
    painter.beginPath();
    painter.rect(0, 0, 100, 100);
    painter.clip();
    buildMixedPath(painter);
    // The layer's box, 10 to 50 on both axes, is inside the clip, so the layer is visible while
    // the current path is not. Drawing it must neither replace nor add to that path.
    painter.drawRetained(7, {10, 10, 40, 40},
                         [](Painter& p) { p.fillRect(10, 10, 40, 40, Paint::solid(BLUE)); });
    painter.restore();
    // Strokes the path built before the layer was drawn. Had the layer disturbed it, the pixels
    // would differ from the reference.
    painter.stroke(Paint::solid(RED), 3);

    EXPECT_TRUE(samePixels(canvas, whole));
}

// A stroke's width and mitred corners reach past its path; a path just outside the clip can
// still land inside it.
TEST_F(StageTest, AStrokeWhosePathLiesJustOutsideTheClipStillDrawsInsideIt) {
    struct Case {
        const char* name;
        std::function<void(Painter&)> path;
        double lineWidth;
    };
    // The clip ends at x = 120 and the paths start at 145 or 150. Half of the width 60 brings the
    // line and the circle from 145 to 115, and the mitre's tip reaches about 111. A check of the
    // path's own box against the clip would wrongly skip them.
    const std::vector<Case> cases = {
        {"WideLine",
         [](Painter& p) {
             p.moveTo(145, 50);
             p.lineTo(145, 300);
         },
         60},
        // The corner's tip reaches 38.6 past it, ten widths past the path's box with the width.
        {"MitredCorner",
         [](Painter& p) {
             p.moveTo(310, 107);
             p.lineTo(150, 150);
             p.lineTo(310, 193);
         },
         20},
        {"Circle", [](Painter& p) { p.arc(175, 150, 30, 0, 2 * std::numbers::pi, false); }, 60},
    };
    for (const Case& c : cases) {
        // The cases share one canvas, so the ink of the previous case has to go first.
        canvas.clear(WHITE);
        painter.save();
        painter.beginPath();
        painter.rect(0, 0, 120, 480);
        painter.clip();
        // Drops the clip rectangle from the path. Otherwise it would be stroked too, and its right
        // edge at x = 120 would darken pixel 117 without any help from the case's own path.
        painter.beginPath();
        c.path(painter);
        painter.stroke(Paint::solid(BLACK), c.lineWidth);
        painter.restore();
        EXPECT_LT(at(117, 150).r, 200) << c.name;
        // The stroke itself passes over this pixel, so only the clip keeps it white.
        EXPECT_TRUE(near(at(130, 150), rgba(WHITE), 0)) << c.name << ": outside the clip";
    }
}

// ---- Gradients

struct Sample {
    int x, y;
    Color expected;
};

// The transform is applied before the whole stage is filled with the paint. Sample positions are
// output pixels and are not transformed.
struct GradientCase {
    std::string name;
    std::function<void(Painter&)> transform;
    Paint paint;
    std::vector<Sample> samples;
};

std::ostream& operator<<(std::ostream& out, const GradientCase& c) {
    return out << c.name;
}

// The midpoint of RED and BLUE, with 128 and 127 sharing out the 255.
const Color PURPLE{128 / 255.0, 0, 127 / 255.0, 1};
const std::vector<engine::ColorStop> RED_TO_BLUE{{0, RED}, {1, BLUE}};
const auto NO_TRANSFORM = [](Painter&) {};

// The translated case moves the filled rectangle along with the gradient, so x = 100 stays white.
// The scaled case stretches a 300 unit gradient across all 600 pixels. The last two have no
// extent, a line between equal points and two identical circles, and must leave the canvas
// untouched instead of padding with an end colour.
const std::vector<GradientCase> GRADIENTS{
    {"LinearAcrossTheStage",
     NO_TRANSFORM,
     Paint::linear(0, 0, 600, 0, RED_TO_BLUE),
     {{0, 240, RED}, {599, 240, BLUE}, {300, 240, PURPLE}}},
    {"LinearPadsBeyondItsEnds",
     NO_TRANSFORM,
     Paint::linear(200, 0, 400, 0, RED_TO_BLUE),
     {{10, 100, RED}, {590, 100, BLUE}, {300, 100, PURPLE}}},
    {"LinearFollowsTranslation",
     [](Painter& p) { p.translate(300, 0); },
     Paint::linear(0, 0, 300, 0, RED_TO_BLUE),
     {{300, 240, RED}, {599, 240, BLUE}, {450, 240, PURPLE}, {100, 240, WHITE}}},
    {"LinearFollowsScale",
     [](Painter& p) { p.scale(2, 1); },
     Paint::linear(0, 0, 300, 0, RED_TO_BLUE),
     {{0, 240, RED}, {599, 240, BLUE}, {300, 240, PURPLE}}},
    {"RadialFromCentreToRim",
     NO_TRANSFORM,
     Paint::radial(300, 240, 0, 300, 240, 200, RED_TO_BLUE),
     {{300, 240, RED}, {300, 40, BLUE}, {400, 240, PURPLE}, {0, 0, BLUE}}},
    {"LinearWithoutExtentPaintsNothing",
     NO_TRANSFORM,
     Paint::linear(5, 5, 5, 5, RED_TO_BLUE),
     {{300, 240, WHITE}}},
    {"RadialWithoutExtentPaintsNothing",
     NO_TRANSFORM,
     Paint::radial(5, 5, 9, 5, 5, 9, RED_TO_BLUE),
     {{5, 5, WHITE}}},
};

class GradientTest : public StageTest, public ::testing::WithParamInterface<GradientCase> {};

TEST_P(GradientTest, ColoursMatchTheStopsInUserSpace) {
    const GradientCase& gradient = GetParam();
    gradient.transform(painter);
    painter.fillRect(0, 0, 600, 480, gradient.paint);

    for (const Sample& sample : gradient.samples) {
        // Pixels are sampled at their centres, slightly off the exact stops: x = 300 on the 600
        // wide gradient is at 300.5 / 600. The tolerance of 4 covers that and the rounding.
        EXPECT_TRUE(near(at(sample.x, sample.y), rgba(sample.expected), 4))
            << "at " << sample.x << ", " << sample.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Gradients, GradientTest, ::testing::ValuesIn(GRADIENTS),
                         ::testing::PrintToStringParamName());

// ---- Text

struct TextScene {
    std::string text;
    OutputSize size;
};

std::ostream& operator<<(std::ostream& out, const TextScene& scene) {
    return out << scene.text << " at " << scene.size;
}

class TextInkTest : public ::testing::TestWithParam<TextScene> {};

// Left and alphabetic: the ink starts at x, ends within the measured width and sits on y.
TEST_P(TextInkTest, InkFallsInsideTheMeasuredBox) {
    const auto& [text, size] = GetParam();
    PngCanvas canvas(size.width, size.height);
    canvas.clear(WHITE);
    // sx and sy turn stage units into output pixels. They differ on two of the sizes, where the
    // text is stretched along with the stage.
    const double x = 50, y = 200, sx = size.width / 600.0, sy = size.height / 480.0;
    const double width = canvas.painter().measureText(text, SANS);
    canvas.painter().fillText(text, x, y, SANS, Paint::solid(BLACK));

    const Ink ink = inkOn(canvas);
    // Guards against blank output, for which the box checks below would prove little. A text 200
    // units wide must ink more than 0.02 * 200 * 40 = 160 pixels at 600 by 480, and 7.2 times as
    // many at 1920 by 1080.
    EXPECT_GT(ink.count, 0.02 * width * SANS.size * sx * sy);
    // Rounding outwards allows for a partly covered edge pixel: at 100 by 300, x = 50 maps to 8.33
    // and ink may start at 8.
    EXPECT_GE(ink.left, std::floor(x * sx));
    EXPECT_LE(ink.right, std::ceil((x + width) * sx));
    EXPECT_GE(ink.top, std::floor((y - SANS.size) * sy));
    // Leaves 0.3 em, 12 units at size 40, below the baseline for descenders.
    EXPECT_LE(ink.bottom, std::ceil((y + 0.3 * SANS.size) * sy));
}

// Pairs each text with each output size, which gives nine scenes.
std::vector<TextScene> textScenes() {
    std::vector<TextScene> scenes;
    for (const std::string text :
         {"Tessamor", "\u5bc6\u5ba4\u9003\u8131", "\u041f\u043e\u0431\u0435\u0433"}) {
        for (const OutputSize& size : OUTPUT_SIZES) {
            scenes.push_back({text, size});
        }
    }
    return scenes;
}

// Names come from the index and the size, as in 0_600x480, because test names cannot hold the
// non-ASCII texts.
INSTANTIATE_TEST_SUITE_P(Scripts, TextInkTest, ::testing::ValuesIn(textScenes()), [](const auto& info) {
    return std::to_string(info.index) + "_" + std::to_string(info.param.size.width) + "x" +
           std::to_string(info.param.size.height);
});

struct AlignCase {
    TextAlign align;
    double inkFraction; // 0 the ink's left edge, 1 its right edge
    double tolerance;   // in stage units; the ends allow for the glyphs' side bearings
};

class TextAlignTest : public StageTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, InkLinesUpWithX) {
    const AlignCase& c = GetParam();
    painter.fillText("HHHH", 300, 240, SANS, Paint::solid(BLACK), c.align);

    const Ink ink = inkOn(canvas);
    // Picks a point between the ink's edges: for ink from 250 to 350, a fraction of 0.5 gives 300.
    EXPECT_NEAR(ink.left + c.inkFraction * (ink.right - ink.left), 300, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Aligns, TextAlignTest,
                         ::testing::Values(AlignCase{TextAlign::Left, 0, 6},
                                           AlignCase{TextAlign::Center, 0.5, 1.5},
                                           AlignCase{TextAlign::Right, 1, 6}));

struct BaselineCase {
    TextBaseline baseline;
    double inkFraction;     // 0 the ink's top, 1 its bottom
    double lowest, highest; // where that point may be below y, in ems
};

class TextBaselineTest : public StageTest, public ::testing::WithParamInterface<BaselineCase> {};

TEST_P(TextBaselineTest, InkSitsWhereTheBaselineSays) {
    const BaselineCase& c = GetParam();
    // At 100 units to the em on an unscaled canvas, one pixel is 0.01 em.
    const double size = 100, y = 240;
    painter.fillText("H", 300, y, {size, false, "DejaVu Sans"}, Paint::solid(BLACK), TextAlign::Left,
                     c.baseline);

    const Ink ink = inkOn(canvas);
    // Positive means below y, as y grows downwards. With ink from 255 to 328 and a fraction of 0,
    // the offset is (255 - 240) / 100 = 0.15.
    const double offset = (ink.top + c.inkFraction * (ink.bottom - ink.top) - y) / size;
    EXPECT_GE(offset, c.lowest);
    EXPECT_LE(offset, c.highest);
}

// In pixels around y = 240, Top puts the letter's upper edge between 250 and 275, Middle its
// centre between 230 and 250, Alphabetic its foot between 238 and 242, and Bottom its foot between
// 205 and 230.
INSTANTIATE_TEST_SUITE_P(Baselines, TextBaselineTest,
                         ::testing::Values(BaselineCase{TextBaseline::Top, 0, 0.1, 0.35},
                                           BaselineCase{TextBaseline::Middle, 0.5, -0.1, 0.1},
                                           BaselineCase{TextBaseline::Alphabetic, 1, -0.02, 0.02},
                                           BaselineCase{TextBaseline::Bottom, 1, -0.35, -0.1}));

class MeasureTest : public StageTest, public ::testing::WithParamInterface<double> {};

TEST_P(MeasureTest, WidthGrowsInProportionToSize) {
    const double size = GetParam();
    // Size 1 is the sensitive reference: advances rounded to whole pixels would distort it far
    // beyond the 1 percent allowed below.
    const double unit = painter.measureText("Tessamor", {1, false, "DejaVu Sans"});

    EXPECT_GT(unit, 0);
    EXPECT_NEAR(painter.measureText("Tessamor", {size, false, "DejaVu Sans"}), unit * size,
                0.01 * unit * size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MeasureTest, ::testing::Values(8.0, 16.0, 33.5, 64.0, 200.0));

TEST_F(StageTest, MeasureIsInStageUnitsWhateverTheOutput) {
    PngCanvas wide(1920, 1080);
    wide.painter().scale(3, 0.5);

    // Neither the output size nor the painter's transform may enter the measurement. The
    // comparison allows only a few units in the last place, so measuring in pixels and scaling
    // back could already fail.
    EXPECT_DOUBLE_EQ(wide.painter().measureText("Tessamor", SANS), painter.measureText("Tessamor", SANS));
}

TEST_F(StageTest, BoldIsWider) {
    EXPECT_GT(painter.measureText("Tessamor", {SANS.size, true, SANS.family}),
              painter.measureText("Tessamor", SANS));
}

// Full-width ideographs are one em each; a missing glyph box would be narrower.
TEST_F(StageTest, IdeographsAreOneEmEach) {
    // Four characters at size 40 make 160, give or take 0.8.
    EXPECT_NEAR(painter.measureText("\u5bc6\u5ba4\u9003\u8131", SANS), 4 * SANS.size, 0.02 * SANS.size);
}

TEST_F(StageTest, LineBreaksMeasureAsSpaces) {
    // The newline and the tab each count as exactly one space; dropping or merging them would
    // change the width.
    EXPECT_DOUBLE_EQ(painter.measureText("Es\ncape\tnow", SANS), painter.measureText("Es cape now", SANS));
}

TEST_F(StageTest, TextLeavesTheCurrentPathAlone) {
    painter.beginPath();
    painter.moveTo(0, 0);
    painter.lineTo(200, 0);
    painter.fillText("x", 400, 400, SANS, Paint::solid(BLACK));
    // Must continue from (200, 0) to close off the triangle below the stage's top left corner. If
    // the text had moved the current point, this line would start near (400, 400) and (50, 50)
    // would stay white.
    painter.lineTo(0, 200);
    painter.fill(Paint::solid(RED));

    EXPECT_TRUE(near(at(50, 50), rgba(RED), 0));
    EXPECT_TRUE(near(at(150, 150), rgba(WHITE), 0));
    EXPECT_TRUE(near(at(300, 300), rgba(WHITE), 0));
}

// ---- Pictures

// A 2 x 2 picture: red, blue on top; green at half opacity, nothing below.
engine::Picture quadrants() {
    // Words are premultiplied ARGB in row order, which is why the half-opaque green holds 0x80 in
    // both its alpha and its green byte.
    return {2, 2, {0xffff0000u, 0xff0000ffu, 0x80008000u, 0x00000000u}};
}

TEST_F(StageTest, APictureStretchesOntoItsBox) {
    painter.drawPicture(quadrants(), 100, 100, 200, 200);
    EXPECT_TRUE(near(pixelAt(canvas, 150, 150), rgba(RED), 0));
    EXPECT_TRUE(near(pixelAt(canvas, 250, 150), rgba(BLUE), 0));
    // White shows through at 127/255, giving 127 in each channel, and the premultiplied green adds
    // 128 to reach 255.
    EXPECT_TRUE(near(pixelAt(canvas, 150, 250), Rgba{127, 255, 127, 255}, 2)) << "half green over white";
    EXPECT_TRUE(near(pixelAt(canvas, 250, 250), rgba(WHITE), 0)) << "transparent";
    // Edge pixels must be exact: blending with transparent samples from beyond the picture would
    // let the white background through here.
    EXPECT_TRUE(near(pixelAt(canvas, 100, 101), rgba(RED), 0)) << "the edge pixels are the picture's own";
    EXPECT_TRUE(near(pixelAt(canvas, 299, 101), rgba(BLUE), 0));
    EXPECT_TRUE(near(pixelAt(canvas, 99, 150), rgba(WHITE), 0)) << "nothing outside the box";
    EXPECT_TRUE(near(pixelAt(canvas, 300, 150), rgba(WHITE), 0));
    EXPECT_TRUE(near(pixelAt(canvas, 150, 99), rgba(WHITE), 0));
}

TEST_F(StageTest, APictureTakesTheGlobalAlphaAndLeavesThePathAlone) {
    painter.beginPath();
    painter.rect(400, 300, 50, 50);
    painter.multiplyAlpha(0.5);
    painter.drawPicture(quadrants(), 100, 100, 200, 200);
    // Fills the rectangle added before the picture was drawn. Alpha is still 0.5, so black over
    // white gives about 127.
    painter.fill(Paint::solid(BLACK));
    EXPECT_TRUE(near(pixelAt(canvas, 150, 150), Rgba{255, 127, 127, 255}, 2));
    EXPECT_TRUE(near(pixelAt(canvas, 425, 325), Rgba{127, 127, 127, 255}, 2)) << "the path drawn before";
}

TEST_F(StageTest, APictureWhosePixelsDoNotMatchItsSizeDrawsNothing) {
    engine::Picture broken = quadrants();
    // Leaves three pixels for a 2 by 2 picture, so reading by its stated size would run past the
    // end of the vector.
    broken.pixels.pop_back();
    painter.drawPicture(broken, 0, 0, 600, 480);
    // The pixels are complete this time, but a box of zero width would need a scale of 0.
    painter.drawPicture(quadrants(), 0, 0, 0, 480);
    EXPECT_EQ(inkOn(canvas).count, 0);
    // The ink count cannot see the red quarter, whose red channel matches white, so a pixel that
    // would fall in it is checked separately.
    EXPECT_TRUE(near(pixelAt(canvas, 100, 100), rgba(WHITE), 0));
}

// ---- The canvas itself

struct ClearCase {
    std::string name;
    Color color;
    // What the canvas memory should hold: red at half alpha is stored as 128, not 255, and fully
    // transparent white as all zeros.
    Rgba premultiplied;
};

std::ostream& operator<<(std::ostream& out, const ClearCase& c) {
    return out << c.name;
}

class ClearTest : public StageTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearTest, FillsEveryPixelWhateverThePainterState) {
    painter.save();
    painter.beginPath();
    painter.rect(0, 0, 10, 10);
    painter.clip();
    painter.scale(0.1, 0.1);
    painter.multiplyAlpha(0.2);
    // Clear must ignore the clip, the scale and the alpha set above, and must replace instead of
    // blend: half-transparent red blended over the white from SetUp would end up with alpha 255.
    canvas.clear(GetParam().color);

    for (auto [x, y] : {std::pair{0, 0}, {599, 0}, {300, 240}, {599, 479}}) {
        EXPECT_TRUE(near(at(x, y), GetParam().premultiplied, 1)) << "at " << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, ClearTest,
                         ::testing::Values(ClearCase{"Opaque", Color::rgb(0x336699), {0x33, 0x66, 0x99, 255}},
                                           ClearCase{"HalfTransparent", RED.withAlpha(0.5), {128, 0, 0, 128}},
                                           ClearCase{"Transparent", WHITE.withAlpha(0), {0, 0, 0, 0}}),
                         ::testing::PrintToStringParamName());

class PngFileTest : public ::testing::Test {
protected:
    // The process id keeps test runs going on at the same time apart. Parameterised test names
    // contain a slash, which would otherwise turn the name into nested folders.
    static std::string uniqueName() {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '_');
        return "tessamor-cairo-" + std::to_string(getpid()) + "-" + test;
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / uniqueName();
    PngCanvas canvas{60, 40};

    void SetUp() override {
        std::filesystem::create_directories(folder);
        canvas.clear(WHITE);
        canvas.painter().fillRect(0, 0, 300, 240, Paint::solid(RED));
        // The canvas is a tenth of the stage's width and a twelfth of its height, so this becomes
        // a small ellipse around pixel (45, 30). It lies on opaque white, so the result stays
        // opaque, and opaque colours survive PNG's unpremultiplied format without rounding.
        canvas.painter().fillCircle(450, 360, 100, Paint::solid(BLUE.withAlpha(0.5)));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Lists the direct entries only. A set makes the result independent of the order in which the
    // directory is read.
    std::set<std::string> filesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
};

TEST_F(PngFileTest, WritesAnImageThatReadsBackPixelForPixel) {
    const std::string path = (folder / "out.png").string();

    ASSERT_TRUE(canvas.writePng(path));

    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    // On failure Cairo returns a surface in an error state, not a null pointer. The assertion
    // leaves the test before the pixel data of such a surface is read.
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image), canvas.width());
    EXPECT_EQ(cairo_image_surface_get_height(image), canvas.height());
    const unsigned char* read = cairo_image_surface_get_data(image);
    for (int y = 0; y < canvas.height(); ++y) {
        // Rows are compared one by one because the two strides may differ, and only 4 * width
        // bytes of each, which leaves out any padding.
        EXPECT_EQ(std::memcmp(read + y * cairo_image_surface_get_stride(image),
                              canvas.pixels() + y * canvas.stride(), 4 * canvas.width()),
                  0)
            << "row " << y;
    }
    cairo_surface_destroy(image);
    // A temporary file used while writing would show up here if it were still there when writePng
    // returned.
    EXPECT_EQ(filesInFolder(), std::set<std::string>{"out.png"});
}

TEST_F(PngFileTest, ReplacesAnExistingFile) {
    const std::filesystem::path path = folder / "out.png";
    // The old file is one pixel wide, so reading back a width of 60 proves that it was replaced.
    PngCanvas(1, 1).writePng(path.string());

    ASSERT_TRUE(canvas.writePng(path.string()));

    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_image_surface_get_width(image), canvas.width());
    cairo_surface_destroy(image);
    EXPECT_EQ(filesInFolder(), std::set<std::string>{"out.png"});
}

class PngFailureTest : public PngFileTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(PngFailureTest, ReportsFailureAndLeavesNothingBehind) {
    std::filesystem::create_directories(folder / "taken");
    // Taken after the directory is made, so that it belongs to the expected contents.
    const std::set<std::string> before = filesInFolder();

    EXPECT_FALSE(canvas.writePng((folder / GetParam()).string()));

    EXPECT_EQ(filesInFolder(), before);
    // The directory is empty, so a cleanup step that removes the target path could delete it.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken"));
}

// One target has a parent folder that does not exist, the other is itself a directory. The tests
// keep their default index names, since a slash and a dot are not allowed in a name.
INSTANTIATE_TEST_SUITE_P(Targets, PngFailureTest, ::testing::Values("missing/out.png", "taken"));

} // namespace
