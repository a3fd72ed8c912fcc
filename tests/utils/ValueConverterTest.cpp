/*
 * Checks how ValueConverter turns a json value into a whole number, a truth value or a text, and
 * how it writes a double in its shortest form. Each test walks a table of inputs and expected
 * results, so a new rule or edge case is one more row.
 */
#include "utils/ValueConverter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

struct WholeCase {
    json value;
    int expected;
};

TEST(ValueConverter, ToWholeCutsFractionsAndWrapsAt32Bits) {
    // Numbers lose their fraction towards zero, then keep their low 32 bits as a signed value:
    // 4294967296 + 5 gives 5, and 2147483648 becomes the smallest int. The largest unsigned value
    // gives 0, as its nearest double is 2^64, where an exact wrap would give -1. A text must be a
    // number as a whole, blanks around it aside, so "7a" gives 0.
    const std::vector<WholeCase> cases = {
        {3, 3},
        {-3, -3},
        {2.9, 2},
        {-2.9, -2},
        {2147483647, 2147483647},
        {2147483648LL, -2147483647 - 1},
        {4294967296LL + 5, 5},
        {-2147483649LL, 2147483647},
        {18446744073709551615ULL, 0},
        {1e300, 0},
        {true, 1},
        {false, 0},
        {nullptr, 0},
        {json::object(), 0},
        {json::array({7}), 0},
        {"7", 7},
        {" 7\t\n", 7},
        {"+7", 7},
        {"-7.9", -7},
        {"1e3", 1000},
        {".5", 0},
        {"0x1A", 26},
        {"0X1a", 26},
        {"", 0},
        {"   ", 0},
        {"7a", 0},
        {"seven", 0},
        {"+-7", 0},
        {"0x", 0},
        {"0xZ", 0},
        {"Infinity", 0},
        {"1e400", 0},
        {"4294967303", 7},
        {std::string(1 << 20, '9'), 0},
    };
    for (const WholeCase& c : cases) {
        // The last case is a text of 1048576 digits, so the trace is cut to 40 characters.
        SCOPED_TRACE(c.value.dump().substr(0, 40));
        EXPECT_EQ(ValueConverter::toWhole(c.value), c.expected);
    }
}

struct TruthCase {
    json value;
    bool expected;
};

TEST(ValueConverter, ToTruthIsFalseOnlyForFalseZeroNullAndTheEmptyText) {
    // Texts are judged by length alone, so "false", "0" and a single blank are true. Empty objects
    // and arrays are true as well.
    const std::vector<TruthCase> cases = {
        {false, false},
        {0, false},
        {0.0, false},
        {-0.0, false},
        {nullptr, false},
        {"", false},
        {true, true},
        {1, true},
        {-1, true},
        {0.5, true},
        {"false", true},
        {"0", true},
        {" ", true},
        {json::object(), true},
        {json::array(), true},
    };
    for (const TruthCase& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(ValueConverter::toTruth(c.value), c.expected);
    }
}

struct TextCase {
    json value;
    std::string expected;
};

TEST(ValueConverter, ToTextWritesTheValueOut) {
    // A double without a fraction drops its point, so 3.0 gives "3". The largest unsigned value
    // keeps all its digits, which a trip through double would lose. Texts stand bare on their own
    // but are quoted inside an array.
    const std::vector<TextCase> cases = {
        {"text", "text"},
        {"", ""},
        {3, "3"},
        {-3, "-3"},
        {3.0, "3"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {18446744073709551615ULL, "18446744073709551615"},
        {true, "true"},
        {false, "false"},
        {nullptr, ""},
        {json::array({1, "a"}), "[1,\"a\"]"},
        {json{{"k", 1}}, "{\"k\":1}"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(ValueConverter::toText(c.value), c.expected);
    }
}

// Where the decimal point goes and when an exponent takes over, as the platform writes numbers.
TEST(ValueConverter, ShortestDecimalPlacesThePointAsThePlatformDoes) {
    // Plain digits run from 0.000001 up to just below 1e21; outside that range an exponent takes
    // over, with a plus sign when it is positive. Digits stop once they identify the double, and
    // zeros fill the rest, as in 123456789012345680000. Negative zero loses its sign.
    const std::vector<std::pair<double, std::string>> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-1.5, "-1.5"},
        {123.456, "123.456"},
        {0.000001, "0.000001"},
        {0.0000015, "0.0000015"},
        {1e-7, "1e-7"},
        {1.5e-7, "1.5e-7"},
        {1e20, "100000000000000000000"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e21, "1e+21"},
        {1.25e22, "1.25e+22"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(ValueConverter::shortestDecimal(number), text) << text;
    }
}

} // namespace
