/*
 * Checks the program's command line: the values its options take, the help that describes them,
 * and the data folder used by default. RunOptions::parse returns the options and reports trouble
 * through the error string it is given, so the tests read an empty error as success. Tables of
 * arguments mark the edges of what is accepted. The default folder depends on environment
 * variables, which a scoped helper sets for a test and then puts back.
 */
#include "platform/common/RunOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::RunOptions;

// For a row that is not valid the two optionals go unread, since a refused command line is judged
// by its error alone.
struct DesktopOptionCase {
    std::vector<std::string> args;
    std::optional<std::pair<int, int>> windowSize;
    std::optional<double> quitAfterMs;
    bool valid;
};

class DesktopOptionsTest : public ::testing::TestWithParam<DesktopOptionCase> {};

TEST_P(DesktopOptionsTest, ParsesWindowSizeAndQuitAfter) {
    std::string error;
    const RunOptions options = RunOptions::parse(GetParam().args, error);
    EXPECT_EQ(error.empty(), GetParam().valid) << error;
    if (GetParam().valid) {
        EXPECT_EQ(options.windowSize, GetParam().windowSize);
        // Compared as optionals, so "--quit-after 0" must give a present 0.0, which differs from
        // the empty value of a run without the option.
        EXPECT_EQ(options.quitAfterMs, GetParam().quitAfterMs);
    }
}

// Both halves of a size are needed and nothing may follow them, so "1280x" and "600x480x2" are
// refused. 1x1 passes while a width of 0 does not. An option that ends the line without its value
// is refused too.
INSTANTIATE_TEST_SUITE_P(
    Args, DesktopOptionsTest,
    ::testing::Values(
        DesktopOptionCase{{}, std::nullopt, std::nullopt, true},
        DesktopOptionCase{{"--window-size", "1280x1024"}, std::pair{1280, 1024}, std::nullopt, true},
        DesktopOptionCase{{"--window-size", "1x1", "--quit-after", "10000"}, std::pair{1, 1}, 10000.0, true},
        DesktopOptionCase{{"--quit-after", "0"}, std::nullopt, 0.0, true},
        DesktopOptionCase{{"--window-size", "1280"}, std::nullopt, std::nullopt, false},
        DesktopOptionCase{{"--window-size", "1280x"}, std::nullopt, std::nullopt, false},
        DesktopOptionCase{{"--window-size", "x1024"}, std::nullopt, std::nullopt, false},
        DesktopOptionCase{{"--window-size", "0x480"}, std::nullopt, std::nullopt, false},
        DesktopOptionCase{{"--window-size", "600x480x2"}, std::nullopt, std::nullopt, false},
        DesktopOptionCase{{"--window-size", "99999x480"}, std::nullopt, std::nullopt, false},
        DesktopOptionCase{{"--window-size"}, std::nullopt, std::nullopt, false},
        DesktopOptionCase{{"--quit-after", "-5"}, std::nullopt, std::nullopt, false},
        DesktopOptionCase{{"--quit-after", "5s"}, std::nullopt, std::nullopt, false}));

TEST(RunOptionsTest, VerboseIsOffUnlessAsked) {
    std::string error;
    EXPECT_FALSE(RunOptions::parse({}, error).verbose);
    EXPECT_TRUE(RunOptions::parse({"--window-size", "800x640", "--verbose"}, error).verbose);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_NE(std::string(RunOptions::usage()).find("--verbose"), std::string::npos);
}

// Each option the parser takes has a line of the help that starts with it and says what it does.
TEST(Usage, DescribesEveryOptionOnALineOfItsOwn) {
    // Each row pairs a command line that must parse with the form its option takes in the help.
    // The rows are written by hand, so a new option is checked here once it gets a row.
    const struct {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"--window-size", "800x640"}, "--window-size WxH"},
        {{"--quit-after", "100"}, "--quit-after MS"},
        {{"--verbose"}, "--verbose"},
        {{"--debug"}, "--debug"},
        {{"--data-dir", "/tmp/d"}, "--data-dir DIR"},
        {{"--lang", "ru"}, "--lang CODE"},
        {{"--device", "ipad"}, "--device NAME"},
        {{"--seed", "7"}, "--seed N"},
        {{"--settings", "s.json"}, "--settings FILE"},
        {{"--manifest-url", "http://h/"}, "--manifest-url URL"},
        {{"--http-timeout", "1500"}, "--http-timeout MS"},
        {{"--headless"}, "--headless"},
        {{"--headless", "--script", "f"}, "--script FILE"},
        {{"--help"}, "-h, --help"},
        {{"--version"}, "--version"},
    };
    std::istringstream usage(RunOptions::usage());
    std::vector<std::string> lines;
    for (std::string line; std::getline(usage, line);) {
        lines.push_back(line);
    }
    for (const auto& c : cases) {
        std::string error;
        RunOptions::parse(c.args, error);
        EXPECT_EQ(error, "") << c.line;
        // Two spaces are the indent of the help. The space at the end stops a longer name from
        // matching: "  --debug " is not the start of "  --debugger".
        const std::string start = "  " + c.line + " ";
        const auto described = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            // The option alone is not enough: something other than a space must come after it. For
            // --debug that search begins at offset 10, which is 2 + 7 + 1.
            return line.starts_with(start) && line.find_first_not_of(' ', start.size()) != std::string::npos;
        });
        EXPECT_NE(described, lines.end()) << c.line << " has no line of its own in:\n" << RunOptions::usage();
    }
}

