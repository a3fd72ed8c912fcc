#pragma once

#include <string>

// The region, judged by the device language alone: simplified Chinese counts as China wherever it is.
class LocationUtil {
public:
    static std::string language();
    static bool isLocatedInChina();
    static bool isLocatedInTaiwan();
    static bool isLocatedInRussian();
};
