#pragma once

#include "events/RwEvent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Delivers events synchronously to the listeners of their type, in subscription order.
//
// As on the platform's dispatcher, one delivery works on the listeners present when it starts: a
// listener added meanwhile waits for the next event, one removed meanwhile is still called this time.
class EventDispatcher {
public:
    using ListenerId = std::uint64_t;
    using Listener = std::function<void(const RwEvent&)>;

    ListenerId addEventListener(const std::string& type, Listener listener);
    // Unknown or already removed ids are ignored.
    void removeEventListener(ListenerId id);
    void dispatchEvent(const RwEvent& event);
    std::size_t listenerCount() const { return subscriptions_.size(); }

private:
    struct Subscription {
        ListenerId id;
        std::string type;
        Listener listener;
    };
    std::vector<Listener> listenersOf(const std::string& type) const;

    std::vector<Subscription> subscriptions_;
    ListenerId nextId_ = 1;
};
