#include "engine/Lifecycle.h"

namespace engine {

namespace {
void runAll(const std::vector<Lifecycle::Listener>& listeners) {
    // A listener may subscribe another; it hears the next event.
    const auto current = listeners;
    for (const auto& listener : current) {
        listener();
    }
}
} // namespace

void Lifecycle::onActivate(Listener listener) {
    activate_.push_back(std::move(listener));
}

void Lifecycle::onDeactivate(Listener listener) {
    deactivate_.push_back(std::move(listener));
}

void Lifecycle::activate() {
    runAll(activate_);
}

void Lifecycle::deactivate() {
    runAll(deactivate_);
}

} // namespace engine
