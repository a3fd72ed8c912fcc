/*
 * Lets a test run drawing code without a screen and then look at what was painted. Path,
 * transform, alpha and clip calls are dropped, so only fills, strokes, texts and pictures leave a
 * trace. Nothing sets the records back: counts add up over the painter's life, and a drawing that
 * is judged alone needs a fresh painter.
 */
#pragma once

#include "engine/Painter.h"

#include <string>
#include <vector>

// A painter that draws nothing and keeps what was asked of it: the texts written, how many
// shapes were filled or stroked and how many pictures drawn.
class RecordingPainter : public engine::Painter {
public:
    std::vector<std::string> texts;
    int shapes = 0;
    int pictures = 0;

    void save() override {}
    void restore() override {}
    void translate(double, double) override {}
    void scale(double, double) override {}
    void rotate(double) override {}
    void multiplyAlpha(double) override {}

    void beginPath() override {}
    void moveTo(double, double) override {}
    void lineTo(double, double) override {}
    void quadraticCurveTo(double, double, double, double) override {}
    void bezierCurveTo(double, double, double, double, double, double) override {}
    void arc(double, double, double, double, double, bool) override {}
    void ellipse(double, double, double, double) override {}
    void rect(double, double, double, double) override {}
    void closePath() override {}

    // A path that is both filled and stroked counts as two shapes, and one that is built but never
    // painted counts as none.
    void fill(const engine::Paint&) override { ++shapes; }
    void stroke(const engine::Paint&, double) override { ++shapes; }
    void clip() override {}

    void fillText(const std::string& text, double, double, const engine::Font&, const engine::Paint&,
                  engine::TextAlign, engine::TextBaseline) override;
    // The length is in bytes: 5 bytes at font size 20 give 5 * 20 * 0.6 = 60.
    double measureText(const std::string& text, const engine::Font& font) override;
    void drawPicture(const engine::Picture&, double, double, double, double) override { ++pictures; }
};
