#pragma once

#include "engine/ActivityLog.h"
#include "engine/MainQueue.h"
#include "engine/SystemServices.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace platform {

// The system around the app when there is no window: links, dialogs and exit are reported, and the
// open dialog waits for an answer from the automation.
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

    // The open dialog as {"title","message","buttons"}, or null.
    nlohmann::ordered_json openDialog() const;
    // Presses a button of the open dialog; false when none is open or the index is out of range.
    bool answer(int buttonIndex);
    bool keepAwake() const { return keepAwake_; }
    bool exitRequested() const { return exitRequested_; }

private:
    struct Dialog {
        nlohmann::ordered_json description;
        std::size_t buttonCount;
        DialogAnswer answer;
    };
    engine::ActivityLog& activity_;
    engine::MainQueue& queue_;
    std::optional<Dialog> dialog_;
    bool keepAwake_ = false;
    bool exitRequested_ = false;
};

} // namespace platform
