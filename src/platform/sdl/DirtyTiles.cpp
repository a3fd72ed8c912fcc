/*
 * Works out which pixels a redraw really changed by copying tiles before the drawing and comparing
 * them after it. The order is pixelsUnder to turn stage areas into pixels, keepUnder before
 * drawing, then changed once on the drawn frame. The last two share tiles_ and kept_: the kept
 * bytes carry no positions, so both must walk the tiles in the same order. Tiles listed with no
 * bytes kept mean that comparing was given up and all of them count as changed.
 */
#include "platform/sdl/DirtyTiles.h"

#include "engine/Stage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr int BYTES_PER_PIXEL = 4;

// Spans are half open: one at x 0 of width 32 and one at x 32 share an edge but don't overlap.
bool overlaps(const PixelSpan& a, const PixelSpan& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::size_t rowBytes(const PixelSpan& tile) {
    return static_cast<std::size_t>(tile.w) * BYTES_PER_PIXEL;
}

// The stride is in bytes and may be longer than the frame's pixels; kept rows are packed without
// that padding.
const unsigned char* rowOf(const unsigned char* pixels, int stride, const PixelSpan& tile, int y) {
    return pixels + static_cast<std::size_t>(stride) * y + static_cast<std::size_t>(tile.x) * BYTES_PER_PIXEL;
}

} // namespace

// With a pixel's margin for antialiased edges.
std::vector<PixelSpan> DirtyTiles::pixelsUnder(const std::vector<engine::Rect>& areas, int width,
                                               int height) {
    const double sx = width / engine::Stage::WIDTH, sy = height / engine::Stage::HEIGHT;
    std::vector<PixelSpan> touched;
    touched.reserve(areas.size());
    for (const engine::Rect& a : areas) {
        // Rounding goes outward before the margin is added. At scale 2, an area from 10.3 to 15.3
        // covers pixels 20.6 to 30.6 and gives 19 to 32. Spans may reach outside the frame;
        // keepUnder clips them.
        const int x0 = static_cast<int>(std::floor(a.x * sx)) - 1,
                  y0 = static_cast<int>(std::floor(a.y * sy)) - 1;
        const int x1 = static_cast<int>(std::ceil((a.x + a.w) * sx)) + 1,
                  y1 = static_cast<int>(std::ceil((a.y + a.h) * sy)) + 1;
        touched.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    return touched;
}

void DirtyTiles::keepUnder(const unsigned char* pixels, int stride, int width, int height,
                           const std::vector<PixelSpan>& touched) {
    tiles_.clear();
    kept_.clear();
    // Only the rows and columns of tiles around the touched areas are looked at.
    int left = width, top = height, right = 0, bottom = 0;
    for (const PixelSpan& t : touched) {
        left = std::min(left, t.x);
        top = std::min(top, t.y);
        right = std::max(right, t.x + t.w);
        bottom = std::max(bottom, t.y + t.h);
    }
    std::size_t bytes = 0;
    // Starts are clamped to the frame, then rounded down to the tile grid: with tiles of 32, a top
    // of 70 starts at 64. With nothing touched, right and bottom stay 0 and no tile is visited.
    for (int y = std::max(0, top) / tile_ * tile_; y < std::min(height, bottom); y += tile_) {
        for (int x = std::max(0, left) / tile_ * tile_; x < std::min(width, right); x += tile_) {
            // Tiles at the right and bottom edges are cut to the frame: at width 1200 the one at
            // 1184 is 16 wide.
            const PixelSpan tile{x, y, std::min(tile_, width - x), std::min(tile_, height - y)};
            if (std::any_of(touched.begin(), touched.end(),
                            [&tile](const PixelSpan& t) { return overlaps(t, tile); })) {
                tiles_.push_back(tile);
                bytes += rowBytes(tile) * static_cast<std::size_t>(tile.h);
            }
        }
    }
    // A buffer sized for a much larger change than this one (a screen's first frame) is let go.
    if (kept_.capacity() / 4 > bytes) {
        // Swapped with an empty vector because clear() keeps the capacity.
        std::vector<unsigned char>().swap(kept_);
    }
    // Leaves tiles_ filled and kept_ empty, which changed() reads as not compared. A full tile of
    // 32 takes 4096 bytes, so the default bound of 393216 still compares 96 of them.
    if (bytes > maxKeptBytes_) {
        return;
    }
    kept_.reserve(bytes);
    for (const PixelSpan& tile : tiles_) {
        for (int y = tile.y; y < tile.y + tile.h; ++y) {
            const unsigned char* row = rowOf(pixels, stride, tile, y);
            kept_.insert(kept_.end(), row, row + rowBytes(tile));
        }
    }
}

std::vector<PixelSpan> DirtyTiles::changed(const unsigned char* pixels, int stride) {
    const bool compared = !kept_.empty();
    std::vector<PixelSpan> spans;
    PixelSpan run;
    std::size_t offset = 0;
    for (const PixelSpan& tile : tiles_) {
        // differs() must run for each tile when comparing, since it alone moves offset on to the
        // next one's bytes.
        if (compared && !differs(pixels, stride, tile, offset)) {
            continue;
        }
        // Changed tiles at x 0, 32 and 96 of one row become a run of 64 at 0 and one of 32 at 96.
        if (run.w > 0 && run.y == tile.y && run.x + run.w == tile.x) {
            run.w += tile.w;
            continue;
        }
        add(spans, run);
        run = tile;
    }
    // The last run has no later tile to push it out. If nothing changed it is still empty and is
    // dropped.
    add(spans, run);
    tiles_.clear();
    kept_.clear();
    return spans;
}

// Moves offset past the tile's kept pixels.
bool DirtyTiles::differs(const unsigned char* pixels, int stride, const PixelSpan& tile,
                         std::size_t& offset) const {
    const std::size_t bytes = rowBytes(tile);
    bool differ = false;
    for (int y = tile.y; y < tile.y + tile.h; ++y, offset += bytes) {
        // After the first difference the comparing stops, but the loop goes on so that offset ends
        // past the whole tile.
        differ = differ || std::memcmp(rowOf(pixels, stride, tile, y), kept_.data() + offset, bytes) != 0;
    }
    return differ;
}

// Empty runs are dropped; a run right below one of the same columns extends it.
void DirtyTiles::add(std::vector<PixelSpan>& spans, const PixelSpan& run) {
    if (run.w == 0) {
        return;
    }
    // Runs come row by row from the top, so two of width 64 at x 0, y 0 and y 32 join into one 64
    // x 64 span.
    auto above = std::find_if(spans.begin(), spans.end(), [&run](const PixelSpan& span) {
        return span.x == run.x && span.w == run.w && span.y + span.h == run.y;
    });
    if (above != spans.end()) {
        above->h += run.h;
        return;
    }
    spans.push_back(run);
}

} // namespace platform
