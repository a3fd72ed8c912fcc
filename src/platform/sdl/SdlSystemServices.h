#pragma once

#include "engine/Geometry.h"
#include "engine/MainQueue.h"
#include "engine/SystemServices.h"
#include "platform/common/AlertOverlay.h"
#include "platform/common/ToastOverlay.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>

namespace platform {

// The desktop around the app: links go to the system's handler, the screen saver follows keep-awake,
// text goes to the system's clipboard, and alerts show as overlays above the stage, one at a time, in
// the order they were asked for. While one is open it takes the pointer; its answer is posted to the
// main queue. A toast shows above everything for a short while; a newer one replaces it. The memory
// figures are the process's own.
class SdlSystemServices : public engine::SystemServices {
public:
    explicit SdlSystemServices(engine::MainQueue& queue) : queue_(queue) {}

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
    // The alert on top, or null.
    AlertOverlay* alert();
    // Pointer input for the open alert; false when none is open and the stage should have it.
    bool pointerDown(engine::Point point);
    bool pointerUp(engine::Point point);
    // Closes the alert on top without an answer, as a phone's back key cancels it; false when none is open.
    bool dismissAlert();
    // The toast on show, or null.
    const ToastOverlay* toast() const { return toast_ ? &toast_->overlay : nullptr; }
    // Takes the toast off once its time is over.
    void dropExpiredToast(std::chrono::steady_clock::time_point now);
    // Changes whenever what the overlays show changes.
    std::size_t overlayState() const;

private:
    struct OpenAlert {
        AlertOverlay overlay;
        DialogAnswer answer;
        std::size_t serial;
    };

    struct ShownToast {
        ToastOverlay overlay;
        std::chrono::steady_clock::time_point until;
        std::size_t serial;
    };

    void close(std::size_t button);

    engine::MainQueue& queue_;
    std::deque<OpenAlert> alerts_;
    std::size_t alertsShown_ = 0;
    std::optional<ShownToast> toast_;
    std::size_t toastsShown_ = 0;
    bool exitRequested_ = false;
};

} // namespace platform
