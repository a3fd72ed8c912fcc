#pragma once

#include "engine/Painter.h"

namespace platform {

// Draws through the page's Canvas 2D context, one canvas call per call. The canvas already keeps the
// rules the art relies on (the path survives fill, stroke and clip; alpha lives in save/restore; an
// unmatched restore, a non-finite coordinate and a collapsing transform draw nothing); what is left
// here is what the canvas would throw on or silently ignore, keeping an old style: a colour, width or
// font that is not finite, a negative radius.
class CanvasPainter : public engine::Painter {
public:
    // Starts a frame on a canvas of width x height pixels: the stage stretched onto it, full alpha.
    void begin(int width, int height);
    // Ends it, closing every save the frame left open.
    void end();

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
             bool counterClockwise = false) override;
    void ellipse(double cx, double cy, double rx, double ry) override;
    void rect(double x, double y, double w, double h) override;
    void closePath() override;

    void fill(const engine::Paint& paint) override;
    void stroke(const engine::Paint& paint, double lineWidth) override;
    void clip() override;

    void fillText(const std::string& text, double x, double y, const engine::Font& font,
                  const engine::Paint& paint, engine::TextAlign align = engine::TextAlign::Left,
                  engine::TextBaseline baseline = engine::TextBaseline::Alphabetic) override;
    double measureText(const std::string& text, const engine::Font& font) override;
    void drawPicture(const engine::Picture& picture, double x, double y, double w, double h) override;

private:
    enum class Target { Fill, Stroke };
    // Sets the canvas's fill or stroke style; false when the paint draws nothing.
    static bool use(const engine::Paint& paint, Target target);

    int saves_ = 0;
};

} // namespace platform
