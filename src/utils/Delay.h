#pragma once

#include <functional>

// A one-shot timer without cancel: the callback runs once, delayMs later, between ticks.
class Delay {
public:
    static void doIt(int delayMs, std::function<void()> callback);
};
