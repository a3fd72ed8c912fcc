/*
 * Draws an alert over the whole stage and tells which of its buttons was pressed. panel and button
 * work the geometry out from the number of buttons at each call, and drawing and hit testing both
 * use them, so what is seen is what can be hit. pointerDown notes the button in pressed_, which
 * draw shows darker and pointerUp compares and clears. Titles and labels shrink to fit their
 * width, while the message keeps its size and is wrapped once into lines_. showsAllText tries the
 * same fonts and widths to tell whether the text fits.
 */
#include "platform/common/AlertOverlay.h"

#include "engine/Stage.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Three buttons get a wider panel, so their labels keep a readable size.
constexpr double PANEL_W = 420, WIDE_PANEL_W = 540, PANEL_H = 220, RADIUS = 14;
constexpr double MARGIN = 20, BUTTON_H = 38, BUTTON_GAP = 12;
constexpr double TITLE_Y = 42, MESSAGE_Y = 80, LINE_H = 20;
// Lines start at 80 and are 20 apart, so the fourth is at 140; the buttons begin at 220 - 20 - 38
// = 162. A fifth line, at 160, would run into them.
constexpr std::size_t MAX_LINES = 4;

const engine::Color SHADE = engine::Color::rgb(0x000000, 0.55);
const engine::Color PANEL = engine::Color::rgb(0xF4F4F6);
const engine::Color EDGE = engine::Color::rgb(0xB8BCC4);
const engine::Color TEXT = engine::Color::rgb(0x1C1F24);
const engine::Color BUTTON = engine::Color::rgb(0x2F6FDB);
const engine::Color BUTTON_DOWN = engine::Color::rgb(0x1D4C9E);
const engine::Color BUTTON_TEXT = engine::Color::rgb(0xFFFFFF);

const engine::Font TITLE_FONT{19, true};
const engine::Font MESSAGE_FONT{15, false};
const engine::Font BUTTON_FONT{15, true};
constexpr double SMALLEST_TITLE = 13, SMALLEST_LABEL = 10, LABEL_PADDING = 6, FONT_STEP = 0.5;

// The pieces a line may break between: words, and single characters of the scripts written without
// spaces (Chinese and Japanese, three bytes and more in UTF-8; Cyrillic and accented Latin letters
// take two and stay inside their words).
std::vector<std::string> breakableParts(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 character tells its length: 0x41 one byte, 0xD0 two, 0xE4
        // three, 0xF0 four. substr stops at the end of the text if the last character is cut
        // short.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string character = text.substr(i, length);
        i += length;
        part += character;
        // The space stays with the word before it, so "Go now" gives "Go " and "now". A character
        // of three bytes or more also ends the part it is in, taking any letters just before it
        // along.
        if (character == " " || length > 2) {
            parts.push_back(std::move(part));
            part.clear();
        }
    }
    if (!part.empty()) {
        parts.push_back(part);
    }
    return parts;
}

// Fills each line with as many parts as fit before starting the next. The parts are measured with
// their trailing spaces, so a word may move down although it would fit without its space.
std::vector<std::string> wrap(engine::Painter& painter, const std::string& text, double width) {
    std::vector<std::string> lines{""};
    for (const std::string& part : breakableParts(text)) {
        const std::string longer = lines.back() + part;
        // An empty line takes its part whatever the width, so a word wider than the panel gets a
        // line of its own that is too long; showsAllText looks for such lines.
        if (!lines.back().empty() && painter.measureText(longer, MESSAGE_FONT) > width) {
            // A second space in a row is a part of its own and must not indent the new line.
            lines.push_back(part == " " ? "" : part);
        } else {
            lines.back() = longer;
        }
    }
    for (std::string& line : lines) {
        // On a line with nothing but spaces the search gives npos, and npos + 1 is 0, so the whole
        // line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
    }
    return lines;
}

// The font, made smaller step by step down to the smallest size, until the text fits the width.
engine::Font fitted(engine::Painter& painter, const std::string& text, engine::Font font, double width,
                    double smallest) {
    // The loop ends at the smallest size even if the text is still too wide, so a caller that
    // needs to know has to ask fits. A title goes from 19 to 13 in at most twelve steps.
    while (font.size > smallest && painter.measureText(text, font) > width) {
        font.size = std::max(smallest, font.size - FONT_STEP);
    }
    return font;
}

bool fits(engine::Painter& painter, const std::string& text, const engine::Font& font, double width) {
    return painter.measureText(text, font) <= width;
}

} // namespace

AlertOverlay::AlertOverlay(std::string title, std::string message, std::vector<std::string> buttons)
    : title_(std::move(title)), message_(std::move(message)), buttons_(std::move(buttons)) {
    // At least one button keeps the division by their count in button defined.
    if (buttons_.empty()) {
        buttons_.push_back("OK");
    }
}

engine::Rect AlertOverlay::panel() const {
    const double width = buttons_.size() > 2 ? WIDE_PANEL_W : PANEL_W;
    return {(engine::Stage::WIDTH - width) / 2, (engine::Stage::HEIGHT - PANEL_H) / 2, width, PANEL_H};
}

double AlertOverlay::textWidth() const {
    return panel().w - 2 * MARGIN;
}

