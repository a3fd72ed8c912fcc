#pragma once

#include "engine/MainQueue.h"
#include "engine/SystemServices.h"
#include "platform/web/AlertQueue.h"

namespace platform {

// The browser around the game: links open in a new tab, keep-awake asks for the screen wake lock, text
// goes to the browser's clipboard, an exit shows the page's "closed" notice and ends the main queue,
// and alerts show as the page's own dialog above the game, one at a time in the order they were asked
// for; the answer is posted to the main queue. A toast shows at the bottom of the page for a short
// while; a newer one replaces it. The memory figures are the page's heap: what its allocator handed
// out and holds unused, and the whole heap as the pages that are the game's own.
class WebSystemServices : public engine::SystemServices {
public:
    explicit WebSystemServices(engine::MainQueue& queue) : queue_(queue), alerts_(queue) {}

    void openUrl(const std::string& url, const std::string& window) override;
    void setKeepAwake(bool keepAwake) override;
    void exit() override;
    void showAlert(const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons, DialogAnswer answer) override;
    bool alertSupported() const override { return true; }
    void copyToClipboard(const std::string& text) override;
    void showToast(const std::string& text) override;
    engine::MemoryUse memoryUse() const override;

    bool exitRequested() const { return exitRequested_; }
    bool alertOpen() const { return alerts_.open(); }
    // The page's dialog number id was closed with button.
    void answer(int id, int button);
    // Closes the open dialog without an answer, as a phone's back key cancels it; false when none is open.
    bool dismissAlert();

private:
    static void show(const AlertQueue::Alert& alert);

    engine::MainQueue& queue_;
    AlertQueue alerts_;
    bool exitRequested_ = false;
};

} // namespace platform
