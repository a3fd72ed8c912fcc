#include "platform/common/DeviceProfile.h"

#include <cstdlib>
#include <sys/utsname.h>

namespace platform {

namespace {
engine::DeviceFacts sized(engine::DeviceFacts facts, int w, int h) {
    facts.screenWidth = facts.fullScreenWidth = w;
    facts.screenHeight = facts.fullScreenHeight = h;
    return facts;
}

engine::DeviceFacts desktop(int w, int h) {
    engine::DeviceFacts facts;
    utsname name{};
    if (uname(&name) == 0) {
        facts.manufacturer = std::string(name.sysname) + " " + name.machine;
        facts.os = std::string(name.sysname) + " " + name.release;
    } else {
        facts.manufacturer = facts.os = "Desktop";
    }
    return sized(facts, w, h);
}

engine::DeviceFacts apple(const std::string& osText) {
    engine::DeviceFacts facts;
    facts.manufacturer = "Apple iOS";
    facts.os = osText;
    const bool tablet = osText.find(" iPad") != std::string::npos;
    return tablet ? sized(facts, 2048, 1536) : sized(facts, 1136, 640);
}
} // namespace

std::optional<engine::DeviceFacts> DeviceProfile::make(const std::string& name, int screenWidth,
                                                       int screenHeight) {
    if (name == "desktop") {
        return desktop(screenWidth, screenHeight);
    }
    if (name == "android") {
        engine::DeviceFacts facts;
        facts.manufacturer = "Android Linux";
        facts.os = "Android 4.4.2";
        return sized(facts, 1280, 800);
    }
    if (name == "iphone") {
        return apple("iPhone OS 7.1 iPhone6,1");
    }
    if (name == "ipad") {
        return apple("iPhone OS 7.1 iPad4,1");
    }
    if (name.rfind("ios:", 0) == 0) {
        return apple(name.substr(4));
    }
    return std::nullopt;
}

std::string DeviceProfile::languageFromLocale(const std::string& locale) {
    const std::string base = locale.substr(0, locale.find_first_of(".@"));
    const auto sep = base.find_first_of("_-");
    const std::string language = base.substr(0, sep);
    if (language.empty() || language == "C" || language == "POSIX") {
        return "en";
    }
    if (language == "zh" && sep != std::string::npos) {
        return "zh-" + base.substr(sep + 1);
    }
    return language;
}

std::string DeviceProfile::systemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return languageFromLocale(value);
        }
    }
    return "en";
}

} // namespace platform
