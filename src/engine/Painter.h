#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct Picture;

struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static Color rgb(unsigned hex, double alpha = 1.0) {
        return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
    }
    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

struct ColorStop {
    double offset;
    Color color;
};

// A fill or stroke source. Gradients use the coordinates current when the path is filled,
// as the browser's canvas does.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color color;
    double x0 = 0, y0 = 0, r0 = 0, x1 = 0, y1 = 0, r1 = 0;
    std::vector<ColorStop> stops;

    static Paint solid(Color c) { return Paint{Kind::Solid, c, 0, 0, 0, 0, 0, 0, {}}; }
    static Paint linear(double x0, double y0, double x1, double y1, std::vector<ColorStop> stops) {
        return Paint{Kind::Linear, {}, x0, y0, 0, x1, y1, 0, std::move(stops)};
    }
    static Paint radial(double x0, double y0, double r0, double x1, double y1, double r1,
                        std::vector<ColorStop> stops) {
        return Paint{Kind::Radial, {}, x0, y0, r0, x1, y1, r1, std::move(stops)};
    }
};

enum class TextAlign { Left, Center, Right };
enum class TextBaseline { Top, Middle, Alphabetic, Bottom };

struct Font {
    double size = 16;
    bool bold = false;
    std::string family = "DejaVu Sans";
};

// The drawing seam of the art. Kept to what both Cairo and the browser's Canvas 2D offer, so a
// web front-end can implement it one to one. Units are stage units; the implementation maps
// the 600 x 480 stage onto its real pixels.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void translate(double x, double y) = 0;
    virtual void scale(double sx, double sy) = 0;
    virtual void rotate(double radians) = 0;
    // Multiplies the current alpha, as canvas globalAlpha does inside save/restore.
    virtual void multiplyAlpha(double alpha) = 0;

    virtual void beginPath() = 0;
    virtual void moveTo(double x, double y) = 0;
    virtual void lineTo(double x, double y) = 0;
    virtual void quadraticCurveTo(double cx, double cy, double x, double y) = 0;
    virtual void bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) = 0;
    virtual void arc(double cx, double cy, double radius, double startAngle, double endAngle,
                     bool counterClockwise = false) = 0;
    virtual void ellipse(double cx, double cy, double rx, double ry) = 0;
    virtual void rect(double x, double y, double w, double h) = 0;
    virtual void closePath() = 0;

    virtual void fill(const Paint& paint) = 0;
    virtual void stroke(const Paint& paint, double lineWidth) = 0;
    virtual void clip() = 0;

    virtual void fillText(const std::string& text, double x, double y, const Font& font, const Paint& paint,
                          TextAlign align = TextAlign::Left,
                          TextBaseline baseline = TextBaseline::Alphabetic) = 0;
    virtual double measureText(const std::string& text, const Font& font) = 0;
    // The picture stretched onto the box, as the canvas's drawImage does; the path is left alone.
    virtual void drawPicture(const Picture& picture, double x, double y, double w, double h) = 0;

    // Draws a picture that draw always draws alike for the same fingerprint and transform, and that
    // stays inside stageBox (in the units of the untransformed stage). A painter may keep its pixels
    // and put them back the next time instead of drawing it again; this one just draws it.
    virtual void drawRetained(std::uint64_t fingerprint, const Rect& stageBox,
                              const std::function<void(Painter&)>& draw);
    // Draws a shape, or shapes drawn over one another, which draw always draws alike for the same
    // fingerprint and transform, inside box in the current units. Its alpha applies to it as one
    // picture, so a painter may keep its pixels and put them back under any alpha, as one image
    // instead of the shape drawn again; this one just draws it, which is the same for one shape.
    virtual void drawKeptShape(std::uint64_t fingerprint, const Rect& box,
                               const std::function<void(Painter&)>& draw);
    // Keeps what lies under the pictures that change, which draw always draws alike for the same
    // fingerprint and transform, over stageBox (in the units of the untransformed stage), drawn as a
    // whole frame draws it: its rows whole, so no clip's edge cuts its shapes. True when it is kept
    // for putBackBackdrop; this one keeps nothing.
    virtual bool keepBackdrop(std::uint64_t fingerprint, const Rect& stageBox,
                              const std::function<void(Painter&)>& draw);
    // Puts the backdrop the last keepBackdrop kept back inside the clip, which lies in its box, in
    // place of what is there.
    virtual void putBackBackdrop() {}
    // Lets the kept backdrop go: nothing will be put back from it.
    virtual void dropBackdrop() {}

    // Helpers built only on the calls above.
    void roundedRect(double x, double y, double w, double h, double radius);
    void fillRect(double x, double y, double w, double h, const Paint& paint);
    void fillCircle(double cx, double cy, double radius, const Paint& paint);
};

} // namespace engine
