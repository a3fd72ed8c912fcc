/*
 * Keeps the advert card and the banners by network id, places them on the stage, handles the
 * card's pointer input and paints it all. Changes to what is shown raise a counter that state()
 * returns, so a caller can tell when to draw again. Layout is worked out on demand from the same
 * rectangles for hit tests and for drawing, which keeps the two in step. A close by pointer or by
 * closeCard() ends in the card's handler, while removeCard() and a replacing showCard() do not
 * call it.
 */
#include "platform/sim/SimAdScreen.h"

#include "engine/Stage.h"

#include <utility>

namespace platform {

namespace {

constexpr double CARD_W = 440, CARD_H = 320, CARD_RADIUS = 16;
// The inset runs from the card's top and right edges to the centre of the close circle, not to its
// rim.
constexpr double CLOSE_R = 15, CLOSE_INSET = 26;
constexpr double ACTION_W = 180, ACTION_H = 40;

const engine::Color SHADE = engine::Color::rgb(0x000000, 0.6);
const engine::Color CARD = engine::Color::rgb(0xFFFDF6);
const engine::Color CARD_EDGE = engine::Color::rgb(0xC9B98E);
const engine::Color HEADER = engine::Color::rgb(0x24506B);
const engine::Color INK = engine::Color::rgb(0x1E252B);
const engine::Color MUTED = engine::Color::rgb(0x5C6670);
const engine::Color ACTION = engine::Color::rgb(0xE2893B);
const engine::Color CLOSE = engine::Color::rgb(0x2B2F36, 0.85);
const engine::Color CLOSE_DOWN = engine::Color::rgb(0x000000);
const engine::Color WHITE = engine::Color::rgb(0xFFFFFF);
const engine::Color BANNER_FILL = engine::Color::rgb(0x1D6F5C);
const engine::Color BANNER_EDGE = engine::Color::rgb(0xF2D06B);

const engine::Font LABEL_FONT{13, true};
const engine::Font HEADLINE_FONT{24, true};
const engine::Font TEXT_FONT{14, false};
const engine::Font ACTION_FONT{16, true};
const engine::Font CLOSE_FONT{18, true};

engine::Paint solid(engine::Color color) {
    return engine::Paint::solid(color);
}

// The largest size up to the font's own at which the text fits the width.
engine::Font fitted(engine::Painter& painter, const std::string& text, engine::Font font, double width) {
    constexpr double SMALLEST = 8;
    // Shrinks one unit at a time and stops at the floor even if the text is still too wide. A font
    // that starts at 8 or less comes back unchanged.
    while (font.size > SMALLEST && painter.measureText(text, font) > width) {
        font.size -= 1;
    }
    return font;
}

// Position 1 to 9 as a column and a row, each 0 (start), 1 (centre) or 2 (end).
double along(int slot, double free) {
    // The free space is what remains after the strip's own size, so 2 puts its far edge on the
    // stage's far edge.
    return slot == 0 ? 0 : slot == 1 ? free / 2 : free;
}

} // namespace

// Stage units per device pixel: a screen twice as wide as the stage gives 0.5. A width or height
// of zero or less falls back to the stage's own, a scale of 1, which also avoids dividing by zero.
SimAdScreen::SimAdScreen(int screenWidth, int screenHeight)
    : toStageX_(engine::Stage::WIDTH /
                static_cast<double>(screenWidth > 0 ? screenWidth : engine::Stage::WIDTH)),
      toStageY_(engine::Stage::HEIGHT /
                static_cast<double>(screenHeight > 0 ? screenHeight : engine::Stage::HEIGHT)) {}

void SimAdScreen::showCard(const std::string& network, const std::string& label, const std::string& headline,
                           std::function<void()> onClose) {
    // Replaces a card already up, whichever network it belongs to, and its close handler is
    // dropped uncalled. The new card starts unpressed.
    card_ = Card{network, label, headline, std::move(onClose)};
    ++changes_;
}

void SimAdScreen::removeCard(const std::string& network) {
    // The owner is checked so that one network going away does not take down another's card.
    if (card_ && card_->network == network) {
        card_.reset();
        ++changes_;
    }
}

std::optional<std::string> SimAdScreen::cardNetwork() const {
    return card_ ? std::optional<std::string>(card_->network) : std::nullopt;
}

void SimAdScreen::showBanner(const std::string& network, Banner banner) {
    banners_[network] = std::move(banner);
    ++changes_;
}

void SimAdScreen::hideBanner(const std::string& network) {
    if (banners_.erase(network) > 0) {
        ++changes_;
    }
}

std::optional<engine::Rect> SimAdScreen::bannerRect(const std::string& network) const {
    const auto found = banners_.find(network);
    return found == banners_.end() ? std::nullopt : std::optional<engine::Rect>(stageRect(found->second));
}

engine::Rect SimAdScreen::stageRect(const Banner& banner) const {
    const double w = banner.width * toStageX_, h = banner.height * toStageY_;
    if (banner.at) {
        // The point is the strip's top left corner.
        return {banner.at->x * toStageX_, banner.at->y * toStageY_, w, h};
    }
    // Positions outside 1 to 9 become 8. Taking off 1 makes the slot count from 0: position 8 is
    // slot 7, column 7 % 3 = 1 and row 7 / 3 = 2, so bottom centre.
    const int slot = (banner.position >= 1 && banner.position <= 9 ? banner.position : 8) - 1;
    return {along(slot % 3, engine::Stage::WIDTH - w), along(slot / 3, engine::Stage::HEIGHT - h), w, h};
}

engine::Rect SimAdScreen::cardRect() const {
    return {(engine::Stage::WIDTH - CARD_W) / 2, (engine::Stage::HEIGHT - CARD_H) / 2, CARD_W, CARD_H};
}

engine::Rect SimAdScreen::closeButton() const {
    const engine::Rect card = cardRect();
    // On the 440 wide card this starts 440 - 26 - 15 = 399 from the left and 26 - 15 = 11 from the
    // top, 30 on a side. It is the square around the drawn circle, so its corners take presses
    // too.
    return {card.x + card.w - CLOSE_INSET - CLOSE_R, card.y + CLOSE_INSET - CLOSE_R, 2 * CLOSE_R,
            2 * CLOSE_R};
}

bool SimAdScreen::pointerDown(engine::Point point) {
    if (!card_) {
        return false;
    }
    const bool pressed = closeButton().contains(point);
    if (pressed != card_->pressed) {
        card_->pressed = pressed;
        ++changes_;
    }
    // Taken even away from the button, so the press does not reach the game under the card.
    return true;
}

bool SimAdScreen::pointerUp(engine::Point point) {
    if (!card_) {
        return false;
    }
    // Both halves are needed: a press begun elsewhere and released on the button does not close
    // the card, nor does one dragged off it.
    const bool close = card_->pressed && closeButton().contains(point);
    // Must come before closeCard(), which empties card_.
    card_->pressed = false;
    ++changes_;
    if (close) {
        closeCard();
    }
    return true;
}

bool SimAdScreen::closeCard() {
    if (!card_) {
        return false;
    }
    // The handler is moved out and the card removed before the call, so a handler that shows
    // another card does not have it wiped afterwards.
    auto onClose = std::move(card_->onClose);
    card_.reset();
    ++changes_;
    if (onClose) {
        onClose();
    }
    return true;
}

bool SimAdScreen::wantsHandCursor(engine::Point point) const {
    return card_ && closeButton().contains(point);
}

void SimAdScreen::draw(engine::Painter& painter) const {
    painter.save();
    // Banners go first so that the card and its shade cover them; among themselves they are drawn
    // in order of network id.
    for (const auto& entry : banners_) {
        drawBanner(painter, entry.second);
    }
    if (card_) {
        drawCard(painter, *card_);
    }
    painter.restore();
}

void SimAdScreen::drawBanner(engine::Painter& painter, const Banner& banner) const {
    const engine::Rect box = stageRect(banner);
    painter.fillRect(box.x, box.y, box.w, box.h, solid(BANNER_FILL));
    painter.beginPath();
    // Set in by half the line's width to keep the edge within the strip.
    painter.rect(box.x + 1, box.y + 1, box.w - 2, box.h - 2);
    painter.stroke(solid(BANNER_EDGE), 2);
    const std::string text =
        banner.label + " banner " + std::to_string(banner.width) + " x " + std::to_string(banner.height);
    const engine::Font font =
        fitted(painter, text, engine::Font{std::min(14.0, box.h * 0.45), true}, box.w - 8);
    painter.save();
    painter.beginPath();
    painter.rect(box.x, box.y, box.w, box.h);
    // Text too wide even at the smallest size is cut at the strip's edge. The restore below lifts
    // the clip again, or it would cut off what is drawn next.
    painter.clip();
    painter.fillText(text, box.x + box.w / 2, box.y + box.h / 2, font, solid(WHITE),
                     engine::TextAlign::Center, engine::TextBaseline::Middle);
    painter.restore();
}

void SimAdScreen::drawCard(engine::Painter& painter, const Card& card) const {
    painter.fillRect(0, 0, engine::Stage::WIDTH, engine::Stage::HEIGHT, solid(SHADE));
    const engine::Rect box = cardRect();
    painter.beginPath();
    painter.roundedRect(box.x, box.y, box.w, box.h, CARD_RADIUS);
    painter.fill(solid(CARD));
    painter.stroke(solid(CARD_EDGE), 2);

    const double centre = box.x + box.w / 2;
    painter.fillText("Advertisement · " + card.label, box.x + 22, box.y + 30, LABEL_FONT, solid(MUTED));
    // The 22 margin on both sides leaves 440 - 44 = 396 for the picture.
    const double pictureWidth = box.w - 44;
    painter.fillRect(box.x + 22, box.y + 56, pictureWidth, 110, solid(HEADER));
    // 111 is the picture's middle: it starts at 56 and is 110 high.
    painter.fillText(card.headline, centre, box.y + 111,
                     fitted(painter, card.headline, HEADLINE_FONT, pictureWidth - 24), solid(WHITE),
                     engine::TextAlign::Center, engine::TextBaseline::Middle);
    painter.fillText("A stand-in advert: no real network was asked.", centre, box.y + 196, TEXT_FONT,
                     solid(INK), engine::TextAlign::Center);
    painter.fillText("Close it with the button in the corner.", centre, box.y + 218, TEXT_FONT, solid(MUTED),
                     engine::TextAlign::Center);

    painter.beginPath();
    // Only a picture of a button: the pointer methods test the close button alone, so pressing
    // here does nothing.
    painter.roundedRect(centre - ACTION_W / 2, box.y + box.h - 30 - ACTION_H, ACTION_W, ACTION_H,
                        ACTION_H / 2);
    painter.fill(solid(ACTION));
    painter.fillText("Play now", centre, box.y + box.h - 30 - ACTION_H / 2, ACTION_FONT, solid(WHITE),
                     engine::TextAlign::Center, engine::TextBaseline::Middle);

    const engine::Point close = closeButton().centre();
    painter.fillCircle(close.x, close.y, CLOSE_R, solid(card.pressed ? CLOSE_DOWN : CLOSE));
    painter.fillText("×", close.x, close.y, CLOSE_FONT, solid(WHITE), engine::TextAlign::Center,
                     engine::TextBaseline::Middle);
}

} // namespace platform
