#pragma once

#include "events/EventDispatcher.h"
#include "native/IAne.h"

// The base of the native-extension wrappers: an event dispatcher that remembers whether it was set
// up. Wrappers override both operations and call these.
class Ane : public EventDispatcher, public IAne {
public:
    bool isInitialized = false;

    void initialize() override;
    void dispose() override;
};
