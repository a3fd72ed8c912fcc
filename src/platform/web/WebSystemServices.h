#pragma once

#include "engine/MainQueue.h"
#include "engine/SystemServices.h"
#include "platform/web/AlertQueue.h"

namespace platform {

// The browser around the game: links open in a new tab, keep-awake asks for the screen wake lock, text
// goes to the browser's clipboard, an exit shows the page's "closed" notice, and alerts show as the
// page's own dialog above the game, one at a time in the order they were asked for; the answer is
// posted to the main queue. A toast shows at the bottom of the page for a short while; a newer one
// replaces it.
class WebSystemServices : public engine::SystemServices {
public:
    explicit WebSystemServices(engine::MainQueue& queue) : alerts_(queue) {}

    void openUrl(const std::string& url, const std::string& window) override;
    void setKeepAwake(bool keepAwake) override;
    void exit() override;
    void showAlert(const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons, DialogAnswer answer) override;
    bool alertSupported() const override { return true; }
    void copyToClipboard(const std::string& text) override;
    void showToast(const std::string& text) override;

    bool exitRequested() const { return exitRequested_; }
    bool alertOpen() const { return alerts_.open(); }
    // The page's dialog number id was closed with button.
    void answer(int id, int button);

private:
    static void show(const AlertQueue::Alert& alert);

    AlertQueue alerts_;
    bool exitRequested_ = false;
};

} // namespace platform
