/*
 * Checks partial redrawing against full redrawing. For each frame the tracker first works out the
 * changed areas, which are drawn over the previous picture, and the changed tiles are copied to a
 * simulated screen; then the whole stage is drawn afresh as the reference. Both the drawn picture
 * and the screen are compared with it. State carries over between frames, so one checker must
 * follow one stage through its frames in order.
 */
#include "RedrawCheck.h"

#include "GameDriver.h"

#include "engine/Stage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <sstream>

namespace {
// Longer than any sequence a test waits for.
constexpr int LIMIT_TICKS = 300;
// RGB24 leaves the top byte of each pixel undefined.
constexpr std::uint32_t RGB = 0x00ffffff;
// Cairo blends a translucent shape's antialiased edge a level or two apart with a clip and without
// one, and now and then a lone edge pixel further; a picture left out, drawn twice or left behind
// differs by far more and over far more pixels.
constexpr int TOLERANCE = 2;
// Up to 8 differing pixels in an image are let through; the ninth makes it a failure.
constexpr long STRAY_PIXELS = 8;

// Compares blue, green and red separately and skips the undefined top byte. With a tolerance of 2,
// channel values 0x80 and 0x82 are alike, 0x80 and 0x83 are not.
bool alike(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16}) {
        const int ca = static_cast<int>((a >> shift) & 0xff), cb = static_cast<int>((b >> shift) & 0xff);
        if (std::abs(ca - cb) > TOLERANCE) {
            return false;
        }
    }
    return true;
}

// The clip is lifted so that the paint reaches the whole surface, and the source operator replaces
// old pixels instead of blending with them. Save and restore keep both changes from later drawing.
void clearToBlack(cairo_t* cr) {
    cairo_save(cr);
    cairo_reset_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

std::string hex(std::uint32_t value) {
    std::ostringstream text;
    text << "#" << std::hex << std::setw(6) << std::setfill('0') << (value & RGB);
    return text.str();
}
} // namespace

RedrawCheck::Image::Image(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), &cairo_surface_destroy),
      cr(cairo_create(surface.get()), &cairo_destroy), painter(cr.get(), width, height) {}

// The stride is in bytes, so the row is found before the cast and x is then counted in 4-byte
// pixels.
const std::uint32_t* RedrawCheck::Image::pixel(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(stride()) * y) + x;
}

RedrawCheck::RedrawCheck(int width, int height)
    : width_(width), height_(height), changed_(width, height), full_(width, height),
      screen_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

// The tracker must be updated once per frame before either drawing, as both render through it. The
// drawn frame is judged first: a message about the screen therefore means that the drawing was
// right but a changed tile was not pushed.
std::string RedrawCheck::frame(const engine::Stage& stage) {
    const std::vector<engine::Rect> areas = tracker_.update(stage);
    drawChanged(stage, areas);
    drawFull(stage);
    const std::string drawn = difference("the drawn frame", changed_.pixel(0, 0), changed_.stride() / 4);
    return drawn.empty() ? difference("the screen", screen_.data(), width_) : drawn;
}

std::string RedrawCheck::ticksUntil(GameDriver& driver, const std::string& during,
                                    const std::function<bool(int)>& done) {
    // done is asked before each tick, so done(0) can end the run with nothing drawn, and a run
    // that is over after exactly 300 ticks still passes.
    for (int tick = 0; !done(tick); ++tick) {
        if (tick == LIMIT_TICKS) {
            return during + ": not over after " + std::to_string(LIMIT_TICKS) + " ticks";
        }
        driver.tick();
        if (std::string difference = frame(driver.session().stage()); !difference.empty()) {
            return during + ", tick " + std::to_string(tick + 1) + ": " + difference;
        }
    }
    return "";
}

// A count above the limit of 300 is reported as not over, so longer runs have to be split.
std::string RedrawCheck::ticks(GameDriver& driver, const std::string& during, int count) {
    return ticksUntil(driver, during, [count](int tick) { return tick == count; });
}

// As the window draws: the first frame whole over black and pushed whole, then only the areas, and
// only when there are any; of the tiles under them, those the drawing changed go to the screen.
void RedrawCheck::drawChanged(const engine::Stage& stage, const std::vector<engine::Rect>& areas) {
    unsigned char* pixels = cairo_image_surface_get_data(changed_.surface.get());
    if (first_) {
        first_ = false;
        clearToBlack(changed_.cr.get());
        tracker_.render(stage, changed_.painter, nullptr);
        cairo_surface_flush(changed_.surface.get());
        show({{0, 0, width_, height_}});
        return;
    }
    if (areas.empty()) {
        return;
    }
    // The pixels under the areas must be kept before anything is drawn, as changed() later
    // compares the picture with them to find the tiles to push.
    tiles_.keepUnder(pixels, changed_.stride(), width_, height_,
                     platform::DirtyTiles::pixelsUnder(areas, width_, height_));
    changed_.painter.save();
    // The clip holds the painting to the changed areas; without it, pictures reaching beyond them
    // would be blended a second time over the last frame.
    changed_.painter.clipToStageAreas(areas);
    tracker_.render(stage, changed_.painter, &areas);
    // Read straight after this render, before drawFull uses the same tracker again.
    overBackdrop_ += tracker_.drewOverABackdrop() ? 1 : 0;
    changed_.painter.restore();
    cairo_surface_flush(changed_.surface.get());
    show(tiles_.changed(pixels, changed_.stride()));
}

// Starts from black each time, so nothing of an earlier frame can hide in the reference.
void RedrawCheck::drawFull(const engine::Stage& stage) {
    clearToBlack(full_.cr.get());
    tracker_.render(stage, full_.painter, nullptr);
    cairo_surface_flush(full_.surface.get());
}

void RedrawCheck::show(const std::vector<platform::PixelSpan>& spans) {
    for (const platform::PixelSpan& span : spans) {
        for (int y = span.y; y < span.y + span.h; ++y) {
            // Screen rows lie exactly width_ pixels apart, while the surface's rows follow its own
            // stride.
            std::copy_n(changed_.pixel(span.x, y), span.w,
                        screen_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + span.x);
        }
    }
}

std::string RedrawCheck::difference(const char* what, const std::uint32_t* pixels, int stridePixels) {
    long count = 0;
    // The box starts inside out, so the first differing pixel sets all four sides. Differences at
    // (10, 2) and (3, 4) widen it to (3, 2) to (10, 4), and the first one reported is (10, 2), as
    // rows are scanned from the top.
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    std::ostringstream first;
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* expected = full_.pixel(0, y);
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stridePixels;
        for (int x = 0; x < width_; ++x) {
            if (alike(row[x], expected[x])) {
                continue;
            }
            if (count++ == 0) {
                first << what << " differs from the full frame first at (" << x << ", " << y
                      << "): " << hex(row[x]) << " instead of " << hex(expected[x]);
            }
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    // Decided after the whole scan, as only the total tells stray edge pixels from a real
    // difference.
    if (count <= STRAY_PIXELS) {
        return "";
    }

    first << "; " << count << " pixels differ, within (" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1
          << ")";
    return first.str();
}
