#pragma once

#include <string>

namespace engine {

// What the device tells about itself.
struct DeviceFacts {
    std::string manufacturer; // contains "Android" or "iOS" on phones
    std::string os;           // on iOS: "iPhone OS <version> <model>"
    std::string language = "en";
    int screenWidth = 600;
    int screenHeight = 480;
    int fullScreenWidth = 600;
    int fullScreenHeight = 480;
};

} // namespace engine
