#pragma once

#include <functional>
#include <vector>

namespace engine {

// The application's activate and deactivate events.
class Lifecycle {
public:
    using Listener = std::function<void()>;

    void onActivate(Listener listener) { activate_.push_back(std::move(listener)); }
    void onDeactivate(Listener listener) { deactivate_.push_back(std::move(listener)); }
    void activate() { run(activate_); }
    void deactivate() { run(deactivate_); }

private:
    static void run(const std::vector<Listener>& listeners) {
        const auto current = listeners;
        for (const auto& listener : current) {
            listener();
        }
    }
    std::vector<Listener> activate_;
    std::vector<Listener> deactivate_;
};

} // namespace engine
