#pragma once

#include "engine/ActivityLog.h"
#include "engine/MainQueue.h"
#include "engine/SystemServices.h"
#include "platform/common/AlertOverlay.h"

#include <deque>
#include <nlohmann/json.hpp>

namespace platform {

// The system around the app when there is no window: links, dialogs, the clipboard, toasts and exit
// are reported. Dialogs wait for an answer from the automation one at a time, in the order they were
// asked for, as the desktop shows them. The memory figures are the process's own.
class HeadlessSystem : public engine::SystemServices {
public:
    HeadlessSystem(engine::ActivityLog& activity, engine::MainQueue& queue)
        : activity_(activity), queue_(queue) {}

    void openUrl(const std::string& url, const std::string& window) override;
    void setKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
    void exit() override;
    void showAlert(const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons, DialogAnswer answer) override;
    bool alertSupported() const override { return true; }
    void copyToClipboard(const std::string& text) override;
    void showToast(const std::string& text) override;
    engine::MemoryUse memoryUse() const override;

    // The open dialog as {"title","message","buttons"}, or null.
    nlohmann::ordered_json openDialog() const;
    // The open dialog as the desktop draws it, or null.
    AlertOverlay* alert() { return dialogs_.empty() ? nullptr : &dialogs_.front().overlay; }
    // Presses a button of the open dialog; false when none is open or the index is out of range.
    bool answer(int buttonIndex);
    // Closes the open dialog without an answer, as a phone's back key cancels it; false when none is open.
    bool dismiss();
    bool keepAwake() const { return keepAwake_; }
    bool exitRequested() const { return exitRequested_; }

private:
    struct Dialog {
        nlohmann::ordered_json description;
        AlertOverlay overlay;
        DialogAnswer answer;
    };
    engine::ActivityLog& activity_;
    engine::MainQueue& queue_;
    std::deque<Dialog> dialogs_;
    bool keepAwake_ = false;
    bool exitRequested_ = false;
};

} // namespace platform
