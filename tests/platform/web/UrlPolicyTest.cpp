/*
 * Checks which addresses the page may open as links and which it may download from. mayOpen()
 * answers yes or no, while downloadRefusal() gives the reason for a refusal, or nothing when the
 * download may go ahead.
 */
#include "platform/web/UrlPolicy.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(UrlPolicy, OpensOnlyLinksThatLeaveThePageAlone) {
    // Schemes are compared without regard to case and must start with a letter. Browsers drop tabs
    // and line breaks from an address and trim leading spaces before they read the scheme, so such
    // an address could still run as a script; it is refused whole.
    const struct {
        // A std::string, so that the case with a zero byte keeps all 22 characters: 20 up to the
        // slash, the zero byte and the x. A plain literal would end at the zero byte and be an
        // ordinary link.
        std::string url;
        bool opens;
    } cases[] = {
        {"https://www.youtube.com/watch?v=1", true},
        {"HTTP://example.com/", true},
        {"market://details?id=com.tessamor.escape", true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"mailto:someone@example.com", true},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"java\tscript:alert(1)", false},
        {" javascript:alert(1)", false},
        {"https://example.com/\nx", false},
        {std::string("https://example.com/\0x", 22), false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"blob:https://example.com/1", false},
        {"file:///etc/passwd", false},
        {"vbscript:msgbox", false},
        {"//example.com/", false},
        {"/relative", false},
        {"", false},
        {":nothing", false},
        {"1http://example.com/", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrlPolicy::mayOpen(c.url), c.opens) << c.url;
    }
}

TEST(UrlPolicy, DownloadsOnlyOverHttpAndNeverDownFromASecurePage) {
    const struct {
        const char* url;
        // True when the page itself came over HTTPS, which rules out plain HTTP downloads.
        bool secure;
        std::optional<std::string> refusal;
    } cases[] = {
        {"http://127.0.0.1:8080/android/config/a.json", false, std::nullopt},
        {"https://config.example/a.json", false, std::nullopt},
        {"https://config.example/a.json", true, std::nullopt},
        {"http://config.example/a.json", true, "a page served over HTTPS may not download over plain HTTP"},
        {"ftp://config.example/a.json", false, "not an HTTP or HTTPS address"},
        {"file:///etc/passwd", false, "not an HTTP or HTTPS address"},
        {"config.example/a.json", false, "not an HTTP or HTTPS address"},
        {"http://config.example/a b.json", false, "not an HTTP or HTTPS address"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrlPolicy::downloadRefusal(c.url, c.secure), c.refusal) << c.url;
    }
}

} // namespace
} // namespace platform
