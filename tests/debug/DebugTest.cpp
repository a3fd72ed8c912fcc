/*
 * Checks where a traced line goes and how it is written. Debug is a set of static switches, so
 * each test turns on the outputs it needs and then reads the collected log, the text box, the
 * captured debug output or the posted form. Errors take a path of their own: they throw by
 * default, or go to errorHandler when a test sets one, and with a log address they also post the
 * collected log. The fixture puts the defaults back around each test, since a switch left on would
 * change the next one.
 */
#include "debug/Debug.h"

#include "engine/Clip.h"

#include "support/CapturedDebugOutput.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DebugTest : public ::testing::Test {
protected:
    // Restored on both sides: here against whatever ran earlier in the process, and in the
    // destructor so that handlers capturing a test's local variables do not outlive them.
    DebugTest() { Debug::restoreDefaults(); }
    ~DebugTest() override { Debug::restoreDefaults(); }

    // The line a trace adds to the collected log.
    static std::string traced(const std::function<void()>& trace) {
        Debug::log.clear();
        trace();
        const std::string line = Debug::log;
        // A logged line ends with a newline, which is cut off here. Nothing logged gives an empty
        // string, the same result as a line without text.
        return line.empty() ? line : line.substr(0, line.size() - 1);
    }
};

TEST_F(DebugTest, WithEverySwitchOffATraceShowsNowhere) {
    CapturedDebugOutput output;
    Debug::trace("REF", "a", 1);
    Debug::traceAll("b");
    EXPECT_THAT(output.lines(), IsEmpty());
    EXPECT_EQ(Debug::log, "");
}

// The header: the time of day with showTime, then the channel when there is one; then the values
// joined with ",", each as the platform writes it.
TEST_F(DebugTest, ALineIsItsHeaderThenTheValuesJoined) {
    Debug::enabledLog = true;
    EXPECT_EQ(traced([] { Debug::trace("REF", "a", 1, 2.5, true); }), "[REF]a,1,2.5,true");
    EXPECT_EQ(traced([] { Debug::traceAll("a", nullptr, "c"); }), "a,,c") << "none is written as nothing";
    EXPECT_EQ(traced([] { Debug::trace(""); }), "");
    Debug::showTime = true;
    // The parts carry no leading zeros: [9:5:7:30] matches and [09:05:07:030] does not. Hours run
    // to 23, minutes and seconds to 59, and the last part has one to three digits.
    const std::regex timed(R"(\[([0-9]|1[0-9]|2[0-3]):([0-9]|[1-5][0-9]):([0-9]|[1-5][0-9]):([0-9]{1,3})\])");
    const std::string withChannel = traced([] { Debug::trace("NET", "x"); });
    const std::string timeOnly = traced([] { Debug::traceAll("y"); });
    // This has to be an ASSERT: were "[NET]" absent, find() would return npos and the substr() two
    // lines down would throw.
    ASSERT_TRUE(std::regex_match(withChannel.substr(0, withChannel.find("[NET]")), timed)) << withChannel;
    EXPECT_EQ(withChannel.substr(withChannel.find("[NET]")), "[NET]x");
    EXPECT_TRUE(std::regex_match(timeOnly.substr(0, timeOnly.size() - 1), timed)) << timeOnly;
    EXPECT_EQ(timeOnly.back(), 'y');
}

TEST_F(DebugTest, TheCollectedLogAndTheTextBoxTakeEveryLine) {
    Debug::enabledLog = true;
    TestPlatform test;
    engine::Symbol textBox;
    textBox.name = "TextBox";
    test.symbols.define(textBox);
    Debug::debugTextField = test.symbols.create("TextBox");
    Debug::channels = std::vector<std::string>{"REF"};
    Debug::trace("REF", 1);
    Debug::trace("NET", 2);
    EXPECT_EQ(Debug::log, "[REF]1\n[NET]2\n");
    EXPECT_EQ(Debug::debugTextField->text, "[REF]1\n[NET]2\n") << "channels filter the debug output only";
}

TEST_F(DebugTest, TheDebugOutputTakesTheListedChannelsAndLinesWithout) {
    Debug::DEBUG = true;
    CapturedDebugOutput output;
    // Traced before any channel list is set, when every channel still passes.
    Debug::trace("NET", "all channels");
    Debug::channels = std::vector<std::string>{"REF", "AD"};
    Debug::trace("REF", "listed");
    Debug::trace("NET", "not listed");
    Debug::traceAll("no channel");
    EXPECT_THAT(output.lines(), ElementsAre("[NET]all channels", "[REF]listed", "no channel"));
}

