#pragma once

#include "engine/Geometry.h"
#include "engine/Painter.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The native alert as the desktop shows it and a headless screenshot draws it: above a dimmed stage,
// in stage units, as a phone shows its dialog above the game. A button answers when it is pressed and
// released while under the pointer.
class AlertOverlay {
public:
    // Without buttons the alert still offers one, "OK", so it can be closed.
    AlertOverlay(std::string title, std::string message, std::vector<std::string> buttons);

    engine::Rect panel() const;
    // The width the title and the message lines may take.
    double textWidth() const;
    engine::Rect button(std::size_t index) const;
    std::size_t buttonCount() const { return buttons_.size(); }
    std::optional<std::size_t> buttonAt(engine::Point point) const;
    std::optional<std::size_t> pressed() const { return pressed_; }

    void pointerDown(engine::Point point);
    // The answer when the pointer is released over the button it went down on.
    std::optional<std::size_t> pointerUp(engine::Point point);

    void draw(engine::Painter& painter);
    // Whether every text is drawn whole: the title and the labels at their fitted size, the message
    // within its lines.
    bool showsAllText(engine::Painter& painter);
    // The message as wrapped into the panel, once; text past the last line that fits is left out.
    const std::vector<std::string>& messageLines(engine::Painter& painter);

private:
    void drawPanel(engine::Painter& painter) const;
    void drawMessage(engine::Painter& painter);
    void drawButton(engine::Painter& painter, std::size_t index) const;
    // Titles and labels too wide for their place are written smaller.
    engine::Font titleFont(engine::Painter& painter) const;
    engine::Font labelFont(engine::Painter& painter, std::size_t index) const;

    std::string title_;
    std::string message_;
    std::vector<std::string> buttons_;
    std::optional<std::size_t> pressed_;
    std::vector<std::string> lines_; // the message wrapped, once
};

} // namespace platform
