#pragma once

#include "engine/Geometry.h"
#include "engine/Painter.h"

#include <optional>
#include <vector>

namespace engine {

// A painter that draws nothing and notes where drawing would land: the box, in stage units, around
// everything filled, stroked or written. It errs on the large side (curves by their control points,
// text by a generous em box), which is what a redraw region needs.
class BoundsPainter : public Painter {
public:
    explicit BoundsPainter(Matrix start = {});

    // The box around everything drawn so far, or nothing when nothing was drawn.
    const std::optional<Rect>& bounds() const { return bounds_; }

    void save() override;
    void restore() override;
    void translate(double x, double y) override;
    void scale(double sx, double sy) override;
    void rotate(double radians) override;
    void multiplyAlpha(double) override {}

    void beginPath() override;
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void quadraticCurveTo(double cx, double cy, double x, double y) override;
    void bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) override;
    void arc(double cx, double cy, double radius, double, double, bool) override;
    void ellipse(double cx, double cy, double rx, double ry) override;
    void rect(double x, double y, double w, double h) override;
    void closePath() override {}

    void fill(const Paint&) override;
    void stroke(const Paint&, double lineWidth) override;
    void clip() override;

    void fillText(const std::string& text, double x, double y, const Font& font, const Paint&,
                  TextAlign align, TextBaseline baseline) override;
    double measureText(const std::string& text, const Font& font) override;
    void drawPicture(const Picture& picture, double x, double y, double w, double h) override;

protected:
    // Each shape filled, stroked, written or clipped to, with its box on the stage (margin included)
    // and whether all its edges run along the stage's axes (rectangles under a transform that neither
    // rotates nor skews).
    virtual void shapeDrawn(const Rect&, bool) {}

private:
    void addPoint(double x, double y);
    void addBox(double x, double y, double w, double h);
    void includeBox(double x, double y, double w, double h);
    void include(const std::optional<Rect>& box, double margin, bool axisAligned);
    double scaleFactor() const;

    std::vector<Matrix> stack_;
    Matrix matrix_;
    std::optional<Rect> path_;
    bool pathAxisAligned_ = true;
    std::optional<Rect> bounds_;
};

} // namespace engine
