/*
 * Carries out the app's requests to the desktop through SDL and holds the alerts and the toast to
 * be drawn. Alerts wait in a queue whose front is the open one; releasing the pointer on a button
 * removes it and posts its answer to the main queue, so the answer does not run inside the pointer
 * handling. The serials given to alerts and toasts let overlayState tell one from the next.
 */
#include "platform/sdl/SdlSystemServices.h"

#include "engine/DebugOutput.h"
#include "platform/posix/ProcessMemory.h"

#include <SDL.h>

namespace platform {

namespace {
// As long as a phone's short toast.
constexpr std::chrono::milliseconds TOAST_TIME{2000};
} // namespace

void SdlSystemServices::openUrl(const std::string& url, const std::string&) {
    engine::DebugOutput::trace("open url: " + url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::DebugOutput::write("Error Log:\tcannot open " + url + ": " + SDL_GetError() + " ");
    }
}

void SdlSystemServices::exit() {
    exitRequested_ = true;
    queue_.close();
}

void SdlSystemServices::setKeepAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void SdlSystemServices::showAlert(const std::string& title, const std::string& message,
                                  const std::vector<std::string>& buttons, DialogAnswer answer) {
    // Serials start at 1, which leaves 0 in overlayState to mean that nothing is shown.
    alerts_.push_back(OpenAlert{AlertOverlay(title, message, buttons), std::move(answer), ++alertsShown_});
}

void SdlSystemServices::copyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        engine::DebugOutput::write(std::string("Error Log:\tcannot copy to the clipboard: ") +
                                   SDL_GetError() + " ");
    }
}

void SdlSystemServices::showToast(const std::string& text) {
    // The new serial changes overlayState even when the same text is shown again.
    toast_ = ShownToast{ToastOverlay(text), std::chrono::steady_clock::now() + TOAST_TIME, ++toastsShown_};
}

engine::MemoryUse SdlSystemServices::memoryUse() const {
    return ProcessMemory::read();
}

void SdlSystemServices::dropExpiredToast(std::chrono::steady_clock::time_point now) {
    if (toast_ && now >= toast_->until) {
        toast_.reset();
    }
}

AlertOverlay* SdlSystemServices::alert() {
    return alerts_.empty() ? nullptr : &alerts_.front().overlay;
}

bool SdlSystemServices::pointerDown(engine::Point point) {
    if (alerts_.empty()) {
        return false;
    }
    alerts_.front().overlay.pointerDown(point);
    return true;
}

bool SdlSystemServices::pointerUp(engine::Point point) {
    if (alerts_.empty()) {
        return false;
    }
    if (const auto button = alerts_.front().overlay.pointerUp(point)) {
        close(*button);
    }
    // The release is taken even when it hits no button, so the stage beneath an open alert does
    // not get it.
    return true;
}

bool SdlSystemServices::dismissAlert() {
    if (alerts_.empty()) {
        return false;
    }
    alerts_.pop_front();
    return true;
}

void SdlSystemServices::close(std::size_t button) {
    // Moved out first, because pop_front destroys the alert that holds it.
    DialogAnswer answer = std::move(alerts_.front().answer);
    alerts_.pop_front();
    if (answer) {
        queue_.post([answer = std::move(answer), button] { answer(static_cast<int>(button)); });
    }
}

std::size_t SdlSystemServices::overlayState() const {
    const std::size_t toastState = toast_ ? toast_->serial : 0;
    if (alerts_.empty()) {
        return toastState << 32;
    }
    const auto& top = alerts_.front();
    // The toast's serial sits above bit 32, the alert's serial and pressed button below it. Alert
    // 3 with button 1 pressed gives 3 * 64 + 2 = 194; the added 1 keeps button 0 apart from no
    // button.
    return (toastState << 32) ^ (top.serial * 64 + (top.overlay.pressed() ? *top.overlay.pressed() + 1 : 0));
}

} // namespace platform
