/*
 * Reads the device's language code afresh on each call and derives the region tests from it by
 * exact comparison.
 */
#include "utils/LocationUtil.h"

#include "engine/Platform.h"

std::string LocationUtil::language() {
    return engine::Platform::current().device.language;
}

bool LocationUtil::isLocatedInChina() {
    return language() == "zh-CN";
}

bool LocationUtil::isLocatedInTaiwan() {
    return language() == "zh-TW";
}

bool LocationUtil::isLocatedInRussian() {
    return language() == "ru";
}
