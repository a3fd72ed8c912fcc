/*
 * Crashes child processes on purpose and checks what they leave behind: the text on standard
 * error, the way the process ended and the report in a temporary folder. Each crashing test sets
 * the signal's earlier action, then builds a CrashReporter, then crashes, and the parent reads the
 * report once the child is gone. The remaining tests run in the test process itself and cover
 * putting signal actions back and moving a finished report to its lasting name at the next start.
 */
#include "platform/posix/CrashReporter.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using platform::CrashReporter;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

// The handler that was there before the reporter: says so and ends the process its own way. It runs
// on the reporter's stack, as a sanitizer's does, so it can follow a stack overflow.
constexpr int PREVIOUS_EXIT = 42;
void previousHandler(int) {
    constexpr char line[] = "previous handler\n";
    (void)!::write(STDERR_FILENO, line, sizeof line - 1);
    _exit(PREVIOUS_EXIT);
}

// Call it before the reporter is built; installed afterwards it would replace the reporter's
// handler instead of being the one it goes on to.
void installPrevious(int number) {
    struct sigaction action {};
    action.sa_handler = previousHandler;
    // After a stack overflow the normal stack has no room left for another handler's frame, so
    // this one must run on the alternate stack.
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(number, &action, nullptr);
}

// A page that may not be touched: a real fault at a known address, which the sanitizers let through.
volatile char* forbiddenPage() {
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return static_cast<volatile char*>(page);
}

// Deep enough to run off the end of the stack; the test that never ends it is the point.
std::uint64_t recurse(std::uint64_t depth) {
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    if (depth == UINT64_MAX) {
        return 0;
    }
    // Adding to the result after the call returns keeps this from being a tail call, which could
    // be turned into a loop that never uses up the stack.
    return recurse(depth + 1) + static_cast<std::uint64_t>(frame[0]);
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The death tests fork without exec, so the child writes into the parent's folder.
class CrashReporterTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }

    std::filesystem::path newReport() const { return data.path() / CrashReporter::NEW_REPORT; }

    TempFolder data;
};

// The crash is a plain function pointer, so its lambda can capture nothing. The cause is a regular
// expression, which is why its brackets are escaped.
struct CrashCase {
    const char* name;
    int signal;
    void (*crash)();
    const char* cause; // the first line after "Tessamor 9.9.9 crashed: "
};

void PrintTo(const CrashCase& c, std::ostream* out) {
    *out << c.name;
}

class FatalSignals : public CrashReporterTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(FatalSignals, LeaveAReportThenGoOnToThePreviousHandler) {
    const CrashCase& c = GetParam();
    // The block runs in the forked child, so the handlers and the noted game state set there never
    // reach the parent; only the exit status, standard error and files do.
    EXPECT_EXIT(
        {
            installPrevious(c.signal);
            CrashReporter reporter(data.path(), "9.9.9");
            CrashReporter::noteGame(130, 7);
            c.crash();
        },
        ::testing::ExitedWithCode(PREVIOUS_EXIT),
        "tessamor: crashed \\(" + std::string(c.name) +
            "\\); the report is in .*crash-new.txt\nprevious handler");
    const auto lines = linesOf(readAll(newReport()));
    // Five fixed lines and at least one stack frame make six; stopping here keeps the indexing and
    // begin() + 5 below within the vector.
    ASSERT_GE(lines.size(), 6U) << readAll(newReport());
    EXPECT_THAT(lines[0], MatchesRegex("Tessamor 9\\.9\\.9 crashed: " + std::string(c.cause)));
    EXPECT_THAT(lines[1], MatchesRegex("time: [0-9]+ \\(seconds since 1970\\)"));
    EXPECT_EQ(lines[2], "game state: 130");
    EXPECT_EQ(lines[3], "level: 7");
    EXPECT_EQ(lines[4], "backtrace:");
    EXPECT_THAT(std::vector(lines.begin() + 5, lines.end()), Contains(HasSubstr("tessamor_tests")))
        << "the backtrace reaches the program's own code";
}

// The two SIGSEGV cases differ in how they fault: one writes to the forbidden page, the other runs
// out of stack. Real faults must report an address, while raise and abort must be told apart as
// the game's own doing. As two cases share a name, the index goes in front, giving 0_SIGSEGV and
// 1_SIGSEGV.
INSTANTIATE_TEST_SUITE_P(
    Signals, FatalSignals,
    ::testing::Values(CrashCase{"SIGSEGV", SIGSEGV, [] { *forbiddenPage() = 1; },
                                "SIGSEGV \\(invalid memory access at 0x[0-9a-f]+\\)"},
                      CrashCase{"SIGSEGV", SIGSEGV, [] { recurse(0); },
                                "SIGSEGV \\(invalid memory access at 0x[0-9a-f]+\\)"},
                      CrashCase{"SIGABRT", SIGABRT, [] { std::abort(); },
                                "SIGABRT \\(aborted, raised by the game itself\\)"},
                      CrashCase{"SIGFPE", SIGFPE, [] { std::raise(SIGFPE); },
                                "SIGFPE \\(arithmetic fault, raised by the game itself\\)"},
                      CrashCase{"SIGILL", SIGILL, [] { std::raise(SIGILL); },
                                "SIGILL \\(illegal instruction, raised by the game itself\\)"},
                      CrashCase{"SIGBUS", SIGBUS, [] { std::raise(SIGBUS); },
                                "SIGBUS \\(bus error, raised by the game itself\\)"}),
    [](const auto& info) { return std::to_string(info.index) + "_" + info.param.name; });

