#pragma once

#include "events/EventDispatcher.h"

// Holds the one app-wide event bus, made when the app loads and never replaced.
class Dispatcher {
public:
    static EventDispatcher eventDispatcher;
};
