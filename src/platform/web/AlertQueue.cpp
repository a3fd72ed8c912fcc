/*
 * Keeps alerts in a queue whose front is the one on screen. Each method returns the alert the page
 * must show next, or nothing.
 */
#include "platform/web/AlertQueue.h"

namespace platform {

std::optional<AlertQueue::Alert> AlertQueue::push(const std::string& title, const std::string& message,
                                                  const std::vector<std::string>& buttons,
                                                  engine::SystemServices::DialogAnswer answer) {
    // Ids count up from 1, which lets answer() tell a late click on an earlier alert from one on
    // the current alert.
    Alert alert{++asked_, title, message, buttons.empty() ? std::vector<std::string>{"OK"} : buttons};
    alerts_.push_back({alert, std::move(answer)});
    return alerts_.size() == 1 ? std::optional(alert) : std::nullopt;
}

std::optional<AlertQueue::Alert> AlertQueue::answer(int id, int button) {
    if (alerts_.empty() || alerts_.front().alert.id != id || button < 0 ||
        button >= static_cast<int>(alerts_.front().alert.buttons.size())) {
        return std::nullopt;
    }
    // Taken out before the pop destroys its entry.
    auto answered = std::move(alerts_.front().answer);
    alerts_.pop_front();
    if (answered) {
        queue_.post([answered = std::move(answered), button] { answered(button); });
    }
    return alerts_.empty() ? std::nullopt : std::optional(alerts_.front().alert);
}

// The callback is dropped uncalled, so the asker hears nothing.
std::optional<AlertQueue::Alert> AlertQueue::dismiss() {
    if (!alerts_.empty()) {
        alerts_.pop_front();
    }
    return alerts_.empty() ? std::nullopt : std::optional(alerts_.front().alert);
}

} // namespace platform
