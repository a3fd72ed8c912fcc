#include "platform/cairo/PictureLayers.h"
#include "platform/cairo/PngCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Paint;
using engine::Painter;
using engine::Rect;
using platform::PictureLayers;

// A soft-edged disc with text on it: antialiased edges and translucent ink, where a kept copy and a
// fresh drawing would first part.
void badge(Painter& p) {
    p.beginPath();
    p.arc(0, 0, 30, 0, 6.2832);
    p.fill(Paint::radial(0, 0, 0, 0, 0, 30, {{0, Color::rgb(0xffcc00)}, {1, Color::rgb(0x804000, 0.5)}}));
    p.fillText("Hi", 0, 8, engine::Font{20, true}, Paint::solid(Color{0, 0, 0, 0.6}),
               engine::TextAlign::Center);
}

const Rect BADGE_BOX{70, 40, 60, 60}; // where badge lands, translated to (100, 70)

struct Drawing {
    platform::PngCanvas canvas{300, 240};
    int drawn = 0;

    void frame(std::uint64_t fingerprint, double x, double y, const Rect& box) {
        canvas.clear(Color::rgb(0x203040));
        Painter& p = canvas.painter();
        p.save();
        p.translate(x, y);
        p.drawRetained(fingerprint, box, [this](Painter& q) {
            ++drawn;
            badge(q);
        });
        p.restore();
    }
    std::vector<unsigned char> pixels() {
        const unsigned char* data = canvas.pixels();
        return {data, data + static_cast<std::size_t>(canvas.stride()) * canvas.height()};
    }
};

int largestDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        largest = std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

// A first draw goes directly onto the output; the second is drawn into a layer, which each draw after
// puts back with the same pixels. Translucent ink composited through a layer rounds apart from the
// same ink drawn directly by a level at most.
TEST(RetainedPicture, DrawnDirectlyThenIntoALayerThenPutBackAlike) {
    Drawing d;
    d.frame(7, 100, 70, BADGE_BOX);
    const auto direct = d.pixels();
    d.frame(7, 100, 70, BADGE_BOX);
    EXPECT_EQ(d.drawn, 2);
    const auto layered = d.pixels();
    EXPECT_LE(largestDifference(layered, direct), 1);
    for (int frame = 0; frame < 2; ++frame) {
        d.frame(7, 100, 70, BADGE_BOX);
        EXPECT_EQ(d.drawn, 2) << "put back from the layer";
        EXPECT_EQ(d.pixels(), layered);
    }
}

TEST(RetainedPicture, AnotherFingerprintOrPlaceIsDrawnAgain) {
    struct Case {
        const char* name;
        std::uint64_t fingerprint;
        double x, y;
    };
    for (const Case& c : {Case{"OtherFingerprint", 8, 100, 70}, Case{"HalfAPixelAside", 7, 100.25, 70}}) {
        Drawing d;
        d.frame(7, 100, 70, BADGE_BOX);
        d.frame(7, 100, 70, BADGE_BOX);
        d.frame(c.fingerprint, c.x, c.y, {BADGE_BOX.x + c.x - 100, BADGE_BOX.y, BADGE_BOX.w, BADGE_BOX.h});
        EXPECT_EQ(d.drawn, 3) << c.name;
    }
}

// The same picture a whole pixel further on is the same layer, put back there.
TEST(RetainedPicture, AWholePixelAsideReusesTheLayerInItsNewPlace) {
    Drawing moved, fresh;
    moved.frame(7, 100, 70, BADGE_BOX);
    moved.frame(7, 100, 70, BADGE_BOX);
    moved.frame(7, 102, 70, {BADGE_BOX.x + 2, BADGE_BOX.y, BADGE_BOX.w, BADGE_BOX.h});
    EXPECT_EQ(moved.drawn, 2);
    for (int draw = 0; draw < 2; ++draw) { // the second into a layer of its own
        fresh.frame(7, 102, 70, {BADGE_BOX.x + 2, BADGE_BOX.y, BADGE_BOX.w, BADGE_BOX.h});
    }
    EXPECT_EQ(moved.pixels(), fresh.pixels());
}

