#pragma once

#include "engine/DeviceFacts.h"

#include <optional>
#include <string>

namespace platform {

// The device facts of a run: the real machine, or an emulated phone or tablet.
class DeviceProfile {
public:
    // "desktop", "android", "iphone", "ipad" or "ios:<OS text>"; nothing for an unknown name.
    static std::optional<engine::DeviceFacts> make(const std::string& name, int screenWidth,
                                                   int screenHeight);
    // The language code of the user's locale ("en", "zh-CN", "ru", ...), from LANG and friends.
    static std::string systemLanguage();
    // "zh_CN.UTF-8" -> "zh-CN", "zh_Hans_CN" and "zh-Hant-TW" -> "zh-CN" and "zh-TW", "ru_RU" -> "ru",
    // "it" -> "it".
    static std::string languageFromLocale(const std::string& locale);
};

} // namespace platform
