#include "platform/net/HttpAddress.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct AddressCase {
    std::string text;
    std::string scheme, host;
    int port;
    std::string target, hostHeader;
};

class HttpAddressTest : public ::testing::TestWithParam<AddressCase> {};

INSTANTIATE_TEST_SUITE_P(
    Addresses, HttpAddressTest,
    ::testing::Values(
        AddressCase{"http://config.example/public/project/", "http", "config.example", 80, "/public/project/",
                    "config.example"},
        AddressCase{"HTTP://Config.Example:8080", "http", "config.example", 8080, "/", "config.example:8080"},
        AddressCase{"http://127.0.0.1:9/a?b=c#frag", "http", "127.0.0.1", 9, "/a?b=c", "127.0.0.1:9"},
        AddressCase{"http://[::1]:8080/x", "http", "::1", 8080, "/x", "[::1]:8080"},
        AddressCase{"http://[::1]/", "http", "::1", 80, "/", "[::1]"},
        AddressCase{"https://cdn.example/x", "https", "cdn.example", 443, "/x", "cdn.example"},
        AddressCase{"https://cdn.example:80/x", "https", "cdn.example", 80, "/x", "cdn.example:80"},
        AddressCase{"http://host?q", "http", "host", 80, "/?q", "host"},
        AddressCase{"http://host:/", "http", "host", 80, "/", "host"},
        // What a request line cannot carry is encoded, so no address adds a header.
        AddressCase{"http://host/a b\r\nX-Injected: 1", "http", "host", 80, "/a%20b%0D%0AX-Injected:%201",
                    "host"},
        AddressCase{"http://host/caf\xc3\xa9", "http", "host", 80, "/caf%C3%A9", "host"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_P(HttpAddressTest, SplitsIntoWhatARequestNeeds) {
    const auto address = HttpAddress::parse(GetParam().text);
    ASSERT_TRUE(address) << GetParam().text;
    EXPECT_EQ(address->scheme(), GetParam().scheme);
    EXPECT_EQ(address->host(), GetParam().host);
    EXPECT_EQ(address->port(), GetParam().port);
    EXPECT_EQ(address->target(), GetParam().target);
    EXPECT_EQ(address->hostHeader(), GetParam().hostHeader);
}

TEST(HttpAddress, RefusesWhatARequestCannotBeMadeFrom) {
    for (const std::string text :
         {"", "config.example/x", "ftp://host/", "file:///etc/passwd", "http:/host/", "http://", "http:///x",
          "http://user:secret@host/", "http://host:0/", "http://host:65536/", "http://host:8o/",
          "http://ho st/", "http://host\r\nX: 1/", "http://[::1/", "http://[]/", "http://[::g]/",
          "http://[::1]x/", "http://%68ost/"}) {
        EXPECT_EQ(HttpAddress::parse(text), std::nullopt) << text;
    }
}

TEST(HttpAddress, SchemeIsTheLowerCasePartBeforeTheColon) {
    EXPECT_EQ(HttpAddress::schemeOf("HTTPS://x/"), "https");
    EXPECT_EQ(HttpAddress::schemeOf("file:///etc/passwd"), "file");
    EXPECT_EQ(HttpAddress::schemeOf("/relative:path"), "");
    EXPECT_EQ(HttpAddress::schemeOf("1http://x"), "");
    EXPECT_EQ(HttpAddress::schemeOf("no-colon"), "");
}

TEST(HttpAddress, RedirectsResolveAgainstTheAddress) {
    const auto base = HttpAddress::parse("http://host:8080/public/project/android/config/x.json?old");
    ASSERT_TRUE(base);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://other.example/y", "https://other.example/y"},
        {"file:///etc/passwd", "file:///etc/passwd"},
        {"//mirror.example/z", "http://mirror.example/z"},
        {"/root", "http://host:8080/root"},
        {"next.json", "http://host:8080/public/project/android/config/next.json"},
        {"../promotion/p.json", "http://host:8080/public/project/android/promotion/p.json"},
        {"../../../../../../up", "http://host:8080/up"},
        {"./same/./x", "http://host:8080/public/project/android/config/same/x"},
        {"/a/b/..", "http://host:8080/a/"},
        {"?new", "http://host:8080/public/project/android/config/x.json?new"},
        {"  /spaced  ", "http://host:8080/spaced"},
        {"/with#fragment", "http://host:8080/with"},
        {"", "http://host:8080/public/project/android/config/x.json?old"},
    };
    for (const auto& [location, expected] : cases) {
        EXPECT_EQ(base->resolve(location), expected) << location;
    }
}

TEST(HttpAddress, TextPutsItTogetherAgain) {
    EXPECT_EQ(HttpAddress::parse("http://[::1]:81/a?b")->text(), "http://[::1]:81/a?b");
    EXPECT_EQ(HttpAddress::parse("http://Host/a")->text(), "http://host/a");
}

} // namespace
} // namespace platform