// A global alpha applies shape by shape, which a layer put back under one alpha would not give.
TEST(RetainedPicture, UnderAGlobalAlphaOrTooLargeItIsDrawnDirectly) {
    constexpr int DRAWS = 3; // past the draw that would make a layer and the one that would put it back
    platform::PngCanvas direct(300, 240), retained(300, 240);
    for (platform::PngCanvas* canvas : {&direct, &retained}) {
        canvas->clear(Color::rgb(0x203040));
        canvas->painter().save();
        canvas->painter().translate(100, 70);
        canvas->painter().multiplyAlpha(0.5);
    }
    int drawn = 0;
    for (int i = 0; i < DRAWS; ++i) {
        badge(direct.painter());
        retained.painter().drawRetained(1, BADGE_BOX, [&drawn](Painter& q) {
            ++drawn;
            badge(q);
        });
    }
    EXPECT_EQ(drawn, DRAWS);
    direct.painter().restore();
    retained.painter().restore();
    EXPECT_EQ(
        std::memcmp(direct.pixels(), retained.pixels(), static_cast<std::size_t>(direct.stride()) * 240), 0);

    int large = 0;
    const auto count = [&large](Painter&) { ++large; };
    for (int i = 0; i < DRAWS; ++i) {
        retained.painter().drawRetained(2, {0, 0, 600, 480}, count);
    }
    EXPECT_EQ(large, DRAWS) << "a picture over most of the stage is not kept";
}

// Each draw of a picture through the layers, as one letter: D drawn directly, M drawn into a new
// layer, P put back from the layer made for it. A picture after ~ is only looked up, as a fainter
// copy of it is; | marks a moment and ^ drops the layers unused since.
std::string drawsThrough(PictureLayers& layers, const std::string& pictures, int side = 10) {
    std::string outcomes;
    std::map<char, cairo_surface_t*> made;
    bool lookUp = false;
    std::uint64_t moment = 0;
    for (char picture : pictures) {
        if (picture == ' ' || picture == '~') {
            lookUp = picture == '~';
            continue;
        }
        if (picture == '|') {
            moment = layers.now();
            continue;
        }
        if (picture == '^') {
            layers.dropUnusedSince(moment);
            continue;
        }
        const int size = picture == 'B' ? 2 * side : side; // B is a big one
        const PictureLayers::Key key{std::uint64_t(picture), {}, size, size};
        bool drew = false;
        cairo_surface_t* layer =
            lookUp ? layers.kept(key) : layers.layerFor(key, [&drew](cairo_surface_t*) { drew = true; });
        lookUp = false;
        if (layer == nullptr) {
            outcomes += drew ? '?' : 'D';
        } else if (drew) {
            outcomes += 'M';
            made[picture] = layer;
        } else {
            outcomes += made[picture] == layer ? 'P' : '!';
        }
    }
    return outcomes;
}

