#pragma once

#include "engine/Geometry.h"
#include "engine/Painter.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The desktop's native alert: drawn above a dimmed stage, in stage units, as a phone shows its
// dialog above the game. A button answers when it is pressed and released while under the pointer.
class AlertOverlay {
public:
    // Without buttons the alert still offers one, "OK", so it can be closed.
    AlertOverlay(std::string title, std::string message, std::vector<std::string> buttons);

    engine::Rect panel() const;
    engine::Rect button(std::size_t index) const;
    std::size_t buttonCount() const { return buttons_.size(); }
    std::optional<std::size_t> buttonAt(engine::Point point) const;
    std::optional<std::size_t> pressed() const { return pressed_; }

    void pointerDown(engine::Point point);
    // The answer when the pointer is released over the button it went down on.
    std::optional<std::size_t> pointerUp(engine::Point point);

    void draw(engine::Painter& painter);

private:
    void drawPanel(engine::Painter& painter) const;
    void drawMessage(engine::Painter& painter);
    void drawButton(engine::Painter& painter, std::size_t index) const;
    const std::vector<std::string>& messageLines(engine::Painter& painter);

    std::string title_;
    std::string message_;
    std::vector<std::string> buttons_;
    std::optional<std::size_t> pressed_;
    std::vector<std::string> lines_; // the message wrapped, once
};

} // namespace platform
