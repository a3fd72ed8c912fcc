/*
 * Packs the rows of a pixel box into runs and unpacks any part of it again. addRows takes rows
 * from the top down; distinctRow finds each among those already kept or has encode append it, and
 * rows_ notes which distinct row it is. copyInto clips the area to the box and the rows added so
 * far, then decode expands the runs. starts_ holds one entry more than there are distinct rows, so
 * entries n and n + 1 bound the runs of row n.
 */
#include "platform/cairo/RowRuns.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
// Shorter runs of one colour are kept as they are: a fill costs two pixels' bytes.
constexpr int SHORTEST_FILL = 3;

// Narrows the search only: distinctRow compares the pixels themselves, so two rows with one hash
// are still told apart.
std::uint64_t hashOf(const std::uint32_t* row, int width) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (int x = 0; x < width; ++x) {
        hash = (hash ^ row[x]) * 0x100000001b3ULL;
    }
    return hash;
}
} // namespace

RowRuns::RowRuns(int width, int height)
    : width_(std::clamp(width, 0, MAX_WIDTH)), height_(std::max(height, 0)) {
    rows_.reserve(std::size_t(height_));
    starts_.push_back(0);
}

void RowRuns::addRows(const unsigned char* pixels, int stride, int rows) {
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width_));
    for (int r = 0; r < rows && added_ < height_; ++r) {
        std::memcpy(row.data(), pixels + std::ptrdiff_t(r) * stride, row.size() * 4);
        rows_.push_back(distinctRow(row.data()));
        if (++added_ == height_) {
            finish();
        }
    }
}

std::uint32_t RowRuns::distinctRow(const std::uint32_t* row) {
    // The reference stays valid through encode, which doesn't touch byHash_.
    std::vector<std::uint32_t>& same = byHash_[hashOf(row, width_)];
    std::vector<std::uint32_t> decoded(static_cast<std::size_t>(width_));
    for (std::uint32_t distinct : same) {
        decode(distinct, 0, width_, decoded.data());
        if (std::memcmp(decoded.data(), row, decoded.size() * 4) == 0) {
            return distinct;
        }
    }
    encode(row);
    // encode has just added the new row's end, so its number is the size less two: after the first
    // row starts_ has two entries, which gives 0.
    same.push_back(std::uint32_t(starts_.size() - 2));
    return same.back();
}

void RowRuns::encode(const std::uint32_t* row) {
    for (int x = 0; x < width_;) {
        int end = x + 1;
        while (end < width_ && row[end] == row[x]) {
            ++end;
        }
        // With pixels A A A B C C, the three A become a fill, B starts a literal run and the two C
        // join it, giving two runs in all.
        if (end - x >= SHORTEST_FILL) {
            runs_.push_back({row[x], std::uint16_t(x), std::uint16_t(end - x)});
        } else if (!runs_.empty() && runs_.size() > starts_.back() && (runs_.back().length & LITERAL) != 0) {
            // Reached only when this row already has a run, so a literal run never grows across
            // from the row before. The last run being literal, its pixels end literals_ and the
            // new ones follow on directly.
            runs_.back().length = std::uint16_t(runs_.back().length + (end - x));
            literals_.insert(literals_.end(), row + x, row + end);
        } else {
            // The start in literals_ is taken before the pixels are appended. MAX_WIDTH keeps a
            // length within 15 bits, which leaves the top one free for LITERAL.
            runs_.push_back(
                {std::uint32_t(literals_.size()), std::uint16_t(x), std::uint16_t(LITERAL | (end - x))});
            literals_.insert(literals_.end(), row + x, row + end);
        }
        x = end;
    }
    starts_.push_back(std::uint32_t(runs_.size()));
}

// The pixels x0 to x1 of a distinct row, from to[0] on.
void RowRuns::decode(std::uint32_t distinct, int x0, int x1, std::uint32_t* to) const {
    if (x0 >= x1) {
        return;
    }
    const Run* first = runs_.data() + starts_[distinct];
    const Run* last = runs_.data() + starts_[distinct + 1];
    // The last run that starts at or before x0 is the one that covers it. A row's first run starts
    // at 0 and x0 is not negative, so stepping back stays within the row.
    const Run* run = std::upper_bound(first, last, x0, [](int x, const Run& r) { return x < r.x; }) - 1;
    for (; run != last && run->x < x1; ++run) {
        const int length = run->length & ~LITERAL;
        // A run at 10 of length 20, asked for 15 to 25, is cut to those ten pixels and written
        // from to[0]; a literal one is read from its sixth pixel.
        const int from = std::max<int>(run->x, x0), end = std::min(run->x + length, x1);
        if ((run->length & LITERAL) != 0) {
            std::memcpy(to + (from - x0), literals_.data() + run->value + (from - run->x),
                        std::size_t(end - from) * 4);
        } else {
            std::fill(to + (from - x0), to + (end - x0), run->value);
        }
    }
}

void RowRuns::finish() {
    // The box is full and addRows takes no more rows, so the lookup can go and the spare capacity
    // with it.
    byHash_ = {};
    runs_.shrink_to_fit();
    literals_.shrink_to_fit();
    starts_.shrink_to_fit();
}

void RowRuns::copyInto(unsigned char* pixels, int stride, const Area& area) const {
    const int x0 = std::max(area.x, 0), x1 = std::min(area.x + area.w, width_);
    const int y0 = std::max(area.y, 0), y1 = std::min({area.y + area.h, height_, added_});
    for (int y = y0; y < y1 && x0 < x1; ++y) {
        auto* to = reinterpret_cast<std::uint32_t*>(pixels + std::ptrdiff_t(y) * stride) + x0;
        decode(rows_[std::size_t(y)], x0, x1, to);
    }
}

std::size_t RowRuns::bytes() const {
    return runs_.capacity() * sizeof(Run) + starts_.capacity() * sizeof(std::uint32_t) +
           literals_.capacity() * sizeof(std::uint32_t) + rows_.capacity() * sizeof(std::uint32_t);
}

} // namespace platform