TEST(PictureLayers, KeepsPicturesDrawnAgainWithinTheBudget) {
    struct Case {
        const char* name;
        std::string pictures;
        std::string outcomes;
        std::size_t keptLayers;
    };
    const std::vector<Case> cases{
        {"FirstDrawnDirectlyThenIntoALayerThenPutBack", "1 1 1", "DMP", 1},
        {"PicturesDrawnOnceTakeNoBudget", "11 22 33 56789 123", "DMDMDM DDDDD PPP", 3},
        {"PastTheBudgetTheLeastRecentlyUsedGoes", "11 22 33 1 44 134", "DMDMDM P DM PPP", 3},
        {"ADroppedLayerComesBackOnceTheOthersAreOlder", "11 22 33 1 44 2 2", "DMDMDM P DM D M", 3},
        {"ANewScreensPicturesTakeTheOldOnesPlace", "11 22 33 44 55 66 456", "DMDMDM DMDMDM PPP", 3},
        {"PicturesShownByTurnsPastTheBudgetKeepWhatFits", "1234 1234 1234 1234", "DDDD MMMD PPPD PPPD", 3},
        {"OneLargerThanTheBudgetIsNeverKept", "BBB 11", "DDD DM", 1},
        {"ALookUpFindsOnlyAKeptLayerAndIsNoDraw", "~1~1 1 ~1 1 ~1~1", "DD D D M PP", 1},
        {"LookUpsAfterEachDrawKeepARotaPastTheBudgetFromThrashing",
         "1~1~1 2~2~2 3~3~3 4~4~4 1~1~1 2~2~2 3~3~3 4~4~4 1~1~1 2~2~2 3~3~3 4~4~4",
         "DDD DDD DDD DDD MPP MPP MPP DDD PPP PPP PPP DDD", 3},
        {"LayersUnusedSinceAMomentGoAndComeBackOnTheirNextDraw", "11 22 33 | 2 ^ 2 3 1 1", "DMDMDM P P MM P",
         3},
        {"NothingGoesWhenAllWereUsedSince", "11 22 | 1 2 ^ 1 2", "DMDM PP PP", 2},
    };
    for (const Case& c : cases) {
        PictureLayers layers(3 * 10 * 10 * 4);
        std::string expected = c.outcomes;
        std::erase(expected, ' ');
        EXPECT_EQ(drawsThrough(layers, c.pictures), expected) << c.name;
        EXPECT_EQ(layers.bytes(), c.keptLayers * 10 * 10 * 4) << c.name;
    }
}

// A layer made in place of one dropped to make room is drawn into that one's pixels when they are
// enough, cleared first; into fresh ones when they are too few.
TEST(PictureLayers, ANewLayerReusesThePixelsOfTheOneDroppedForIt) {
    PictureLayers layers(20 * 20 * 4);
    std::vector<bool> handedOverClear;
    const auto paint = [&handedOverClear](cairo_surface_t* blank) {
        const unsigned char* data = cairo_image_surface_get_data(blank);
        const std::size_t bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(blank)) *
                                  cairo_image_surface_get_height(blank);
        handedOverClear.push_back(std::all_of(data, data + bytes, [](unsigned char b) { return b == 0; }));
        cairo_t* cr = cairo_create(blank);
        cairo_set_source_rgba(cr, 1, 0.5, 0, 0.8);
        cairo_paint(cr);
        cairo_destroy(cr);
    };
    const auto pixelsOfLayer = [&layers, &paint](std::uint64_t picture, int side) -> unsigned char* {
        const PictureLayers::Key key{picture, {}, side, side};
        layers.layerFor(key, paint);
        cairo_surface_t* layer = layers.layerFor(key, paint);
        EXPECT_NE(layer, nullptr);
        EXPECT_EQ(cairo_image_surface_get_width(layer), side);
        return layer == nullptr ? nullptr : cairo_image_surface_get_data(layer);
    };
    unsigned char* small = pixelsOfLayer(1, 10);
    unsigned char* large = pixelsOfLayer(2, 20);
    EXPECT_NE(large, small) << "too few pixels to reuse";
    EXPECT_EQ(pixelsOfLayer(3, 16), large);
    EXPECT_EQ(handedOverClear, std::vector<bool>(3, true));
}

// Half a frame's pixels, but never more than the cap, so the largest output does not keep a whole
// blink's layers.
TEST(PictureLayers, BudgetIsHalfAFrameUpToACap) {
    struct Case {
        int width, height;
        std::size_t budget;
    };
    for (const Case& c : {Case{1280, 1024, 1280 * 1024 * 2}, Case{1920, 1080, 1920 * 1080 * 2},
                          Case{3840, 2160, 12 << 20}, Case{0, 0, 0}, Case{-5, 100, 0}}) {
        EXPECT_EQ(PictureLayers::budgetFor(c.width, c.height), c.budget) << c.width << "x" << c.height;
    }
}