engine::Rect AlertOverlay::button(std::size_t index) const {
    const engine::Rect box = panel();
    const double count = static_cast<double>(buttons_.size());
    // Two buttons share 420 - 40 - 12 = 368 and are 184 wide each; three share 540 - 40 - 24 = 476
    // and get about 158.7.
    const double width = (box.w - 2 * MARGIN - BUTTON_GAP * (count - 1)) / count;
    return {box.x + MARGIN + static_cast<double>(index) * (width + BUTTON_GAP),
            box.y + box.h - MARGIN - BUTTON_H, width, BUTTON_H};
}

std::optional<std::size_t> AlertOverlay::buttonAt(engine::Point point) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (button(i).contains(point)) {
            return i;
        }
    }
    return std::nullopt;
}

void AlertOverlay::pointerDown(engine::Point point) {
    // A press beside the buttons stores none, which also forgets an earlier press.
    pressed_ = buttonAt(point);
}

std::optional<std::size_t> AlertOverlay::pointerUp(engine::Point point) {
    const auto released = buttonAt(point);
    // The press is cleared whatever the outcome, so one press answers at most once. Letting go
    // over a different button, or beside them, gives no answer.
    const auto pressed = std::exchange(pressed_, std::nullopt);
    return released && released == pressed ? released : std::nullopt;
}

void AlertOverlay::draw(engine::Painter& painter) {
    painter.save();
    // The shade goes first, since what follows is painted on top of it.
    painter.fillRect(0, 0, engine::Stage::WIDTH, engine::Stage::HEIGHT, engine::Paint::solid(SHADE));
    drawPanel(painter);
    drawMessage(painter);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        drawButton(painter, i);
    }
    painter.restore();
}

void AlertOverlay::drawPanel(engine::Painter& painter) const {
    const engine::Rect box = panel();
    painter.beginPath();
    painter.roundedRect(box.x, box.y, box.w, box.h, RADIUS);
    painter.fill(engine::Paint::solid(PANEL));
    // The stroke follows the path the fill used, so the edge runs along the panel's outline.
    painter.stroke(engine::Paint::solid(EDGE), 1);
    painter.fillText(title_, box.x + box.w / 2, box.y + TITLE_Y, titleFont(painter),
                     engine::Paint::solid(TEXT), engine::TextAlign::Center);
}

engine::Font AlertOverlay::titleFont(engine::Painter& painter) const {
    return fitted(painter, title_, TITLE_FONT, textWidth(), SMALLEST_TITLE);
}

engine::Font AlertOverlay::labelFont(engine::Painter& painter, std::size_t index) const {
    // Each label is fitted on its own, so a long one may be smaller than its neighbours.
    return fitted(painter, buttons_[index], BUTTON_FONT, button(index).w - 2 * LABEL_PADDING, SMALLEST_LABEL);
}

bool AlertOverlay::showsAllText(engine::Painter& painter) {
    if (!fits(painter, title_, titleFont(painter), textWidth())) {
        return false;
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (!fits(painter, buttons_[i], labelFont(painter, i), button(i).w - 2 * LABEL_PADDING)) {
            return false;
        }
    }
    // Wrapped afresh rather than taken from messageLines, which has already cut the lines past the
    // limit and would hide that some are missing.
    const std::vector<std::string> all = wrap(painter, message_, textWidth());
    return all.size() <= MAX_LINES && std::all_of(all.begin(), all.end(), [&](const std::string& line) {
               return fits(painter, line, MESSAGE_FONT, textWidth());
           });
}

void AlertOverlay::drawMessage(engine::Painter& painter) {
    const engine::Rect box = panel();
    double y = box.y + MESSAGE_Y;
    for (const std::string& line : messageLines(painter)) {
        painter.fillText(line, box.x + box.w / 2, y, MESSAGE_FONT, engine::Paint::solid(TEXT),
                         engine::TextAlign::Center);
        y += LINE_H;
    }
}

void AlertOverlay::drawButton(engine::Painter& painter, std::size_t index) const {
    const engine::Rect box = button(index);
    painter.beginPath();
    painter.roundedRect(box.x, box.y, box.w, box.h, BUTTON_H / 4);
    // An empty pressed_ equals no index, so with nothing pressed every button has its normal
    // colour.
    painter.fill(engine::Paint::solid(pressed_ == index ? BUTTON_DOWN : BUTTON));
    painter.fillText(buttons_[index], box.x + box.w / 2, box.y + box.h / 2, labelFont(painter, index),
                     engine::Paint::solid(BUTTON_TEXT), engine::TextAlign::Center,
                     engine::TextBaseline::Middle);
}

// Text past the last line that fits is left out rather than drawn over the buttons.
const std::vector<std::string>& AlertOverlay::messageLines(engine::Painter& painter) {
    // Empty means not wrapped yet: wrap returns at least one line, even for an empty message, so
    // the work is done once. The breaks keep to the measurements of the painter that first asked.
    if (lines_.empty()) {
        lines_ = wrap(painter, message_, textWidth());
        lines_.resize(std::min(lines_.size(), MAX_LINES));
    }
    return lines_;
}

} // namespace platform
