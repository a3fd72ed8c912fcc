#pragma once

#include <functional>
#include <vector>

namespace engine {

// The application's activate and deactivate events.
class Lifecycle {
public:
    using Listener = std::function<void()>;

    void onActivate(Listener listener);
    void onDeactivate(Listener listener);
    void activate();
    void deactivate();

private:
    std::vector<Listener> activate_;
    std::vector<Listener> deactivate_;
};

} // namespace engine
