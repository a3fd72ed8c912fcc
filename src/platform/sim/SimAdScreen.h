#pragma once

#include "engine/Geometry.h"
#include "engine/Painter.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

// What the stand-in ad networks show above the stage, as a phone shows an ad SDK's views above the
// game: at most one full-screen advert card with a close button, and one banner strip per network.
// Banner sizes and points come in device pixels and are drawn in stage units; the game ticks on
// underneath. While a card is up it takes the pointer; its close button closes it when pressed and
// released over it.
class SimAdScreen {
public:
    struct Banner {
        std::string label;
        int width = 0, height = 0; // device pixels
        // A position 1 (top left) to 9 (bottom right), or a point in device pixels.
        int position = 8;
        std::optional<engine::Point> at;
    };

    SimAdScreen(int screenWidth, int screenHeight);

    // The network is the extension's id; the label names it on the card.
    void showCard(const std::string& network, const std::string& label, const std::string& headline,
                  std::function<void()> onClose);
    // Takes the network's card down without calling its close handler.
    void removeCard(const std::string& network);
    // Closes the card as its close button does, for the back key; false when none is up.
    bool closeCard();
    bool cardShown() const { return card_.has_value(); }
    std::optional<std::string> cardNetwork() const;

    void showBanner(const std::string& network, Banner banner);
    void hideBanner(const std::string& network);
    // The banner's strip in stage units, when it shows.
    std::optional<engine::Rect> bannerRect(const std::string& network) const;

    engine::Rect cardRect() const;
    engine::Rect closeButton() const;
    // True when the card took the pointer.
    bool pointerDown(engine::Point point);
    bool pointerUp(engine::Point point);
    bool wantsHandCursor(engine::Point point) const;

    // Changes whenever the picture changes.
    std::size_t state() const { return changes_; }
    void draw(engine::Painter& painter) const;

private:
    struct Card {
        std::string network;
        std::string label;
        std::string headline;
        std::function<void()> onClose;
        bool pressed = false;
    };

    engine::Rect stageRect(const Banner& banner) const;
    void drawCard(engine::Painter& painter, const Card& card) const;
    void drawBanner(engine::Painter& painter, const Banner& banner) const;

    double toStageX_;
    double toStageY_;
    std::optional<Card> card_;
    std::map<std::string, Banner> banners_;
    std::size_t changes_ = 0;
};

} // namespace platform