// Shows what Debug needs of an object it writes: describeType() gives the class name and the
// fields in the order they are printed, and get() gives a value by name. An unknown name yields a
// null JSON value, which is written as nothing, hence "missing=" in the test below.
struct Pair {
    int left = 1;
    std::string right = "r";
    static TypeDescription describeType() { return {"Pair", {{"left", "int"}, {"right", "String"}}}; }
    nlohmann::json get(const std::string& name) const {
        return name == "left"    ? nlohmann::json(left)
               : name == "right" ? nlohmann::json(right)
                                 : nlohmann::json();
    }
};

TEST_F(DebugTest, AnObjectIsWrittenByItsClassNameAndItsValues) {
    const Pair pair;
    EXPECT_EQ(Debug::getObjectValues(pair), "Pair left=1 right=r");
    EXPECT_EQ(Debug::getObjectValues(pair, {"right"}), "Pair right=r");
    EXPECT_EQ(Debug::getObjectValues(pair, {"missing"}), "Pair missing=");
    Debug::enabledLog = true;
    EXPECT_EQ(traced([&pair] { Debug::traceObject("OBJ", pair, {"left"}); }), "[OBJ][Pair left=1]");
}

TEST_F(DebugTest, AnErrorThrowsItsMessageByDefault) {
    try {
        Debug::error("broken");
        FAIL() << "no throw";
    } catch (const std::runtime_error& thrown) {
        EXPECT_STREQ(thrown.what(), "broken");
    }
    // An empty message is not an error, even with the default handler that throws.
    EXPECT_NO_THROW(Debug::error(""));
}

// With a log address the collected lines are posted as the form field "log", and the log starts over.
TEST_F(DebugTest, AnErrorPostsTheCollectedLogToTheLogAddress) {
    TestPlatform test;
    std::vector<std::string> handled;
    // Replaces the default throw, so the test can go on after each error and count the messages.
    Debug::errorHandler = [&handled](const std::string& message) { handled.push_back(message); };
    Debug::enabledLog = true;
    Debug::traceAll("a b&c");
    Debug::error("without an address");
    EXPECT_TRUE(test.http.requests.empty());
    EXPECT_EQ(Debug::log, "a b&c\n");
    Debug::logUrl = "http://127.0.0.1:9/log";
    Debug::error("with one");
    EXPECT_THAT(handled, ElementsAre("without an address", "with one"));
    ASSERT_EQ(test.http.requests.size(), 1u);
    EXPECT_EQ(test.http.requests[0].url, "http://127.0.0.1:9/log");
    // The line "a b&c" and its newline are percent-encoded: the space becomes %20, the ampersand
    // %26 and the newline %0A. A bare ampersand would end the field early.
    EXPECT_EQ(test.http.requests[0].form, "log=a%20b%26c%0A");
    EXPECT_EQ(Debug::log, "");
}

TEST_F(DebugTest, ARestrictionRefusesAValueOfNoneOfTheTypes) {
    std::vector<std::string> handled;
    Debug::errorHandler = [&handled](const std::string& message) { handled.push_back(message); };
    Debug::restriction("text", {Util::Type::String});
    // Null passes whatever types are listed, so of the three calls only the last one reaches the
    // handler. Its message names the allowed types in the order given.
    Debug::restriction(nullptr, {Util::Type::Number});
    Debug::restriction("text", {Util::Type::Number, Util::Type::Boolean});
    EXPECT_THAT(handled, ElementsAre("类型必须限定为[Number,Boolean]中的一个"));
}

// In a web page the browser console takes the lines, and with DEBUG the errors, through the page's
// debug output; an installed app has no such console.
TEST_F(DebugTest, InAWebPageTheBrowserConsoleTakesTheLines) {
    TestPlatform test;
    Debug::enabledBrowserConsole = true;
    // Swallows the errors, which would otherwise throw and end the test.
    Debug::errorHandler = [](const std::string&) {};
    CapturedDebugOutput output;
    Debug::trace("AD", "installed");
    EXPECT_FALSE(Debug::isBrower());
    test.platform.inPage = true;
    EXPECT_TRUE(Debug::isBrower());
    EXPECT_TRUE(Debug::isNetWork());
    Debug::trace("AD", "in a page");
    // Reaches the handler but not the console, so "broken" is the only error in the expected
    // lines.
    Debug::error("quiet without DEBUG");
    Debug::DEBUG = true;
    Debug::error("broken");
    EXPECT_THAT(output.lines(), ElementsAre("[AD]in a page", "broken"));
}

} // namespace
