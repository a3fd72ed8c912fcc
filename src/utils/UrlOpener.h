#pragma once

#include <string>

// Hands links to the system through the platform's URL seam. Links come partly from outside (the
// manifest), so one opens only when it is an absolute link of a scheme this game's stores and pages
// use, without blanks or control characters: no text can reach the system's opener as a local file,
// a script or an option. Anything else is logged and dropped.
class UrlOpener {
public:
    static constexpr const char* NEW_WINDOW = "_blank";

    // True when the link was handed on.
    static bool open(const std::string& url, const std::string& window = "");

private:
    static bool isOpenable(const std::string& url);
};
