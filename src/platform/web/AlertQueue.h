#pragma once

#include "engine/MainQueue.h"
#include "engine/SystemServices.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The alerts the game asked for, shown one at a time in the order they came. An alert without buttons
// still offers one, "OK", so it can be closed. Its answer is posted to the main queue.
class AlertQueue {
public:
    struct Alert {
        int id;
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
    };

    explicit AlertQueue(engine::MainQueue& queue) : queue_(queue) {}

    // The alert, when it is to be shown now: no other is open.
    std::optional<Alert> push(const std::string& title, const std::string& message,
                              const std::vector<std::string>& buttons,
                              engine::SystemServices::DialogAnswer answer);
    // Closes the alert shown with one of its buttons, and gives the next one to show. An answer for
    // another alert, or with a button the alert lacks, changes nothing.
    std::optional<Alert> answer(int id, int button);
    // Closes the alert shown without an answer, as a phone's back key cancels it, and gives the next
    // one to show.
    std::optional<Alert> dismiss();
    bool open() const { return !alerts_.empty(); }

private:
    struct Waiting {
        Alert alert;
        engine::SystemServices::DialogAnswer answer;
    };

    engine::MainQueue& queue_;
    std::deque<Waiting> alerts_;
    int asked_ = 0;
};

} // namespace platform
