/*
 * Crashes the real game with a signal and follows the report through the next two starts. The
 * first run writes crash-new.txt, the second announces it and leaves it as crash.txt, and the
 * third says nothing. All runs of a test share one data folder, which is how a later start learns
 * of the crash, while each has its own file for error output.
 */
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace {

using namespace std::chrono_literals;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

// The window on SDL's dummy drivers, in a data folder of the test's own.
class DesktopCrash : public ::testing::Test {
protected:
    std::unique_ptr<ChildProcess> startWindow(const std::vector<std::string>& extra,
                                              const std::string& errors) {
        // The manifest address is on the local machine, so no run depends on an outside server.
        std::vector<std::string> argv = {TESSAMOR_BINARY, "--data-dir", data().string(), "--manifest-url",
                                         "http://127.0.0.1:9/"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return std::make_unique<ChildProcess>(ChildProcess::Launch{
            argv,
            {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "TESSAMOR_REPORT_FIRST_FRAME=1"},
            folder.path() / errors,
            std::nullopt});
    }

    // A short run that ends by itself; its error output.
    std::string startBriefly(const std::string& errors) {
        // The run quits by itself after its 300 ms limit, and wait() then expects a clean exit
        // code.
        auto game = startWindow({"--quit-after", "300"}, errors);
        EXPECT_EQ(game->wait(), 0) << game->errorOutput();
        return game->errorOutput();
    }

    std::filesystem::path data() const { return folder.path() / "data"; }

    static std::string readAll(const std::filesystem::path& file) {
        // A missing file reads as empty text.
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempFolder folder;
};

TEST_F(DesktopCrash, ACrashLeavesAReportAndTheNextStartSaysWhereItIs) {
    auto game = startWindow({}, "crashed.err");
    // The signal is held back until a frame has been drawn, so it strikes a running game and not
    // its start-up.
    ASSERT_TRUE(game->waitForErrorOutput("first frame after", 60s)) << game->errorOutput();
    game->send(SIGSEGV);
    // The handler may write its report but must not turn the crash into a successful exit.
    EXPECT_NE(game->wait(), 0);
    const auto left = data() / "crash-new.txt";
    EXPECT_THAT(game->errorOutput(),
                HasSubstr("tessamor: crashed (SIGSEGV); the report is in " + left.string()));
    const std::string report = readAll(left);
    // The signal comes from the test through send(), not from a bad access, so the report names a
    // sending process.
    EXPECT_THAT(report, ContainsRegex("^Tessamor [0-9.]+ crashed: SIGSEGV \\(invalid memory access, sent by "
                                      "process [0-9]+\\)\n"));
    EXPECT_THAT(report, ContainsRegex("\ngame state: [0-9]+\nlevel: [0-9]+\nbacktrace:\n"));
    EXPECT_THAT(report, HasSubstr("(main+")) << "the binary's own functions are named";

    const auto told = data() / "crash.txt";
    EXPECT_THAT(startBriefly("next.err"),
                HasSubstr("tessamor: the last run crashed; its report is " + told.string()));
    // The report moves unchanged: the new name holds the same text and the old name is gone.
    EXPECT_EQ(readAll(told), report);
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_THAT(readAll(data() / "tessamor.log"), HasSubstr("the last run crashed"));
    EXPECT_THAT(startBriefly("after.err"), Not(HasSubstr("crashed"))) << "told once";
}

TEST_F(DesktopCrash, ARunThatEndsWellLeavesNoReport) {
    // The exit code is checked inside the helper; what matters here is that neither file name
    // appears.
    startBriefly("well.err");
    EXPECT_FALSE(std::filesystem::exists(data() / "crash-new.txt"));
    EXPECT_FALSE(std::filesystem::exists(data() / "crash.txt"));
}

} // namespace