// A frame over the whole stage shows another screen: the layers it did not put back are let go as
// the next frame starts, and are made again on their next draw; a frame over part of the stage
// lets go of nothing.
TEST(RetainedPicture, AFrameOverTheWholeStageLetsGoOfTheLayersItDidNotUse) {
    struct Case {
        const char* name;
        Rect area;
        int drawnAgain;
    };
    for (const Case& c :
         {Case{"WholeStage", {-2, -2, 604, 484}, 1}, Case{"PartOfTheStage", {0, 0, 600, 470}, 0}}) {
        platform::PngCanvas canvas{300, 240};
        std::map<std::uint64_t, int> drawn;
        const auto frame = [&canvas, &drawn](const Rect& area, const std::vector<std::uint64_t>& pictures) {
            canvas.painter().save();
            canvas.painter().clipToStageAreas({area});
            canvas.painter().translate(100, 70);
            for (std::uint64_t picture : pictures) {
                canvas.painter().drawRetained(picture, BADGE_BOX, [&drawn, picture](Painter& q) {
                    ++drawn[picture];
                    badge(q);
                });
            }
            canvas.painter().restore();
        };
        const Rect area{0, 0, 300, 200};
        frame(area, {1, 2});
        frame(area, {1, 2}); // both into layers
        frame(c.area, {1});
        frame(area, {1, 2});
        EXPECT_EQ(drawn[1], 2) << c.name;
        EXPECT_EQ(drawn[2], 2 + c.drawnAgain) << c.name;
        frame(area, {1, 2});
        EXPECT_EQ(drawn[2], 2 + c.drawnAgain) << c.name << ": put back again";
    }
}

// A turned bar with a gradient across it: one shape, with antialiased slanted edges.
void bar(Painter& p) {
    p.fillRect(-4, 0, 8, 60,
               Paint::linear(-4, 0, 4, 0, {{0, Color::rgb(0xd8a848)}, {1, Color::rgb(0x8a6420)}}));
}
const Rect BAR_BOX{-4, 0, 8, 60};

// Draws the bar at (x, y) turned by the angle under the alpha, kept or drawn directly.
void barAt(platform::PngCanvas& canvas, double angle, double alpha, bool kept, int& drawn, double x = 150,
           double y = 60) {
    Painter& p = canvas.painter();
    p.save();
    p.translate(x, y);
    p.rotate(angle);
    p.multiplyAlpha(alpha);
    const auto draw = [&drawn](Painter& q) {
        ++drawn;
        bar(q);
    };
    if (kept) {
        p.drawKeptShape(3, BAR_BOX, draw);
    } else {
        draw(p);
    }
    p.restore();
}

// Ghosts of one shape under several alphas: the shape's own draws make its layer, once for each turn,
// and each ghost is put back from it under its own alpha as the shape drawn under it would look,
// within two levels of rounding (the layer's pixels, rounded once as drawn, are rounded again under a
// faint alpha). Each lands whole pixels away from the others, so the same layer serves; on a canvas
// twice the size the bar is turned enough to be kept in bands.
TEST(KeptShape, DrawnOnceForEachTurnAndPutBackUnderAnyAlpha) {
    for (int size : {1, 2}) {
        platform::PngCanvas direct(300 * size, 240 * size), kept(300 * size, 240 * size);
        int drawnDirectly = 0, drawnKept = 0;
        for (platform::PngCanvas* canvas : {&direct, &kept}) {
            canvas->clear(Color::rgb(0x203040));
        }
        for (double angle : {0.3, -0.7}) {
            const double y = angle > 0 ? 60 : 260;
            double x = 100;
            for (double alpha : {1.0, 1.0, 0.35, 0.175}) {
                barAt(direct, angle, alpha, false, drawnDirectly, x, y);
                barAt(kept, angle, alpha, true, drawnKept, x, y);
                x += 120;
            }
        }
        EXPECT_EQ(drawnKept, 4) << "twice for each turn: directly first, then into its layer";
        const unsigned char *a = direct.pixels(), *b = kept.pixels();
        int worst = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(direct.stride()) * direct.height(); ++i) {
            worst = std::max(worst, std::abs(a[i] - b[i]));
        }
        EXPECT_LE(worst, 2) << size;
    }
}

