/*
 * Checks the gate that outside text passes before it is used as JSON. downloadShortEnough() judges
 * a text by its length alone, and parseObject() gives an object, or nothing together with a
 * reason. The reason is also tested for what it must not contain, since it may end up in a log.
 */
#include "utils/JsonText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Wraps inner in depth arrays, so nested(2) is "[[1]]"; the scalar inside adds no level.
std::string nested(int depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

struct ParseCase {
    std::string label;
    std::string text;
    bool parsed;
    std::string reason; // a part of it
};

TEST(JsonText, OnlyAJsonObjectWithinTheDepthLimitIsTaken) {
    // The outer object counts as a level: nested(63) inside it makes 64 and passes, nested(64)
    // makes 65 and is refused. Brackets inside a string do not count, even after an escaped quote.
    // The rows 100000 deep must be refused with the depth as reason, also when the text is never
    // closed.
    const std::vector<ParseCase> cases = {
        {"object", R"({"interstitial_frequency": 3})", true, ""},
        {"empty object", "{}", true, ""},
        {"array", "[1, 2]", false, "not a JSON object"},
        {"number", "7", false, "not a JSON object"},
        {"text", R"("x")", false, "not a JSON object"},
        {"null", "null", false, "not a JSON object"},
        {"not JSON", "<html>oops</html>", false, "not JSON"},
        {"empty", "", false, "not JSON"},
        {"cut off", R"({"ad_id1_admob": "ca-app-pub-12)", false, "not JSON"},
        {"trailing garbage", "{} x", false, "not JSON"},
        {"bad UTF-8", "{\"k\": \"\xff\"}", false, "not JSON"},
        {"number beyond any type", R"({"interstitial_frequency": 6666666666E6666666666666666666666})", false,
         "not JSON"},
        {"number beyond any type, nested", R"([[6666666666E6666666666666666666666]])", false, "not JSON"},
        {"64 deep", "{\"k\":" + nested(63) + "}", true, ""},
        {"65 deep", "{\"k\":" + nested(64) + "}", false, "nested deeper than 64"},
        {"100000 deep", nested(100000), false, "nested deeper than 64"},
        {"100000 deep, unclosed", std::string(100000, '{'), false, "nested deeper than 64"},
        {"brackets inside a text", "{\"k\":\"" + std::string(1000, '[') + "\"}", true, ""},
        {"escaped quote inside a text", "{\"k\":\"\\\"" + std::string(1000, '[') + "\"}", true, ""},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh reason for each row, so that no text is left over from the row before.
        std::string reason;
        const auto object = JsonText::parseObject(c.text, reason);
        EXPECT_EQ(object.has_value(), c.parsed);
        if (c.parsed) {
            EXPECT_TRUE(object->is_object());
        } else {
            EXPECT_THAT(reason, HasSubstr(c.reason));
        }
    }
}

TEST(JsonText, ADownloadIsParsedOnlyUpToItsBound) {
    std::string reason;
    EXPECT_TRUE(JsonText::downloadShortEnough("", reason));
    // The bound itself is still accepted and one byte more is not. Blanks will do as content,
    // because this check does not parse.
    EXPECT_TRUE(JsonText::downloadShortEnough(std::string(JsonText::MAX_DOWNLOADED_BYTES, ' '), reason));
    EXPECT_EQ(reason, "");
    EXPECT_FALSE(JsonText::downloadShortEnough(std::string(JsonText::MAX_DOWNLOADED_BYTES + 1, ' '), reason));
    EXPECT_EQ(reason, "a download of 65537 bytes is over the bound of 65536");
}

TEST(JsonText, TheReasonNeverQuotesTheText) {
    std::string reason;
    // The text breaks off inside the ad id, where a parser's own error message could repeat the
    // last text read; the reason may give only the position.
    EXPECT_FALSE(JsonText::parseObject(R"({"ad_id2_admob": "ca-app-pub-1234567890123456/12)", reason));
    EXPECT_THAT(reason, Not(HasSubstr("ca-app-pub")));
    EXPECT_THAT(reason, HasSubstr("at byte"));
}

} // namespace
