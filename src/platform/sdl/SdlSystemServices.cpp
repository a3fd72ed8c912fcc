#include "platform/sdl/SdlSystemServices.h"

#include "engine/DebugOutput.h"

#include <SDL.h>

namespace platform {

void SdlSystemServices::openUrl(const std::string& url, const std::string&) {
    engine::DebugOutput::trace("open url: " + url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::DebugOutput::write("Error Log:\tcannot open " + url + ": " + SDL_GetError() + " ");
    }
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
    alerts_.push_back(OpenAlert{AlertOverlay(title, message, buttons), std::move(answer), ++alertsShown_});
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
    return true;
}

void SdlSystemServices::close(std::size_t button) {
    DialogAnswer answer = std::move(alerts_.front().answer);
    alerts_.pop_front();
    if (answer) {
        queue_.post([answer = std::move(answer), button] { answer(static_cast<int>(button)); });
    }
}

std::size_t SdlSystemServices::overlayState() const {
    if (alerts_.empty()) {
        return 0;
    }
    const auto& top = alerts_.front();
    return top.serial * 64 + (top.overlay.pressed() ? *top.overlay.pressed() + 1 : 0);
}

} // namespace platform
