#include "platform/headless/HeadlessSystem.h"

namespace platform {

void HeadlessSystem::openUrl(const std::string& url, const std::string& window) {
    activity_.record("url", {url, {{"window", window}}});
}

void HeadlessSystem::exit() {
    exitRequested_ = true;
    activity_.record("exit", {});
}

void HeadlessSystem::showAlert(const std::string& title, const std::string& message,
                               const std::vector<std::string>& buttons, DialogAnswer answer) {
    nlohmann::ordered_json description = {{"title", title}, {"message", message}, {"buttons", buttons}};
    activity_.record("dialog", {description});
    dialog_ = Dialog{std::move(description), buttons.size(), std::move(answer)};
}

nlohmann::ordered_json HeadlessSystem::openDialog() const {
    return dialog_ ? dialog_->description : nlohmann::ordered_json();
}

bool HeadlessSystem::answer(int buttonIndex) {
    if (!dialog_ || buttonIndex < 0 || static_cast<std::size_t>(buttonIndex) >= dialog_->buttonCount) {
        return false;
    }
    auto answer = std::move(dialog_->answer);
    dialog_.reset();
    if (answer) {
        queue_.post([answer, buttonIndex] { answer(buttonIndex); });
    }
    return true;
}

} // namespace platform
