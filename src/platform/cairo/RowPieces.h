#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// The pixels of a box (four bytes each) kept as pieces of its rows, each piece stored once for the
// run of rows it stays the same in, and for a look it showed a few pieces before: a backdrop of a
// wall whose shade steps a level every few rows, with a few dots on it, takes a small share of its
// box. What is copied back is the box's own bytes.
class RowPieces {
public:
    struct Area {
        int x, y, w, h;
    };

    RowPieces(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Takes the box's next rows from pixels whose first byte is that of their left edge.
    void addRows(const unsigned char* pixels, int stride, int rows);
    // Copies the box's pixels inside the area (in the box's units) to where they lie in pixels, whose
    // first byte is that of the box's corner.
    void copyInto(unsigned char* pixels, int stride, const Area& area) const;
    // What the pieces and their index hold.
    std::size_t bytes() const;

private:
    using Piece = std::uint32_t;
    const std::uint32_t* pieceAt(Piece piece) const;
    Piece kept(const std::uint32_t* row, int column);
    Piece stored(const std::uint32_t* pixels);

    int width_, height_, columns_;
    int added_ = 0;
    std::vector<Piece> index_;                             // of each row's pieces, row after row
    std::vector<std::unique_ptr<std::uint32_t[]>> blocks_; // whole pieces, so none is ever moved
    Piece count_ = 0;
    std::vector<std::vector<Piece>> recent_; // of each column, the last looks stored
};

} // namespace platform