TEST(RunOptionsTest, HttpTimeoutIsAWholePositiveNumberOfMillisecondsUpToAnHour) {
    // An empty timeout marks a value to be refused. Both ends of the range belong to it: 1 and
    // 3600000 (60 * 60 * 1000) pass, 0 and 3600001 do not.
    const struct {
        const char* value;
        std::optional<std::chrono::milliseconds> timeout;
    } cases[] = {
        {"1500", std::chrono::milliseconds(1500)},
        {"1", std::chrono::milliseconds(1)},
        {"3600000", std::chrono::milliseconds(3'600'000)},
        {"0", std::nullopt},
        {"-1", std::nullopt},
        {"3600001", std::nullopt},
        {"2s", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        std::string error;
        const RunOptions options = RunOptions::parse({"--http-timeout", c.value}, error);
        EXPECT_EQ(error.empty(), c.timeout.has_value()) << error;
        // Checked for refused values as well: the option must stay empty and not keep a number
        // read halfway, such as the 2 of "2s".
        EXPECT_EQ(options.httpTimeout, c.timeout);
    }
    std::string error;
    EXPECT_EQ(RunOptions::parse({}, error).httpTimeout, std::nullopt) << "the client's own limit";
}

TEST(RunOptionsTest, VersionIsAskedForByItsOption) {
    std::string error;
    EXPECT_FALSE(RunOptions::parse({"--headless"}, error).version);
    EXPECT_TRUE(RunOptions::parse({"--version"}, error).version);
    EXPECT_TRUE(error.empty()) << error;
    // MatchesRegex has to match the whole text, so a version with a suffix, such as "1.2.3-rc",
    // would fail.
    EXPECT_THAT(RunOptions::programVersion(), ::testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"))
        << "the build's project version";
}

TEST(RunOptionsTest, DebugIsForMaintainersWhoAskForIt) {
    std::string error;
    EXPECT_FALSE(RunOptions::parse({"--headless"}, error).debug);
    EXPECT_TRUE(RunOptions::parse({"--headless", "--debug"}, error).debug);
    EXPECT_TRUE(error.empty()) << error;
    // The word after --debug is read as an option of its own, so the complaint names "on" and not
    // --debug.
    RunOptions::parse({"--debug", "on"}, error);
    EXPECT_EQ(error, "unknown option on") << "it takes no value";
}

} // namespace

namespace {

// Sets an environment variable for one scope; an absent value unsets it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string before the variable changes, because the storage getenv points
            // to may be altered by setenv or unsetenv.
            old_ = old;
        }
        // Null and "" differ: null removes the variable, "" leaves it set but empty. The 1 lets
        // setenv replace an existing value.
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    // Puts back the earlier value, or removes the variable if there was none before.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    // A copy would restore the same variable a second time, at the end of another scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Just the pointer is kept, so the name has to outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultDataDir, FollowsTheXdgDataHomeWhenItIsAbsolute) {
    // Four settings lead to two answers: an absolute path is used with "tessamor" added, while
    // unset, empty and relative ones fall back to .local/share under HOME.
    const struct {
        const char* xdg;
        std::filesystem::path expected;
    } cases[] = {
        {"/srv/data", "/srv/data/tessamor"},
        {nullptr, "/home/player/.local/share/tessamor"},
        {"", "/home/player/.local/share/tessamor"},
        {"relative/data", "/home/player/.local/share/tessamor"},
    };
    // Fixed for the whole test, so the fallback does not depend on who runs it.
    ScopedEnv home("HOME", "/home/player");
    for (const auto& c : cases) {
        // Made anew for each row, and undone at the row's end, so no row sees the value of the one
        // before.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(RunOptions::defaultDataDir(), c.expected) << (c.xdg != nullptr ? c.xdg : "(unset)");
    }
}

} // namespace
