/*
 * Checks a link's shape, scheme and characters, and passes it on unchanged only when all three
 * hold.
 */
#include "utils/UrlOpener.h"

#include "engine/Platform.h"
#include "utils/Log.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
// The web, the App Store app and the Samsung store app; each link of these starts "scheme://host".
constexpr std::array<std::string_view, 4> SCHEMES = {"http", "https", "itms-apps", "samsungapps"};

bool plainCharacters(const std::string& url) {
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, which is why the char is made unsigned first: as a negative
        // number it would count as a control character.
        return byte <= 0x20 || byte == 0x7F;
    });
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return text;
}
} // namespace

bool UrlOpener::isOpenable(const std::string& url) {
    const auto colon = url.find("://");
    if (colon == std::string::npos || colon + 3 >= url.size() || url[colon + 3] == '/') {
        return false;
    }
    const std::string scheme = lowerCase(url.substr(0, colon));
    return std::find(SCHEMES.begin(), SCHEMES.end(), scheme) != SCHEMES.end() && plainCharacters(url);
}

bool UrlOpener::open(const std::string& url, const std::string& window) {
    if (!isOpenable(url)) {
        Log::error("not a link to open:", url);
        return false;
    }
    engine::Platform::current().system.openUrl(url, window);
    return true;
}
