#pragma once

#include "engine/Geometry.h"
#include "engine/MainQueue.h"
#include "engine/SystemServices.h"
#include "platform/sdl/AlertOverlay.h"

#include <cstddef>
#include <deque>

namespace platform {

// The desktop around the app: links go to the system's handler, the screen saver follows keep-awake,
// and alerts show as overlays above the stage, one at a time, in the order they were asked for.
// While one is open it takes the pointer; its answer is posted to the main queue.
class SdlSystemServices : public engine::SystemServices {
public:
    explicit SdlSystemServices(engine::MainQueue& queue) : queue_(queue) {}

    void openUrl(const std::string& url, const std::string& window) override;
    void setKeepAwake(bool keepAwake) override;
    void exit() override { exitRequested_ = true; }
    void showAlert(const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons, DialogAnswer answer) override;
    bool alertSupported() const override { return true; }

    bool exitRequested() const { return exitRequested_; }
    // The alert on top, or null.
    AlertOverlay* alert();
    // Pointer input for the open alert; false when none is open and the stage should have it.
    bool pointerDown(engine::Point point);
    bool pointerUp(engine::Point point);
    // Changes whenever what the overlays show changes.
    std::size_t overlayState() const;

private:
    struct OpenAlert {
        AlertOverlay overlay;
        DialogAnswer answer;
        std::size_t serial;
    };

    void close(std::size_t button);

    engine::MainQueue& queue_;
    std::deque<OpenAlert> alerts_;
    std::size_t alertsShown_ = 0;
    bool exitRequested_ = false;
};

} // namespace platform