// A ghost of a shape that was never drawn whole is no draw of it: ghosts alone are drawn each time.
TEST(KeptShape, FainterCopiesAloneMakeNoLayer) {
    platform::PngCanvas canvas(300, 240);
    int drawn = 0;
    for (int i = 0; i < 3; ++i) {
        barAt(canvas, 0.3, 0.35, true, drawn);
    }
    EXPECT_EQ(drawn, 3);
}

// A white square drawn over a red disc: where they overlap a ghost shows the square only, faded over
// the backdrop, as one faded picture does, whether the ghost comes from the layer or, before there is
// one, is drawn anew.
void squareOnDisc(Painter& p) {
    p.fillCircle(0, 0, 20, Paint::solid(Color::rgb(0xff0000)));
    p.fillRect(-8, -8, 16, 16, Paint::solid(Color::rgb(0xffffff)));
}

TEST(KeptShape, AGhostOfShapesOverOneAnotherFadesAsOnePictureKeptOrNot) {
    constexpr double ALPHA = 0.35;
    const Color backdrop = Color::rgb(0x203040);
    const auto ghostAt = [](Painter& p, double x, double alpha) {
        p.save();
        p.translate(x, 60);
        p.multiplyAlpha(alpha);
        p.drawKeptShape(5, {-20, -20, 40, 40}, squareOnDisc);
        p.restore();
    };
    platform::PngCanvas kept(300, 240), unkept(300, 240); // half the stage: x 150 lands at pixel 75
    kept.clear(backdrop);
    unkept.clear(backdrop);
    ghostAt(kept.painter(), 50, 1);
    ghostAt(kept.painter(), 50, 1);
    ghostAt(kept.painter(), 150, ALPHA);
    ghostAt(unkept.painter(), 150, ALPHA);
    const auto channel = [](platform::PngCanvas& canvas, int x, int y, int c) {
        return int{canvas.pixels()[static_cast<std::size_t>(canvas.stride()) * y + x * 4 + c]};
    };
    for (platform::PngCanvas* canvas : {&kept, &unkept}) {
        const char* name = canvas == &kept ? "kept" : "unkept";
        // Blue, green, red: the square's white over the backdrop, no red of the disc under it.
        const std::array<int, 3> expected{static_cast<int>(0x40 + (255 - 0x40) * ALPHA + 0.5),
                                          static_cast<int>(0x30 + (255 - 0x30) * ALPHA + 0.5),
                                          static_cast<int>(0x20 + (255 - 0x20) * ALPHA + 0.5)};
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(channel(*canvas, 75, 30, c), expected[c], 1) << name << ", channel " << c;
        }
    }
    int worst = 0;
    for (int y = 15; y < 45; ++y) {
        for (int x = 60; x < 90; ++x) {
            for (int c = 0; c < 4; ++c) {
                worst = std::max(worst, std::abs(channel(kept, x, y, c) - channel(unkept, x, y, c)));
            }
        }
    }
    EXPECT_LE(worst, 1);
}

