#include "platform/cairo/RowPieces.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
// Pixels of a row in a piece: wide enough that the index costs little, narrow enough that a dot
// changes few.
constexpr int PIECE = 32;
constexpr std::size_t PIECE_BYTES = PIECE * sizeof(std::uint32_t);
constexpr std::uint32_t BLOCK_PIECES = 256;
// The looks of a column compared before a piece is stored: the one above, and what a dot or an edge
// passed over came from.
constexpr std::size_t RECENT = 4;
} // namespace

RowPieces::RowPieces(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), columns_((width_ + PIECE - 1) / PIECE),
      recent_(columns_) {
    index_.reserve(std::size_t(columns_) * height_);
}

void RowPieces::addRows(const unsigned char* pixels, int stride, int rows) {
    std::vector<std::uint32_t> row(std::size_t(columns_) * PIECE);
    for (int r = 0; r < rows && added_ < height_; ++r, ++added_) {
        std::memcpy(row.data(), pixels + std::ptrdiff_t(r) * stride, std::size_t(width_) * 4);
        for (int column = 0; column < columns_; ++column) {
            index_.push_back(kept(row.data() + std::size_t(column) * PIECE, column));
        }
    }
}

// The last piece of a row is padded with zeros, so equal pieces compare equal whole.
RowPieces::Piece RowPieces::kept(const std::uint32_t* pixels, int column) {
    std::vector<Piece>& recent = recent_[column];
    const auto same = std::find_if(recent.begin(), recent.end(), [&](Piece piece) {
        return std::memcmp(pieceAt(piece), pixels, PIECE_BYTES) == 0;
    });
    if (same != recent.end()) {
        const Piece piece = *same;
        std::rotate(recent.begin(), same, same + 1);
        return piece;
    }
    const Piece piece = stored(pixels);
    recent.insert(recent.begin(), piece);
    if (recent.size() > RECENT) {
        recent.pop_back();
    }
    return piece;
}

RowPieces::Piece RowPieces::stored(const std::uint32_t* pixels) {
    if (count_ % BLOCK_PIECES == 0) {
        blocks_.push_back(std::make_unique<std::uint32_t[]>(std::size_t(BLOCK_PIECES) * PIECE));
    }
    std::memcpy(blocks_.back().get() + std::size_t(count_ % BLOCK_PIECES) * PIECE, pixels, PIECE_BYTES);
    return count_++;
}

const std::uint32_t* RowPieces::pieceAt(Piece piece) const {
    return blocks_[piece / BLOCK_PIECES].get() + std::size_t(piece % BLOCK_PIECES) * PIECE;
}

void RowPieces::copyInto(unsigned char* pixels, int stride, const Area& area) const {
    const int x0 = std::max(area.x, 0), x1 = std::min(area.x + area.w, width_);
    const int y0 = std::max(area.y, 0), y1 = std::min({area.y + area.h, height_, added_});
    for (int y = y0; y < y1 && x0 < x1; ++y) {
        const Piece* pieces = index_.data() + std::size_t(y) * columns_;
        unsigned char* to = pixels + std::ptrdiff_t(y) * stride;
        for (int column = x0 / PIECE, x = x0; x < x1; ++column) {
            const int end = std::min((column + 1) * PIECE, x1);
            std::memcpy(to + std::size_t(x) * 4, pieceAt(pieces[column]) + (x - column * PIECE),
                        std::size_t(end - x) * 4);
            x = end;
        }
    }
}

std::size_t RowPieces::bytes() const {
    return blocks_.size() * BLOCK_PIECES * PIECE_BYTES + index_.capacity() * sizeof(Piece);
}

} // namespace platform
