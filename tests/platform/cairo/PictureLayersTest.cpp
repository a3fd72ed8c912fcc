#include "platform/cairo/PictureLayers.h"
#include "platform/cairo/PngCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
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

TEST(RetainedPicture, DrawsOnceThenPutsTheSamePixelsBack) {
    Drawing d;
    d.frame(7, 100, 70, BADGE_BOX);
    const auto first = d.pixels();
    d.frame(7, 100, 70, BADGE_BOX);
    EXPECT_EQ(d.drawn, 1) << "the second frame comes from the kept layer";
    EXPECT_EQ(d.pixels(), first);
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
        d.frame(c.fingerprint, c.x, c.y, {BADGE_BOX.x + c.x - 100, BADGE_BOX.y, BADGE_BOX.w, BADGE_BOX.h});
        EXPECT_EQ(d.drawn, 2) << c.name;
    }
}

// The same picture a whole pixel further on is the same layer, put back there.
TEST(RetainedPicture, AWholePixelAsideReusesTheLayerInItsNewPlace) {
    Drawing moved, fresh;
    moved.frame(7, 100, 70, BADGE_BOX);
    moved.frame(7, 102, 70, {BADGE_BOX.x + 2, BADGE_BOX.y, BADGE_BOX.w, BADGE_BOX.h});
    EXPECT_EQ(moved.drawn, 1);
    fresh.frame(7, 102, 70, {BADGE_BOX.x + 2, BADGE_BOX.y, BADGE_BOX.w, BADGE_BOX.h});
    EXPECT_EQ(moved.pixels(), fresh.pixels());
}

// A global alpha applies shape by shape, which a layer put back under one alpha would not give.
TEST(RetainedPicture, UnderAGlobalAlphaOrTooLargeItIsDrawnDirectly) {
    platform::PngCanvas direct(300, 240), retained(300, 240);
    for (platform::PngCanvas* canvas : {&direct, &retained}) {
        canvas->clear(Color::rgb(0x203040));
        canvas->painter().save();
        canvas->painter().translate(100, 70);
        canvas->painter().multiplyAlpha(0.5);
    }
    badge(direct.painter());
    badge(direct.painter());
    int drawn = 0;
    retained.painter().drawRetained(1, BADGE_BOX, [&drawn](Painter& q) {
        ++drawn;
        badge(q);
    });
    retained.painter().drawRetained(1, BADGE_BOX, [&drawn](Painter& q) {
        ++drawn;
        badge(q);
    });
    EXPECT_EQ(drawn, 2);
    direct.painter().restore();
    retained.painter().restore();
    EXPECT_EQ(
        std::memcmp(direct.pixels(), retained.pixels(), static_cast<std::size_t>(direct.stride()) * 240), 0);

    int large = 0;
    const auto count = [&large](Painter&) { ++large; };
    retained.painter().drawRetained(2, {0, 0, 600, 480}, count);
    retained.painter().drawRetained(2, {0, 0, 600, 480}, count);
    EXPECT_EQ(large, 2) << "a picture over most of the stage is not kept";
}

// A turned bar with a gradient across it: one shape, with antialiased slanted edges.
void bar(Painter& p) {
    p.fillRect(-4, 0, 8, 60,
               Paint::linear(-4, 0, 4, 0, {{0, Color::rgb(0xd8a848)}, {1, Color::rgb(0x8a6420)}}));
}
const Rect BAR_BOX{-4, 0, 8, 60};

// Draws the bar at (150, 60) turned by the angle under the alpha, kept or drawn directly.
void barAt(platform::PngCanvas& canvas, double angle, double alpha, bool kept, int& drawn) {
    Painter& p = canvas.painter();
    p.save();
    p.translate(150, 60);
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

// Ghosts of one shape under several alphas: drawn once for each turn, each put back under its own
// alpha as the shape drawn under it would look, within a level of rounding.
TEST(KeptShape, DrawnOnceForEachTurnAndPutBackUnderAnyAlpha) {
    platform::PngCanvas direct(300, 240), kept(300, 240);
    int drawnDirectly = 0, drawnKept = 0;
    for (platform::PngCanvas* canvas : {&direct, &kept}) {
        canvas->clear(Color::rgb(0x203040));
    }
    for (double angle : {0.3, -0.2}) {
        for (double alpha : {0.175, 0.35, 1.0}) {
            barAt(direct, angle, alpha, false, drawnDirectly);
            barAt(kept, angle, alpha, true, drawnKept);
        }
    }
    EXPECT_EQ(drawnKept, 2) << "once for each turn";
    const unsigned char *a = direct.pixels(), *b = kept.pixels();
    int worst = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(direct.stride()) * 240; ++i) {
        worst = std::max(worst, std::abs(a[i] - b[i]));
    }
    EXPECT_LE(worst, 1);
}

TEST(KeptShape, OverMostOfTheOutputItIsDrawnEachTime) {
    platform::PngCanvas canvas(300, 240);
    int drawn = 0;
    const auto count = [&drawn](Painter&) { ++drawn; };
    canvas.painter().drawKeptShape(4, {0, 0, 600, 480}, count);
    canvas.painter().drawKeptShape(4, {0, 0, 600, 480}, count);
    EXPECT_EQ(drawn, 2);
}

TEST(PictureLayers, DropsTheLeastRecentlyUsedPastTheBudget) {
    const auto key = [](std::uint64_t fingerprint) { return PictureLayers::Key{fingerprint, {}, 10, 10}; };
    const auto layer = [] { return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10); };
    PictureLayers layers(3 * 10 * 10 * 4);
    layers.keep(key(1), layer());
    layers.keep(key(2), layer());
    layers.keep(key(3), layer());
    ASSERT_NE(layers.find(key(1)), nullptr); // 1 is now the most recently used
    layers.keep(key(4), layer());
    EXPECT_EQ(layers.find(key(2)), nullptr) << "the least recently used went";
    EXPECT_NE(layers.find(key(1)), nullptr);
    EXPECT_NE(layers.find(key(3)), nullptr);
    EXPECT_NE(layers.find(key(4)), nullptr);
    EXPECT_EQ(layers.bytes(), 3u * 10 * 10 * 4);
}

} // namespace
