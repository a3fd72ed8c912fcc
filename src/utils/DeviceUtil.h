#pragma once

#include <string>
#include <vector>

// Which Apple model the device is, read from its operating-system text "iPhone OS <version> <model>".
class DeviceUtil {
public:
    // Low unless a recent iPad, iPhone or iPod; every device that is not an Apple one counts as low.
    static bool isLowAppleProduct();
    static bool isIpad();
    // The model word, such as "iPad3,1"; empty when the text is not an Apple one.
    static std::string appleModel();
    // The operating-system text split at each blank (two blanks in a row leave an empty word).
    static std::vector<std::string> osWords();
};
