#pragma once

#include "engine/Geometry.h"
#include "engine/Painter.h"

#include <string>

namespace platform {

// A short notice near the bottom of the stage, in stage units, as a phone shows a toast: a dark
// rounded strip sized to its text, which takes no input.
class ToastOverlay {
public:
    explicit ToastOverlay(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    // Where the strip is drawn for this text.
    engine::Rect box(engine::Painter& painter) const;
    void draw(engine::Painter& painter) const;

private:
    std::string text_;
};

} // namespace platform
