/*
 * In the initialisers the inner names mean the parameters, which are moved into the members they
 * shadow.
 */
#include "events/RwEvent.h"

#include <utility>

RwEvent::RwEvent(std::string type, nlohmann::json params, bool bubbles, bool cancelable)
    : type(std::move(type)), params(std::move(params)), bubbles(bubbles), cancelable(cancelable) {}
