#pragma once

#include "engine/Geometry.h"

#include <cstddef>
#include <vector>

namespace platform {

// A rectangle of pixels.
struct PixelSpan {
    int x = 0, y = 0, w = 0, h = 0;

    bool operator==(const PixelSpan&) const = default;
};

// Finds what drawing over a shown frame changed, so only that is pushed to the screen. Before the
// drawing, the tiles under the areas about to be drawn are kept; after it, the kept tiles that differ
// are the change. Only those tiles are kept, never a whole frame, and no more than a bound: past it
// the tiles are not compared and all count as changed. Frames are 32-bit pixels in square tiles; the
// changed tiles are merged into runs along each row of tiles, and runs of the same width into taller
// spans.
class DirtyTiles {
public:
    static constexpr int DEFAULT_TILE = 32;
    // A change larger than this (room 21's swinging pendulum, a screen's first frames) is pushed
    // whole rather than compared, which costs the window little and spares the memory.
    static constexpr std::size_t DEFAULT_MAX_KEPT_BYTES = 3 << 17;

    explicit DirtyTiles(int tileSize = DEFAULT_TILE, std::size_t maxKeptBytes = DEFAULT_MAX_KEPT_BYTES)
        : tile_(tileSize), maxKeptBytes_(maxKeptBytes) {}

    // The pixels of a width x height frame that drawing inside the stage areas can touch.
    static std::vector<PixelSpan> pixelsUnder(const std::vector<engine::Rect>& areas, int width, int height);
    // Keeps the frame's tiles under the areas about to be drawn, in place of those kept before.
    void keepUnder(const unsigned char* pixels, int stride, int width, int height,
                   const std::vector<PixelSpan>& touched);
    // The tiles kept by the last keepUnder that differ in the frame now, or all of them when they were
    // too many to keep. The kept tiles are let go.
    std::vector<PixelSpan> changed(const unsigned char* pixels, int stride);
    // The memory held for kept tiles, between frames too.
    std::size_t bytesHeld() const { return kept_.capacity(); }

private:
    bool differs(const unsigned char* pixels, int stride, const PixelSpan& tile, std::size_t& offset) const;
    static void add(std::vector<PixelSpan>& spans, const PixelSpan& run);

    int tile_;
    std::size_t maxKeptBytes_;
    std::vector<PixelSpan> tiles_;    // under the touched areas, row after row
    std::vector<unsigned char> kept_; // their pixels, tile after tile; empty when not compared
};

} // namespace platform
