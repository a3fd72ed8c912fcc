#pragma once

#include <vector>

namespace platform {

// A rectangle of pixels.
struct PixelSpan {
    int x = 0, y = 0, w = 0, h = 0;

    bool operator==(const PixelSpan&) const = default;
};

// Finds what changed between one frame and the next, so only that is pushed to the screen. Frames
// are 32-bit pixels; they are compared in square tiles, and the changed tiles are merged into
// runs along each row of tiles, and runs of the same width into taller spans.
class DirtyTiles {
public:
    static constexpr int DEFAULT_TILE = 32;

    explicit DirtyTiles(int tileSize = DEFAULT_TILE) : tile_(tileSize) {}

    // Compares the frame with the one before and keeps it for the next call. The first frame, a
    // frame of another size and the first after forget() change everywhere.
    std::vector<PixelSpan> update(const unsigned char* pixels, int stride, int width, int height);
    // The same, when drawing touched only the given areas: tiles outside them are known unchanged.
    std::vector<PixelSpan> update(const unsigned char* pixels, int stride, int width, int height,
                                  const std::vector<PixelSpan>& touched);
    // The screen lost its copy (exposed, resized): the next frame changes everywhere.
    void forget() { previous_.clear(); }
    // Whether a frame of this size is kept to compare the next one with.
    bool holds(int width, int height) const;
    // Keeps the whole frame for the next comparison.
    void keep(const unsigned char* pixels, int stride, int width, int height);

private:
    std::vector<PixelSpan> compare(const unsigned char* pixels, int stride,
                                   const std::vector<PixelSpan>* touched);
    // Compares one tile with the kept frame and copies it over when it differs.
    bool refreshTile(const unsigned char* pixels, int stride, const PixelSpan& tile);
    static void add(std::vector<PixelSpan>& spans, const PixelSpan& run);

    int tile_;
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> previous_; // rows of width_ * 4 bytes
};

} // namespace platform
