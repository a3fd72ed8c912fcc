#pragma once

#include <optional>
#include <string>

namespace platform {

// Which addresses the page hands to the browser. A link opens only with a scheme that leaves the page
// alone (web pages, mail, the app stores), never one that runs code in it (javascript:, data:, blob:,
// file:, ...). A download is HTTP or HTTPS only, and a page served over HTTPS downloads nothing over
// plain HTTP, which the browser would refuse anyway. Addresses holding spaces or control characters
// are refused whole: browsers drop such characters, so "java\tscript:" would run as "javascript:".
class UrlPolicy {
public:
    static bool mayOpen(const std::string& url);
    // Why the download may not be made, or nothing when it may.
    static std::optional<std::string> downloadRefusal(const std::string& url, bool pageIsSecure);
};

} // namespace platform
