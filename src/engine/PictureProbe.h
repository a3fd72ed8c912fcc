#pragma once

#include "engine/BoundsPainter.h"

#include <cstdint>
#include <vector>

namespace engine {

// A bounds painter that also takes a fingerprint of every call it is given, with its arguments, so
// two drawings with the same fingerprint put the same picture in the same place. A clip whose frame
// or counters moved without changing what it draws (a pause that counts ticks) is then known to be
// unchanged.
class PictureProbe : public BoundsPainter {
public:
    explicit PictureProbe(Matrix start = {});

    std::uint64_t fingerprint() const { return hash_; }
    // The boxes of the shapes drawn with slanted or curved edges, text and pictures: a rasteriser
    // works those out along each row from where the row is cut, so a clip that cuts one on its left
    // can draw it a shade off.
    const std::vector<Rect>& slantedShapes() const { return slanted_; }

    void save() override;
    void restore() override;
    void translate(double x, double y) override;
    void scale(double sx, double sy) override;
    void rotate(double radians) override;
    void multiplyAlpha(double alpha) override;

    void beginPath() override;
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void quadraticCurveTo(double cx, double cy, double x, double y) override;
    void bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) override;
    void arc(double cx, double cy, double radius, double startAngle, double endAngle,
             bool counterClockwise) override;
    void ellipse(double cx, double cy, double rx, double ry) override;
    void rect(double x, double y, double w, double h) override;
    void closePath() override;

    void fill(const Paint& paint) override;
    void stroke(const Paint& paint, double lineWidth) override;
    void clip() override;

    void fillText(const std::string& text, double x, double y, const Font& font, const Paint& paint,
                  TextAlign align, TextBaseline baseline) override;
    void drawPicture(const Picture& picture, double x, double y, double w, double h) override;

protected:
    void shapeDrawn(const Rect& box, bool axisAligned) override;

private:
    enum class Call : std::uint64_t {
        Save = 1,
        Restore,
        Translate,
        Scale,
        Rotate,
        Alpha,
        BeginPath,
        MoveTo,
        LineTo,
        Quadratic,
        Bezier,
        Arc,
        Ellipse,
        Rect,
        ClosePath,
        Fill,
        Stroke,
        Clip,
        Text,
        Picture,
    };

    void note(Call call, std::initializer_list<double> arguments = {});
    void mix(std::uint64_t value);
    void mix(double value);
    void mix(const Paint& paint);
    void mix(const Color& color);

    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
    std::vector<Rect> slanted_;
};

} // namespace engine
