/*
 * Checks the depth limit on raw text and on the parsed value against one table of texts. Each
 * entry is tried at one below its depth, which must count as deeper, and at its depth, which must
 * not.
 */
#include "engine/JsonDepth.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using nlohmann::json;

struct Nesting {
    std::string label;
    std::string text;
    // How many levels it nests: deeper than depth - 1, not deeper than depth.
    int depth;
};

// GoogleTest finds this through the namespace of Nesting and prints the label for a parameter
// instead of its bytes.
void PrintTo(const Nesting& nesting, std::ostream* out) {
    *out << nesting.label;
}

class JsonDepthTest : public ::testing::TestWithParam<Nesting> {};

// Siblings add no depth, so SideBySide is 2. In EscapedQuoteInAString the value is one escaped
// backslash, so the quote after it closes the string and [1] counts as level 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonDepthTest,
    ::testing::Values(Nesting{"Number", "4", 0}, Nesting{"EmptyObject", "{}", 1},
                      Nesting{"ArrayInObject", R"({"a":[1,2]})", 2}, Nesting{"SideBySide", "[[],[],{}]", 2},
                      Nesting{"BracketsInAString", R"({"a":"[[[{{{"})", 1},
                      Nesting{"EscapedQuoteInAString", R"({"a\"[[":"\\",  "b":[1]})", 2},
                      Nesting{"ObjectsAndArrays", R"({"a":{"b":[{"c":[]}]}})", 5},
                      Nesting{"Deep", std::string(200, '[') + std::string(200, ']'), 200}),
    [](const auto& info) { return info.param.label; });

TEST_P(JsonDepthTest, TextAndValueAreDeeperOnlyThanALimitBelowTheirDepth) {
    const Nesting& nesting = GetParam();
    const json value = json::parse(nesting.text);
    for (const int limit : {nesting.depth - 1, nesting.depth}) {
        // A bare number has depth 0, leaving only limit 0 to try.
        if (limit < 0) {
            continue;
        }
        SCOPED_TRACE(limit);
        const bool deeper = limit < nesting.depth;
        EXPECT_EQ(JsonDepth::textDeeperThan(nesting.text, limit), deeper);
        EXPECT_EQ(JsonDepth::valueDeeperThan(value, limit), deeper);
    }
}

// The text is only counted, never parsed: unmatched brackets still count.
TEST(JsonDepthOfText, AnUnclosedTextCountsItsOpenBrackets) {
    EXPECT_TRUE(JsonDepth::textDeeperThan(std::string(100000, '{'), 64));
}

} // namespace
} // namespace engine
