/*
 * Decides by scheme alone which addresses may be opened or downloaded. Both checks first refuse
 * spaces and control characters, then compare the lower-cased scheme with a fixed list, so an
 * unlisted scheme or an address without one is refused.
 */
#include "platform/web/UrlPolicy.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

bool plainText(const std::string& url) {
    return std::none_of(url.begin(), url.end(), [](char c) {
        // A plain char may be signed, and UTF-8 bytes from 0x80 up would then be negative and pass
        // for control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

// The scheme in lower case, or nothing when the address does not start with one.
std::optional<std::string> schemeOf(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) {
        return std::nullopt;
    }
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        // Digits, '+', '-' and '.' count only after a first letter, so "itms-apps:" has a scheme
        // and "9a:" has none. A '/' before the colon also ends the search, as in the relative
        // "/a:b".
        if (!letter && !(other && !scheme.empty())) {
            return std::nullopt;
        }
        // Setting bit 0x20 lowers an ASCII letter: 'H' is 0x48 and becomes 0x68, 'h'.
        scheme += letter ? static_cast<char>(c | 0x20) : c;
    }
    return scheme;
}

} // namespace

bool UrlPolicy::mayOpen(const std::string& url) {
    static constexpr std::array<const char*, 6> openable = {"http",   "https",     "mailto",
                                                            "market", "itms-apps", "itms"};
    const auto scheme = plainText(url) ? schemeOf(url) : std::nullopt;
    return scheme && std::find(openable.begin(), openable.end(), *scheme) != openable.end();
}

std::optional<std::string> UrlPolicy::downloadRefusal(const std::string& url, bool pageIsSecure) {
    const auto scheme = plainText(url) ? schemeOf(url) : std::nullopt;
    if (!scheme || (*scheme != "http" && *scheme != "https")) {
        return "not an HTTP or HTTPS address";
    }
    if (pageIsSecure && *scheme == "http") {
        return "a page served over HTTPS may not download over plain HTTP";
    }
    return std::nullopt;
}

} // namespace platform
