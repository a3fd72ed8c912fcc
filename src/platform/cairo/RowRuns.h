#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {

// The pixels of a box (four bytes each) kept as runs along its rows: a run of one colour as the
// colour alone, other pixels as they are; a row the same as one kept before is kept once. A
// backdrop of a striped wall with a shade that steps a level every few rows, a few dots on it, takes
// a small share of its box. What is copied back is the box's own bytes.
class RowRuns {
public:
    struct Area {
        int x, y, w, h;
    };

    // A width of up to MAX_WIDTH pixels.
    RowRuns(int width, int height);
    static constexpr int MAX_WIDTH = 0x7fff;

    int width() const { return width_; }
    int height() const { return height_; }
    // Takes the box's next rows from pixels whose first byte is that of their left edge.
    void addRows(const unsigned char* pixels, int stride, int rows);
    // Copies the box's pixels inside the area (in the box's units) to where they lie in pixels, whose
    // first byte is that of the box's corner and whose rows are four-byte aligned.
    void copyInto(unsigned char* pixels, int stride, const Area& area) const;
    // What the runs, their pixels and the rows' index hold.
    std::size_t bytes() const;

private:
    struct Run {
        std::uint32_t value; // the colour of a fill, or where its pixels start in literals_
        std::uint16_t x;
        std::uint16_t length; // with LITERAL set for pixels kept as they are
    };
    static constexpr std::uint16_t LITERAL = 0x8000;

    void encode(const std::uint32_t* row);
    std::uint32_t distinctRow(const std::uint32_t* row);
    void decode(std::uint32_t distinct, int x0, int x1, std::uint32_t* to) const;
    void finish();

    int width_, height_;
    int added_ = 0;
    std::vector<Run> runs_;             // of each distinct row, one after another
    std::vector<std::uint32_t> starts_; // of each distinct row in runs_, and the end
    std::vector<std::uint32_t> literals_;
    std::vector<std::uint32_t> rows_;                                      // each row's distinct row
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> byHash_; // while rows are added
};

} // namespace platform