// A faint copy of a shape in a box far larger than the output is drawn as the shape alone would be:
// its picture holds only what lies inside the clip, in the right place.
TEST(KeptShape, AFaintCopyOfAShapeInAVastBoxLandsWhereTheShapeWould) {
    const auto square = [](Painter& p) { p.fillRect(-10, -10, 20, 20, Paint::solid(Color::rgb(0xffcc00))); };
    platform::PngCanvas kept(300, 240), direct(300, 240);
    for (platform::PngCanvas* canvas : {&kept, &direct}) {
        canvas->clear(Color::rgb(0x203040));
        Painter& p = canvas->painter();
        p.save();
        p.translate(101, 67);
        p.multiplyAlpha(0.35);
        if (canvas == &kept) {
            p.drawKeptShape(6, {-1e6, -1e6, 2e6, 2e6}, square);
        } else {
            square(p);
        }
        p.restore();
    }
    EXPECT_EQ(0, std::memcmp(kept.pixels(), direct.pixels(), static_cast<std::size_t>(kept.stride()) * 240));
}

TEST(KeptShape, OverMostOfTheOutputItIsDrawnEachTime) {
    platform::PngCanvas canvas(300, 240);
    int drawn = 0;
    const auto count = [&drawn](Painter&) { ++drawn; };
    canvas.painter().drawKeptShape(4, {0, 0, 600, 480}, count);
    canvas.painter().drawKeptShape(4, {0, 0, 600, 480}, count);
    EXPECT_EQ(drawn, 2);
}

// A backdrop over the whole stage: gradients and slanted edges, which a part drawn apart from the
// rest would first get wrong.
void backdrop(Painter& p) {
    p.fillRect(0, 0, 600, 480,
               Paint::linear(0, 0, 0, 480, {{0, Color::rgb(0x305070)}, {1, Color::rgb(0x102030)}}));
    p.beginPath();
    p.moveTo(0, 400);
    p.lineTo(600, 300);
    p.lineTo(600, 480);
    p.lineTo(0, 480);
    p.fill(Paint::solid(Color::rgb(0x806040, 0.8)));
}

// Frames of the backdrop redrawn under one small stage area each, as the window redraws the areas
// that changed.
struct PartsDrawing {
    platform::PngCanvas canvas{300, 240};
    int drawn = 0;

    void frameUnder(const Rect& area, std::uint64_t fingerprint = 9) {
        canvas.painter().save();
        canvas.painter().clipToStageAreas({area});
        canvas.painter().drawRetained(fingerprint, {0, 0, 600, 480}, [this](Painter& q) {
            ++drawn;
            backdrop(q);
        });
        canvas.painter().restore();
    }
    std::vector<unsigned char> pixels() {
        const unsigned char* data = canvas.pixels();
        return {data, data + static_cast<std::size_t>(canvas.stride()) * canvas.height()};
    }
};

const Rect PECK_AREA{101, 311, 50, 40};

TEST(RetainedPicture, ThePartOfALargePictureUnderAnAreaThatComesBackIsKept) {
    PartsDrawing parts, direct;
    direct.canvas.clear(Color::rgb(0xff0000));
    direct.canvas.painter().save();
    direct.canvas.painter().clipToStageAreas({PECK_AREA});
    backdrop(direct.canvas.painter());
    direct.canvas.painter().restore();
    for (int frame = 1; frame <= 4; ++frame) {
        parts.canvas.clear(Color::rgb(0xff0000));
        parts.frameUnder(PECK_AREA);
        EXPECT_EQ(parts.pixels(), direct.pixels()) << "frame " << frame;
    }
    EXPECT_EQ(parts.drawn, 2) << "drawn directly, then into the kept part, then put back";
    parts.frameUnder(PECK_AREA, 10);
    EXPECT_EQ(parts.drawn, 3) << "a changed picture is drawn again";
}

