/*
 * Tests a log that takes over the debug output for as long as it lives, writing lines to a file in
 * the data folder and some of them to a terminal stream. A string stream stands in for the
 * terminal. The log is created in an inner block, so its destructor has run before the results are
 * read. The file's lines carry a time stamp, the terminal's do not.
 */
#include "platform/sdl/DesktopDebugLog.h"

#include "utils/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::DesktopDebugLog;

class DesktopDebugLogTest : public ::testing::Test {
protected:
    DesktopDebugLogTest() {
        char pattern[] = "/tmp/tessamor-debuglog-XXXXXX";
        // mkdtemp fills in the name within the array and creates the folder.
        folder_ = mkdtemp(pattern);
    }
    ~DesktopDebugLogTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::vector<std::string> logLines() const {
        // A file that doesn't exist gives an empty list, the same as an empty file.
        std::ifstream file(folder_ / DesktopDebugLog::FILE_NAME);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::filesystem::path folder_;
};

// The line, after its local time to the second.
bool stamped(const std::string& line, const std::string& text) {
    // Matches a prefix of 20 characters: ten for the date, a space, eight for the time and a
    // space.
    static const std::regex time("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ");
    std::smatch match;
    // match_continuous ties the match to the line's start, and what follows the stamp must equal
    // the text exactly.
    return std::regex_search(line, match, time, std::regex_constants::match_continuous) &&
           line.substr(static_cast<std::size_t>(match.length())) == text;
}

struct RouteCase {
    bool verbose;
    std::string terminal; // what the terminal shows of one trace and one error line
};

class DesktopDebugLogRouteTest : public DesktopDebugLogTest,
                                 public ::testing::WithParamInterface<RouteCase> {};

TEST_P(DesktopDebugLogRouteTest, LogsEveryLineAndShowsErrorsAndTracesOnlyWhenVerbose) {
    std::ostringstream terminal;
    {
        // The log must be gone before the file is read below, so that its lines are written out.
        DesktopDebugLog log(folder_, GetParam().verbose, terminal);
        Log::traced("onActivate");
        Log::error("StoreUtil", "flush failed");
    }
    EXPECT_EQ(terminal.str(), GetParam().terminal);
    const std::vector<std::string> lines = logLines();
    // Both rows expect two lines in the file: verbosity changes only the terminal.
    ASSERT_EQ(lines.size(), 2u);
    // The space at the end belongs to the format, which puts one after each part.
    EXPECT_TRUE(stamped(lines[0], "Traced Log:\tonActivate ")) << lines[0];
    EXPECT_TRUE(stamped(lines[1], "Error Log:\tStoreUtil flush failed ")) << lines[1];
}

INSTANTIATE_TEST_SUITE_P(
    Verbosity, DesktopDebugLogRouteTest,
    ::testing::Values(RouteCase{false, "Error Log:\tStoreUtil flush failed \n"},
                      RouteCase{true, "Traced Log:\tonActivate \nError Log:\tStoreUtil flush failed \n"}),
    [](const auto& info) { return std::string(info.param.verbose ? "Verbose" : "Quiet"); });

TEST_F(DesktopDebugLogTest, GivesTheOutputBackWhenItEnds) {
    std::ostringstream terminal;
    std::vector<std::string> captured;
    // redirect returns the sink that was in place, kept here to be put back.
    const engine::DebugOutput::Sink previous =
        engine::DebugOutput::redirect([&captured](const std::string& line) { captured.push_back(line); });
    { DesktopDebugLog log(folder_, false, terminal); }
    // Written after the log has ended, so it must reach the capturing sink that the log replaced,
    // and not the file.
    Log::traced("after");
    // Put back before the captured list goes out of scope, as the lambda holds a reference to it.
    engine::DebugOutput::redirect(previous);
    EXPECT_EQ(captured, std::vector<std::string>{"Traced Log:\tafter "});
    EXPECT_TRUE(logLines().empty());
}

// The game plays on when its data folder cannot hold the log: errors still reach the terminal.
TEST_F(DesktopDebugLogTest, WithoutALogFileErrorsStillReachTheTerminal) {
    // A plain file occupies the folder's name, so the log can't be created below it, whatever the
    // user's rights.
    std::ofstream(folder_ / "data") << "a file where the folder should be\n";
    std::ostringstream terminal;
    {
        DesktopDebugLog log(folder_ / "data", false, terminal);
        Log::traced("onActivate");
        Log::error("StoreUtil", "flush failed");
    }
    const std::string shown = terminal.str();
    // The notice about the missing log goes to the terminal even in a quiet run.
    EXPECT_NE(shown.find("the log is not kept"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Error Log:\tStoreUtil flush failed \n"), std::string::npos) << shown;
    // Losing the file doesn't make the log verbose: the trace line stays hidden.
    EXPECT_EQ(shown.find("onActivate"), std::string::npos) << shown;
}

} // namespace