// Without a call to noteGame one line stands where the state and level lines would be, directly
// before the backtrace.
TEST_F(CrashReporterTest, AReportBeforeTheFirstTickSaysTheGameHadNotStarted) {
    EXPECT_EXIT(
        {
            installPrevious(SIGABRT);
            CrashReporter reporter(data.path(), "9.9.9");
            std::abort();
        },
        ::testing::ExitedWithCode(PREVIOUS_EXIT), "previous handler");
    EXPECT_THAT(readAll(newReport()), HasSubstr("\ngame: not started\nbacktrace:\n"));
}

// The default action is set in the child so that no handler of the test run itself, such as a
// sanitizer's, is the one the reporter goes on to.
TEST_F(CrashReporterTest, WithoutAPreviousHandlerTheSignalEndsTheProcess) {
    EXPECT_EXIT(
        {
            signal(SIGABRT, SIG_DFL);
            CrashReporter reporter(data.path(), "9.9.9");
            std::abort();
        },
        ::testing::KilledBySignal(SIGABRT), "the report is in");
    EXPECT_THAT(readAll(newReport()), StartsWith("Tessamor 9.9.9 crashed: SIGABRT"));
}

// A link planted where the report goes is not followed: the file it names keeps its text.
TEST_F(CrashReporterTest, ALinkInThePlaceOfTheReportIsNotFollowed) {
    const auto target = data.path() / "elsewhere.txt";
    std::ofstream(target) << "keep";
    std::filesystem::create_symlink(target, newReport());
    // A report that cannot be written must not hold up the rest: the previous handler still ends
    // the process with 42.
    EXPECT_EXIT(
        {
            installPrevious(SIGABRT);
            CrashReporter reporter(data.path(), "9.9.9");
            std::abort();
        },
        ::testing::ExitedWithCode(PREVIOUS_EXIT),
        "tessamor: crashed \\(SIGABRT\\); no report could be written\n");
    EXPECT_EQ(readAll(target), "keep");
}

TEST_F(CrashReporterTest, EndingPutsBackTheHandlersFromBefore) {
    struct sigaction before {};
    sigaction(SIGSEGV, nullptr, &before);
    {
        CrashReporter reporter(data.path(), "9.9.9");
        struct sigaction during {};
        sigaction(SIGSEGV, nullptr, &during);
        EXPECT_NE(during.sa_sigaction, before.sa_sigaction);
        // Signal actions belong to the whole process, so a second reporter is turned away while
        // the first one lives.
        EXPECT_THROW(CrashReporter(data.path(), "9.9.9"), std::logic_error);
    }
    struct sigaction after {};
    sigaction(SIGSEGV, nullptr, &after);
    EXPECT_EQ(after.sa_sigaction, before.sa_sigaction);
}

TEST_F(CrashReporterTest, TheNextStartMovesANewReportWhereItSaysItIs) {
    EXPECT_EQ(CrashReporter::takeNewReport(data.path()), std::nullopt);
    std::ofstream(data.path() / CrashReporter::REPORT) << "an older crash";
    std::ofstream(newReport()) << "this crash";
    const auto told = CrashReporter::takeNewReport(data.path());
    EXPECT_EQ(told, data.path() / CrashReporter::REPORT);
    EXPECT_EQ(readAll(data.path() / CrashReporter::REPORT), "this crash");
    EXPECT_FALSE(std::filesystem::exists(newReport()));
    EXPECT_EQ(CrashReporter::takeNewReport(data.path()), std::nullopt) << "told once";
}

TEST_F(CrashReporterTest, OnlyARegularFileIsTakenForANewReport) {
    std::filesystem::create_directory(newReport());
    EXPECT_EQ(CrashReporter::takeNewReport(data.path()), std::nullopt);
    std::filesystem::remove(newReport());
    std::ofstream(data.path() / "other.txt") << "not a report";
    // The link leads to a regular file, so a check that followed it would pass; the link itself
    // has to be looked at.
    std::filesystem::create_symlink(data.path() / "other.txt", newReport());
    EXPECT_EQ(CrashReporter::takeNewReport(data.path()), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(data.path() / CrashReporter::REPORT));
}

} // namespace
