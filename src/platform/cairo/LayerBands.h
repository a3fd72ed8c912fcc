#pragma once

#include <cairo.h>

#include <array>
#include <vector>

namespace platform {

// The layer of a turned shape kept as bands of its rows, each only as wide as the shape's turned box
// reaches in them, packed one under the other: a thin rod turned by 40 degrees keeps about a fifth
// of the pixels of its whole box, and puts back no more.
class LayerBands {
public:
    struct Point {
        double x, y;
    };
    // A band's place in output pixels; in the packed layer it starts at the left edge of the row.
    struct Band {
        int x, y, w, h;
        int row;
    };

    // Cuts the whole box (output pixels) into bands covering the four corners' shape and margin
    // pixels past it, as tall as makes the packed layer smallest, each band's own cost counted too.
    LayerBands(const std::array<Point, 4>& corners, const Band& whole, int margin);

    const std::vector<Band>& bands() const { return bands_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Copies the bands of a layer of the whole box into a packed layer of width() x height().
    void packInto(cairo_surface_t* whole, cairo_surface_t* packed) const;
    // Puts each band of the packed layer back in its place under the alpha.
    void putBack(cairo_t* cr, cairo_surface_t* packed, double alpha) const;

private:
    void putBackThroughCairo(cairo_t* cr, cairo_surface_t* packed, double alpha) const;
    std::vector<Band> cut(int bandHeight) const;
    // The columns the corners' shape reaches over the rows, widened by the margin, within the box.
    Band across(int top, int rows) const;

    std::array<Point, 4> corners_;
    Band whole_;
    int margin_;
    std::vector<Band> bands_;
    int width_ = 0, height_ = 0;
};

} // namespace platform
