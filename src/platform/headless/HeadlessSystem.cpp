/*
 * Turns what the app asks of its surroundings into entries in the activity log, and keeps alerts
 * waiting until automation answers or dismisses the front one. A chosen answer goes back to the
 * app through the main queue, not from inside the answering call. Exit only sets a flag and closes
 * that queue; nothing here ends the process.
 */
#include "platform/headless/HeadlessSystem.h"

#include "platform/posix/ProcessMemory.h"

namespace platform {

void HeadlessSystem::openUrl(const std::string& url, const std::string& window) {
    activity_.record("url", {url, {{"window", window}}});
}

void HeadlessSystem::exit() {
    exitRequested_ = true;
    activity_.record("exit", {});
    queue_.close();
}

// As on the desktop, an alert without buttons still offers one, so it can be closed.
void HeadlessSystem::showAlert(const std::string& title, const std::string& message,
                               const std::vector<std::string>& buttons, DialogAnswer answer) {
    const std::vector<std::string> shown = buttons.empty() ? std::vector<std::string>{"OK"} : buttons;
    nlohmann::ordered_json description = {{"title", title}, {"message", message}, {"buttons", shown}};
    activity_.record("dialog", {description});
    // Moved only now, because the record above still needed the description.
    dialogs_.push_back(
        Dialog{std::move(description), AlertOverlay(title, message, shown), std::move(answer)});
}

void HeadlessSystem::copyToClipboard(const std::string& text) {
    activity_.record("clipboard", {text});
}

void HeadlessSystem::showToast(const std::string& text) {
    activity_.record("toast", {text});
}

engine::MemoryUse HeadlessSystem::memoryUse() const {
    return ProcessMemory::read();
}

nlohmann::ordered_json HeadlessSystem::openDialog() const {
    return dialogs_.empty() ? nlohmann::ordered_json() : dialogs_.front().description;
}

bool HeadlessSystem::answer(int buttonIndex) {
    // With two buttons, 0 and 1 are accepted, while -1 and 2 are refused and the dialog stays
    // open.
    if (dialogs_.empty() || buttonIndex < 0 ||
        static_cast<std::size_t>(buttonIndex) >= dialogs_.front().overlay.buttonCount()) {
        return false;
    }
    // Taken out before the pop destroys the dialog that holds it. When the posted callback runs,
    // this dialog is no longer in the list.
    auto answer = std::move(dialogs_.front().answer);
    dialogs_.pop_front();
    if (answer) {
        queue_.post([answer, buttonIndex] { answer(buttonIndex); });
    }
    return true;
}

bool HeadlessSystem::dismiss() {
    if (dialogs_.empty()) {
        return false;
    }
    dialogs_.pop_front();
    return true;
}

} // namespace platform
