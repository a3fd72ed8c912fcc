/*
 * Keeps all subscriptions in one list and filters it by type at each dispatch, which preserves
 * subscription order. Ids come from a counter and are not reused after removal.
 */
#include "events/EventDispatcher.h"

#include <utility>

EventDispatcher::ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    const ListenerId id = nextId_++;
    subscriptions_.push_back(Subscription{id, type, std::move(listener)});
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    std::erase_if(subscriptions_, [id](const Subscription& subscription) { return subscription.id == id; });
}

void EventDispatcher::dispatchEvent(const RwEvent& event) {
    // Works on copied callbacks, so a listener can change the subscriptions without invalidating
    // this loop. One that throws ends the delivery, and the rest are not called.
    for (const Listener& listener : listenersOf(event.type)) {
        listener(event);
    }
}

std::vector<EventDispatcher::Listener> EventDispatcher::listenersOf(const std::string& type) const {
    std::vector<Listener> listeners;
    for (const Subscription& subscription : subscriptions_) {
        if (subscription.type == type) {
            listeners.push_back(subscription.listener);
        }
    }
    return listeners;
}
