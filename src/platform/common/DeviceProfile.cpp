/*
 * Builds the facts about the device the game believes it runs on, and works out the player's
 * language from the environment. make picks a branch by profile name: the desktop branch asks the
 * system through uname, the emulated ones use fixed texts and sizes, and all of them pass through
 * sized. systemLanguage takes the first locale variable that is set and hands it to
 * languageFromLocale, which splits it into subtags and treats Chinese apart from other languages.
 * No state is kept between calls.
 */
#include "platform/common/DeviceProfile.h"

#include <cstdlib>
#include <sys/utsname.h>
#include <vector>

namespace platform {

namespace {
// Takes its own copy of the facts and sets the screen and full-screen sizes together, so the two
// agree in every profile.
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
        // If uname fails, its fields hold nothing useful, so both texts get the same fixed word.
        facts.manufacturer = facts.os = "Desktop";
    }
    return sized(facts, w, h);
}

// "zh_Hans_CN" -> {"zh", "Hans", "CN"}; "_" and "-" both separate.
std::vector<std::string> subtagsOf(const std::string& tag) {
    std::vector<std::string> subtags;
    for (std::size_t start = 0;;) {
        const std::size_t separator = tag.find_first_of("_-", start);
        // At the last subtag separator is npos, and npos - start is still longer than what
        // remains, so substr takes the rest. An empty tag gives one empty subtag, which is why
        // callers may use front() unchecked.
        subtags.push_back(tag.substr(start, separator - start));
        if (separator == std::string::npos) {
            return subtags;
        }
        start = separator + 1;
    }
}

// The region of a Chinese locale: the one given, else the one of its script (a script subtag is four
// letters: Hans is simplified, as in China; Hant traditional, as in Taiwan); empty when neither says.
std::string chineseRegion(const std::vector<std::string>& tags) {
    const bool script = tags.size() > 1 && tags[1].size() == 4;
    // With {"zh", "Hans", "CN"} the region is at 2, with {"zh", "CN"} at 1. For {"zh", "Hant"} the
    // index 2 is past the end, so the script decides below.
    const std::size_t region = script ? 2 : 1;
    if (region < tags.size()) {
        return tags[region];
    }
    if (script && tags[1] == "Hans") {
        return "CN";
    }
    if (script && tags[1] == "Hant") {
        return "TW";
    }
    return {};
}

engine::DeviceFacts apple(const std::string& osText) {
    engine::DeviceFacts facts;
    facts.manufacturer = "Apple iOS";
    facts.os = osText;
    // The space belongs to the match: the model must follow other text, as in "iPhone OS 7.1
    // iPad4,1". Other texts get the phone size.
    const bool tablet = osText.find(" iPad") != std::string::npos;
    return tablet ? sized(facts, 2048, 1536) : sized(facts, 1136, 640);
}
} // namespace

std::optional<engine::DeviceFacts> DeviceProfile::make(const std::string& name, int screenWidth,
                                                       int screenHeight) {
    if (name == "desktop") {
        // Only this profile uses the size passed in; the emulated ones have their own.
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
    // rfind from position 0 can match only at the start, so this is a prefix test. The rest
    // becomes the OS text as it stands, even when empty.
    if (name.rfind("ios:", 0) == 0) {
        return apple(name.substr(4));
    }
    return std::nullopt;
}

std::string DeviceProfile::languageFromLocale(const std::string& locale) {
    // The encoding and modifier go first, so "C.UTF-8" is compared as "C" below.
    const std::vector<std::string> tags = subtagsOf(locale.substr(0, locale.find_first_of(".@")));
    const std::string& language = tags.front();
    if (language.empty() || language == "C" || language == "POSIX") {
        return "en";
    }
    if (language == "zh") {
        const std::string region = chineseRegion(tags);
        return region.empty() ? language : language + "-" + region;
    }
    return language;
}

std::string DeviceProfile::systemLanguage() {
    // The order is the precedence POSIX gives these variables. One set to an empty string counts
    // as unset and the next is tried.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return languageFromLocale(value);
        }
    }
    return "en";
}

} // namespace platform
