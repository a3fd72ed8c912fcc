/*
 * Keeps one unowned pointer to the run's platform; current() throws std::logic_error while it is
 * null, which is also the state install(nullptr) brings back.
 */
#include "engine/Platform.h"

#include <stdexcept>

namespace engine {

namespace {
Platform* installedPlatform = nullptr;
}

Platform& Platform::current() {
    if (installedPlatform == nullptr) {
        throw std::logic_error("no platform installed");
    }
    return *installedPlatform;
}

void Platform::install(Platform* platform) {
    installedPlatform = platform;
}

bool Platform::installed() {
    return installedPlatform != nullptr;
}

} // namespace engine
