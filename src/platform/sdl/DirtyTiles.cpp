#include "platform/sdl/DirtyTiles.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
constexpr int BYTES_PER_PIXEL = 4;
}

namespace {
bool overlaps(const PixelSpan& a, const PixelSpan& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
} // namespace

std::vector<PixelSpan> DirtyTiles::update(const unsigned char* pixels, int stride, int width, int height) {
    if (!holds(width, height)) {
        keep(pixels, stride, width, height);
        return {PixelSpan{0, 0, width, height}};
    }
    return compare(pixels, stride, nullptr);
}

std::vector<PixelSpan> DirtyTiles::update(const unsigned char* pixels, int stride, int width, int height,
                                          const std::vector<PixelSpan>& touched) {
    if (!holds(width, height)) {
        keep(pixels, stride, width, height);
        return {PixelSpan{0, 0, width, height}};
    }
    return compare(pixels, stride, &touched);
}

std::vector<PixelSpan> DirtyTiles::compare(const unsigned char* pixels, int stride,
                                           const std::vector<PixelSpan>* touched) {
    std::vector<PixelSpan> spans;
    for (int y = 0; y < height_; y += tile_) {
        const int h = std::min(tile_, height_ - y);
        PixelSpan run{0, y, 0, h};
        for (int x = 0; x < width_; x += tile_) {
            const PixelSpan tile{x, y, std::min(tile_, width_ - x), h};
            const bool mayDiffer =
                touched == nullptr || std::any_of(touched->begin(), touched->end(),
                                                  [&tile](const PixelSpan& t) { return overlaps(t, tile); });
            if (!mayDiffer || !refreshTile(pixels, stride, tile)) {
                add(spans, run);
                run = PixelSpan{x + tile.w, y, 0, h};
                continue;
            }
            run.w += tile.w;
        }
        add(spans, run);
    }
    return spans;
}

bool DirtyTiles::holds(int width, int height) const {
    return !previous_.empty() && width == width_ && height == height_;
}

void DirtyTiles::keep(const unsigned char* pixels, int stride, int width, int height) {
    width_ = width;
    height_ = height;
    const std::size_t row = static_cast<std::size_t>(width) * BYTES_PER_PIXEL;
    // Appended row by row, so the copy is the only pass over the memory.
    previous_.clear();
    previous_.reserve(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const unsigned char* source = pixels + static_cast<std::size_t>(stride) * y;
        previous_.insert(previous_.end(), source, source + row);
    }
}

bool DirtyTiles::refreshTile(const unsigned char* pixels, int stride, const PixelSpan& tile) {
    const std::size_t row = static_cast<std::size_t>(width_) * BYTES_PER_PIXEL;
    const std::size_t bytes = static_cast<std::size_t>(tile.w) * BYTES_PER_PIXEL;
    const std::size_t offset = static_cast<std::size_t>(tile.x) * BYTES_PER_PIXEL;
    bool changed = false;
    for (int y = tile.y; y < tile.y + tile.h; ++y) {
        const unsigned char* now = pixels + static_cast<std::size_t>(stride) * y + offset;
        unsigned char* kept = previous_.data() + row * y + offset;
        if (std::memcmp(now, kept, bytes) != 0) {
            std::memcpy(kept, now, bytes);
            changed = true;
        }
    }
    return changed;
}

// Empty runs are dropped; a run right below one of the same columns extends it.
void DirtyTiles::add(std::vector<PixelSpan>& spans, const PixelSpan& run) {
    if (run.w == 0) {
        return;
    }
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