// Parts under an area that keeps moving would come back never, and push out what is worth keeping.
TEST(RetainedPicture, AnAreaThatKeepsMovingKeepsNoParts) {
    PartsDrawing d;
    int badges = 0;
    const auto badgeFrame = [&d, &badges] {
        d.canvas.painter().save();
        d.canvas.painter().translate(100, 70);
        d.canvas.painter().drawRetained(7, BADGE_BOX, [&badges](Painter& q) {
            ++badges;
            badge(q);
        });
        d.canvas.painter().restore();
    };
    badgeFrame();
    badgeFrame();
    ASSERT_EQ(badges, 2) << "drawn directly, then into its layer";
    for (int step = 0; step < 40; ++step) {
        d.frameUnder({PECK_AREA.x + 5 * step, PECK_AREA.y, PECK_AREA.w, PECK_AREA.h});
    }
    EXPECT_EQ(d.drawn, 40);
    badgeFrame();
    EXPECT_EQ(badges, 2) << "the badge's layer is still kept";
}

TEST(RetainedPicture, UnderALargeOrUnevenClipALargePictureIsDrawnDirectly) {
    struct Case {
        const char* name;
        Rect clip;
    };
    for (const Case& c : {Case{"LargeArea", {0, 0, 300, 300}}, Case{"HalfPixels", {101, 311, 50.5, 40}}}) {
        platform::PngCanvas canvas(300, 240);
        int drawn = 0;
        for (int frame = 0; frame < 3; ++frame) {
            canvas.painter().save();
            canvas.painter().beginPath();
            canvas.painter().rect(c.clip.x, c.clip.y, c.clip.w, c.clip.h);
            canvas.painter().clip();
            canvas.painter().drawRetained(9, {0, 0, 600, 480}, [&drawn](Painter& q) {
                ++drawn;
                backdrop(q);
            });
            canvas.painter().restore();
        }
        EXPECT_EQ(drawn, 3) << c.name;
    }
}

} // namespace

namespace {
// A room with a tilted band and a row of translucent discs, both cut by the swept box's left edge.
void room(Painter& p) {
    p.fillRect(0, 0, 600, 480,
               Paint::linear(0, 0, 0, 480, {{0, Color::rgb(0x304050)}, {1, Color::rgb(0x102030)}}));
    p.beginPath();
    p.moveTo(10, 100);
    p.lineTo(590, 160);
    p.lineTo(590, 175);
    p.lineTo(10, 112);
    p.fill(Paint::solid(Color::rgb(0xffcc00, 0.8)));
    for (double x = 30; x < 600; x += 45) {
        p.fillCircle(x, 300 + x / 10, 14, Paint::solid(Color::rgb(0xe0e0ff, 0.55)));
    }
}

const Rect SWEEP{203, 81, 160, 300};

std::uint32_t pixelAt(platform::PngCanvas& canvas, int x, int y) {
    std::uint32_t pixel;
    std::memcpy(&pixel, canvas.pixels() + std::size_t(canvas.stride()) * y + std::size_t(x) * 4, 4);
    return pixel;
}

// The pixels under the clip of one stage area, each row of them.
std::vector<std::vector<unsigned char>> underArea(platform::PngCanvas& canvas, const Rect& area) {
    const double sx = canvas.width() / 600.0, sy = canvas.height() / 480.0;
    const int x0 = static_cast<int>(std::floor(area.x * sx)),
              x1 = static_cast<int>(std::ceil((area.x + area.w) * sx));
    std::vector<std::vector<unsigned char>> rows;
    for (int y = static_cast<int>(std::floor(area.y * sy));
         y < static_cast<int>(std::ceil((area.y + area.h) * sy)); ++y) {
        const unsigned char* row = canvas.pixels() + static_cast<std::size_t>(canvas.stride()) * y;
        rows.emplace_back(row + x0 * 4, row + x1 * 4);
    }
    return rows;
}
} // namespace

