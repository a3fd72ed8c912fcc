/*
 * Checks the text that Log::traced and Log::error write and the channel each one uses. The cases
 * hold a log call as a function, run it while a CapturedDebugOutput is listening, and compare the
 * captured lines with the expected one. Numbers and JSON values have tables of their own, since
 * their text form differs from what C++ streams or a JSON dump would give.
 */
#include "utils/Log.h"

#include "../support/CapturedDebugOutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The call is kept as a function so that it runs only once the capture of its case is in place.
struct LineCase {
    std::function<void()> log;
    std::string line;
};

std::string traced(const std::string& values) {
    return "Traced Log:\t" + values;
}

// Each value is followed by one blank, the last one too. Two empty strings therefore leave two
// blanks after the tab, and no values leave the heading alone.
TEST(LogTest, WritesOneLineOfHeadingAndBlankEndedValues) {
    const std::string text = "so";
    const std::vector<LineCase> cases = {
        {[] { Log::traced(); }, "Traced Log:\t"},
        {[] { Log::error(); }, "Error Log:\t"},
        {[] { Log::traced("onActivate"); }, "Traced Log:\tonActivate "},
        {[&] { Log::traced("setProperty", text, "isRated", true); },
         "Traced Log:\tsetProperty so isRated true "},
        {[] { Log::error("StoreUtil", false, -999); }, "Error Log:\tStoreUtil false -999 "},
        {[] { Log::traced("", ""); }, "Traced Log:\t  "},
    };
    for (const LineCase& c : cases) {
        // A new capture for each case, so that exactly one line is expected in it.
        CapturedDebugOutput output;
        c.log();
        EXPECT_EQ(output.lines(), std::vector<std::string>{c.line});
    }
}

// Only error() reports a failure; a front-end may keep the traces away from the player.
TEST(LogTest, ErrorLinesGoOutAsErrorsAndTracedLinesAsTraces) {
    CapturedDebugOutput errors;
    std::vector<std::string> traces;
    // The sink refers to the local vector traces, so the previous one is kept and put back before
    // the test ends.
    engine::DebugOutput::Sink previous =
        engine::DebugOutput::redirectTraces([&traces](const std::string& line) { traces.push_back(line); });
    Log::traced("onActivate");
    Log::error("StoreUtil", "flush failed");
    engine::DebugOutput::redirectTraces(std::move(previous));
    EXPECT_EQ(traces, std::vector<std::string>{"Traced Log:\tonActivate "});
    EXPECT_EQ(errors.lines(), std::vector<std::string>{"Error Log:\tStoreUtil flush failed "});
}

// The forms are those of ECMAScript: whole doubles have no decimal point, negative zero loses its
// sign, and the exponent form starts at 1e21 and below 1e-6. Other fractions get the fewest digits
// that read back as the same double, so 0.1 + 0.2 shows as 0.30000000000000004.
TEST(LogTest, WritesNumbersAsThePlatformDoes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const std::vector<LineCase> cases = {
        {[] { Log::traced(3); }, traced("3 ")},
        {[] { Log::traced(-2147483647 - 1); }, traced("-2147483648 ")},
        {[] { Log::traced(4294967295u); }, traced("4294967295 ")},
        {[] { Log::traced(1.0); }, traced("1 ")},
        {[] { Log::traced(-0.0); }, traced("0 ")},
        {[] { Log::traced(2.5); }, traced("2.5 ")},
        {[] { Log::traced(1 - 80.0 / 480.0); }, traced("0.8333333333333334 ")},
        {[] { Log::traced(0.1 + 0.2); }, traced("0.30000000000000004 ")},
        {[] { Log::traced(5000.0f); }, traced("5000 ")},
        {[] { Log::traced(123456789012.0); }, traced("123456789012 ")},
        {[] { Log::traced(1e20); }, traced("100000000000000000000 ")},
        {[] { Log::traced(1e21); }, traced("1e+21 ")},
        {[] { Log::traced(0.000001); }, traced("0.000001 ")},
        {[] { Log::traced(1.5e-7); }, traced("1.5e-7 ")},
        {[=] { Log::traced(nan); }, traced("NaN ")},
        {[=] { Log::traced(infinity, -infinity); }, traced("Infinity -Infinity ")},
    };
    for (const LineCase& c : cases) {
        CapturedDebugOutput output;
        c.log();
        EXPECT_EQ(output.lines(), std::vector<std::string>{c.line});
    }
}

// Strings lose their quotes and 3.0 becomes "3", where nlohmann's own dump would give "3.0"; only
// arrays and objects are written as compact JSON.
TEST(LogTest, WritesJsonScalarsAsPlainValuesAndStructuresAsJson) {
    const std::vector<std::pair<json, std::string>> cases = {
        {json("text"), "text"},
        {json(true), "true"},
        {json(7), "7"},
        {json(3.0), "3"},
        {json(3.7), "3.7"},
        {json(nullptr), "null"},
        {json::array({1, "b"}), R"([1,"b"])"},
        {json{{"ad_enable_all", false}}, R"({"ad_enable_all":false})"},
    };
    for (const auto& [value, text] : cases) {
        CapturedDebugOutput output;
        Log::error("value", value);
        EXPECT_EQ(output.lines(), std::vector<std::string>{"Error Log:\tvalue " + text + " "});
    }
}

} // namespace
