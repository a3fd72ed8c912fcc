#include "utils/Delay.h"

#include "engine/Platform.h"

#include <utility>

void Delay::doIt(int delayMs, std::function<void()> callback) {
    // A spent one-shot timer frees itself, so no second timer is needed to release this one.
    engine::Platform::current().scheduler.setTimeout(delayMs, std::move(callback));
}