// A backdrop is drawn across whole rows, so the box's edges cut none of its shapes, and put back
// inside the clip byte for byte as a whole frame draws it; what lies outside the clip is left alone.
TEST(Backdrop, KeptOverABoxItIsPutBackInsideTheClipAsAWholeFrameDraws) {
    platform::PngCanvas whole(300, 240), kept(300, 240);
    whole.clear(Color::rgb(0x000000));
    room(whole.painter());
    int bands = 0;
    const auto draw = [&bands](Painter& p) {
        ++bands;
        room(p);
    };
    const std::vector<Rect> areas = {{203, 81, 40, 300}, {300, 120, 63, 200}, {210, 300, 90, 81}};
    std::uint64_t fingerprint = 1;
    for (const Rect& area : areas) {
        kept.clear(Color::rgb(0xff0000));
        const unsigned char outside = kept.pixels()[0];
        kept.painter().save();
        kept.painter().clipToStageAreas({area});
        ASSERT_TRUE(kept.painter().keepBackdrop(fingerprint, SWEEP, draw));
        kept.painter().putBackBackdrop();
        kept.painter().restore();
        EXPECT_EQ(underArea(kept, area), underArea(whole, area)) << area.x << ", " << area.y;
        EXPECT_EQ(kept.pixels()[0], outside) << "outside the clip";
    }
    const int drawnOnce = bands;
    EXPECT_GT(drawnOnce, 1) << "a band of rows at a time";
    ASSERT_TRUE(kept.painter().keepBackdrop(fingerprint, SWEEP, draw));
    EXPECT_EQ(bands, drawnOnce) << "kept, not drawn again";
    ASSERT_TRUE(kept.painter().keepBackdrop(++fingerprint, SWEEP, draw));
    EXPECT_EQ(bands, 2 * drawnOnce) << "another backdrop drawn anew";
    ASSERT_TRUE(kept.painter().keepBackdrop(fingerprint, {203, 81, 170, 300}, draw));
    EXPECT_EQ(bands, 3 * drawnOnce) << "over another box";
    kept.painter().dropBackdrop();
    ASSERT_TRUE(kept.painter().keepBackdrop(fingerprint, {203, 81, 170, 300}, draw));
    EXPECT_EQ(bands, 4 * drawnOnce) << "let go, then drawn anew";
}

// A clip that is not made of whole pixels (a disc) is put back through an image of the whole box:
// inside it the pixels are the whole frame's, outside they are left alone.
TEST(Backdrop, UnderAClipOfNoWholePixelsItIsPutBackInsideTheClipToo) {
    platform::PngCanvas whole(300, 240), kept(300, 240);
    whole.clear(Color::rgb(0x000000));
    room(whole.painter());
    kept.clear(Color::rgb(0xff0000));
    const std::uint32_t red = pixelAt(kept, 0, 0);
    Painter& p = kept.painter();
    p.save();
    p.beginPath();
    p.arc(283, 230, 60, 0, 2 * 3.14159265358979);
    p.clip();
    ASSERT_TRUE(p.keepBackdrop(1, SWEEP, room));
    p.putBackBackdrop();
    p.restore();
    int inside = 0, outside = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 300; ++x) {
            const double from = std::hypot(x + 0.5 - 141.5, y + 0.5 - 115);
            if (from < 28.5) {
                inside += pixelAt(kept, x, y) == pixelAt(whole, x, y);
                EXPECT_EQ(pixelAt(kept, x, y), pixelAt(whole, x, y)) << x << ", " << y;
            } else if (from > 31.5) {
                outside += pixelAt(kept, x, y) == red;
                EXPECT_EQ(pixelAt(kept, x, y), red) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(inside, 2400);
    EXPECT_GT(outside, 60000);
}

// None is kept over more than the layers' budget.
TEST(Backdrop, OverMostOfTheOutputNoneIsKept) {
    platform::PngCanvas canvas(300, 240);
    int bands = 0;
    EXPECT_FALSE(canvas.painter().keepBackdrop(1, {0, 0, 600, 400}, [&bands](Painter& p) {
        ++bands;
        room(p);
    }));
    EXPECT_EQ(bands, 0);
}
