/*
 * Turns system requests into public fields that a test reads directly. Lists keep requests in
 * order, while the clipboard and keep-awake fields hold just the latest value. Data also flows the
 * other way through the memory field, which a test can fill.
 */
#pragma once

#include "engine/SystemServices.h"

#include <string>
#include <vector>

// Records what the app asks of the system; alerts are unsupported, so none is ever answered.
class RecordingSystemServices : public engine::SystemServices {
public:
    void openUrl(const std::string& url, const std::string& window) override;
    void setKeepAwake(bool awake) override { keepAwake = awake; }
    void exit() override { ++exits; }
    void showAlert(const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons, DialogAnswer answer) override;
    bool alertSupported() const override { return false; }
    void copyToClipboard(const std::string& text) override { clipboard = text; }
    void showToast(const std::string& text) override { toasts.push_back(text); }
    engine::MemoryUse memoryUse() const override { return memory; }

    std::vector<std::string> openedUrls;
    std::vector<std::string> openedWindows;
    // Titles are kept although alertSupported() is false, so a test can notice an alert shown
    // regardless.
    std::vector<std::string> alertTitles;
    std::string clipboard;
    std::vector<std::string> toasts;
    bool keepAwake = false;
    int exits = 0;
    // What memoryUse() will report.
    engine::MemoryUse memory;
};
