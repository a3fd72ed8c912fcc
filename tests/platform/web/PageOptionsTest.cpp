/*
 * Checks how the query part of the page's address becomes a set of options. parse() starts from
 * defaults and adds a sentence to problems for a part it has to skip, so the caller gets usable
 * options in either case. The tests go through the defaults, the decoding, a repeated parameter
 * and refused values.
 */
#include "platform/web/PageOptions.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(PageOptions, AnEmptyAddressPlaysAsTheDesktopInTheBrowsersLanguage) {
    // Empty parts between separators are skipped without a problem, so ?&& counts as no parameters
    // at all.
    for (const char* query : {"", "?", "?&&"}) {
        std::vector<std::string> problems;
        const PageOptions options = PageOptions::parse(query, problems);
        EXPECT_EQ(options.device, "desktop") << query;
        EXPECT_FALSE(options.language) << query;
        EXPECT_FALSE(options.manifestUrl) << query;
        EXPECT_FALSE(options.httpTimeout) << query;
        EXPECT_EQ(options.seed, 1u) << query;
        EXPECT_TRUE(problems.empty()) << query;
    }
}

TEST(PageOptions, ReadsEachParameterDecoded) {
    std::vector<std::string> problems;
    // Plus signs become spaces, %3A a colon and %2C a comma, so iPhone3%2C1 reads as iPhone3,1.
    const PageOptions options =
        PageOptions::parse("?device=ios%3AiPhone+OS+6.1+iPhone3%2C1&lang=zh-TW&seed="
                           "42&manifest-url=http%3A%2F%2F127.0.0.1%3A8080%2Fcfg%2F&http-timeout=1500",
                           problems);
    EXPECT_EQ(options.device, "ios:iPhone OS 6.1 iPhone3,1");
    EXPECT_EQ(options.language, "zh-TW");
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.manifestUrl, "http://127.0.0.1:8080/cfg/");
    EXPECT_EQ(options.httpTimeout, std::chrono::milliseconds(1500));
    EXPECT_TRUE(problems.empty());
}

TEST(PageOptions, TheLastOfARepeatedParameterWins) {
    std::vector<std::string> problems;
    // The query has no leading question mark here; parse() takes it with or without one.
    EXPECT_EQ(PageOptions::parse("device=android&device=ipad", problems).device, "ipad");
}

// A bad part is said and skipped; the parts around it still count.
TEST(PageOptions, BadPartsAreDescribedAndLeaveTheDefault) {
    // The seed of twenty nines does not fit in 64 bits, and the timeout is limited at both ends.
    // Broken percent escapes are reported as they were written, not half decoded.
    const struct {
        const char* query;
        const char* problem;
    } cases[] = {
        {"?colour=red&device=android", "unknown parameter colour; ignored"},
        {"?seed=-1&device=android", "bad value for seed: -1; ignored"},
        {"?seed=7x&device=android", "bad value for seed: 7x; ignored"},
        {"?seed=99999999999999999999&device=android", "bad value for seed: 99999999999999999999; ignored"},
        {"?seed=&device=android", "bad value for seed: ; ignored"},
        {"?http-timeout=0&device=android", "bad value for http-timeout: 0; ignored"},
        {"?http-timeout=3600001&device=android", "bad value for http-timeout: 3600001; ignored"},
        {"?http-timeout=5s&device=android", "bad value for http-timeout: 5s; ignored"},
        {"?lang&device=android", "bad value for lang: ; ignored"},
        {"?lang=%zz&device=android", "bad value for lang: %zz; ignored"},
        {"?lang=%4&device=android", "bad value for lang: %4; ignored"},
        {"?dev%ice=ipad&device=android", "unknown parameter dev%ice; ignored"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        const PageOptions options = PageOptions::parse(c.query, problems);
        EXPECT_EQ(problems, std::vector<std::string>{c.problem}) << c.query;
        // The device stands after the bad part in each query, so this shows that parsing went on
        // past it.
        EXPECT_EQ(options.device, "android") << c.query;
        EXPECT_EQ(options.seed, 1u) << c.query;
        EXPECT_FALSE(options.language) << c.query;
    }
}

} // namespace
} // namespace platform
