/*
 * Searches the device's manufacturer text for a system name; case matters, and a match anywhere in
 * it counts.
 */
#include "utils/Mobile.h"

#include "engine/Platform.h"

namespace {
bool manufacturerNames(const char* system) {
    return engine::Platform::current().device.manufacturer.find(system) != std::string::npos;
}
} // namespace

bool Mobile::isAndroid() {
    return manufacturerNames("Android");
}

bool Mobile::isIOS() {
    return manufacturerNames("iOS");
}
