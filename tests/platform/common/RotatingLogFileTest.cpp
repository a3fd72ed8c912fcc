/*
 * Checks a log file that appends lines, sets itself aside as a ".1" file at a size limit and
 * writes to nothing but a regular file. Each test has a fresh temporary folder, with the log one
 * folder deeper, so that making this folder is exercised too. Complaints go to a string stream
 * handed to the log, where a test can demand silence or a single line. A parameterized suite puts
 * different obstacles in the log's way and expects the same conduct for each.
 */
#include "platform/common/RotatingLogFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::RotatingLogFile;

// A file that cannot be opened reads as an empty string, which the cases naming an "absent" file
// rely on.
std::string contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Searches on from one byte after each match, so overlapping matches count as well: "aa" is found
// twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

class RotatingLogFileTest : public ::testing::Test {
protected:
    RotatingLogFileTest() {
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable array and
        // not a string literal.
        char pattern[] = "/tmp/tessamor-log-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    ~RotatingLogFileTest() override {
        // With an error_code a failed removal is reported there and does not throw out of the
        // destructor, which would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path log() const { return folder_ / "data" / "game.log"; }
    std::filesystem::path previous() const { return folder_ / "data" / "game.log.1"; }

    std::filesystem::path folder_;
    std::ostringstream errors_;
};

TEST_F(RotatingLogFileTest, MakesItsFolderAndAppendsAcrossRuns) {
    {
        // The inner scope closes this log before the next one opens the same path, as two runs one
        // after the other would.
        RotatingLogFile file(log(), errors_);
        EXPECT_TRUE(file.writable());
        file.write("first run");
    }
    RotatingLogFile file(log(), errors_);
    file.write("second run");
    EXPECT_EQ(contents(log()), "first run\nsecond run\n");
    // Masked with all permission bits, the comparison is for exactly 0600: one bit for the group
    // or for others would fail it.
    EXPECT_EQ(std::filesystem::status(log()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "the log is the player's own";
    EXPECT_EQ(errors_.str(), "");
}

// Lines of 10 bytes with their newline, under a limit of 100: ten fit in one file.
TEST_F(RotatingLogFileTest, PastItsLimitKeepsOnePreviousFileAndBeginsANewOne) {
    RotatingLogFile file(log(), errors_, 100);
    // Entries 100 to 109 fill the first file to exactly 100 bytes, 110 to 119 the second, and 120
    // to 124 begin the third. The second change of files overwrites the first ten entries. A file
    // may reach its limit, just not pass it.
    for (int i = 0; i < 25; ++i) {
        file.write("entry " + std::to_string(100 + i));
    }
    const std::string current = contents(log()), earlier = contents(previous());
    EXPECT_EQ(count(earlier, "\n"), 10u) << earlier;
    EXPECT_EQ(earlier.substr(0, 10), "entry 110\n") << "the file before it was replaced";
    EXPECT_EQ(current, "entry 120\nentry 121\nentry 122\nentry 123\nentry 124\n");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "data" / "game.log.2"));
    EXPECT_EQ(errors_.str(), "");
}

TEST_F(RotatingLogFileTest, ALogAlreadyFullFromAnEarlierRunIsSetAsideFirst) {
    {
        RotatingLogFile file(log(), errors_, 1000);
        // 97 letters and a newline make 98 bytes. The next log has a limit of 100, and "new" with
        // its newline needs 4, so the old file must be moved away before the first line is
        // written.
        file.write(std::string(97, 'a'));
    }
    RotatingLogFile file(log(), errors_, 100);
    file.write("new");
    EXPECT_EQ(contents(log()), "new\n");
    EXPECT_EQ(contents(previous()), std::string(97, 'a') + "\n");
}

// Cut at a tenth of the limit: 30 bytes, not inside the two-byte "é".
TEST_F(RotatingLogFileTest, CutsAnOverlongLineBetweenCharacters) {
    RotatingLogFile file(log(), errors_, 300);
    // 29 x's and one byte of the next character would make 30, so the cut falls back to 29. The
    // length reported is that of the whole line: 29 + 2 + 100 = 131.
    const std::string line = std::string(29, 'x') + "\xc3\xa9" + std::string(100, 'y');
    file.write(line);
    file.write("short");
    EXPECT_EQ(contents(log()), std::string(29, 'x') + "... (131 bytes)\nshort\n");
}

// Opened for reading, a FIFO would take the lines (and block when full): only a regular file is kept.
TEST_F(RotatingLogFileTest, AFifoWithAReaderIsNotWritten) {
    std::filesystem::create_directories(log().parent_path());
    ASSERT_EQ(mkfifo(log().c_str(), 0600), 0);
    // The reader is opened first because a non-blocking open for writing fails on a FIFO that
    // nobody reads. With a reader there such an open can succeed, so the refusal has to come from
    // the type of the file.
    const int reader = open(log().c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    RotatingLogFile file(log(), errors_);
    file.write("line");
    char buffer[8];
    // Being non-blocking, read returns at once: 0 when no writer holds the FIFO, -1 when one does
    // but has sent nothing.
    EXPECT_LE(read(reader, buffer, sizeof buffer), 0) << "nothing reached the reader";
    close(reader);
    EXPECT_FALSE(file.writable());
    EXPECT_NE(errors_.str().find("not a regular file"), std::string::npos) << errors_.str();
}

// One obstacle: the name its test gets, the step that sets it up, and a piece of the message the
// log must give.
struct UnwritableCase {
    const char* name;
    // Puts something in the log's way; returns a file whose contents must stay as they are.
    std::function<std::filesystem::path(const std::filesystem::path& folder,
                                        const std::filesystem::path& log)>
        block;
    const char* said;
};

// WithParamInterface adds the parameter to a fixture that already derives from Test, so the folder
// and the error stream are shared with the tests above.
class UnwritableLogTest : public RotatingLogFileTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableLogTest, SaysSoOnceAndTakesNoLines) {
    // The obstacle has to be in place before the log is constructed.
    const std::filesystem::path untouched = GetParam().block(folder_, log());
    const std::string before = contents(untouched);
    RotatingLogFile file(log(), errors_);
    file.write("one");
    file.write("two");
    EXPECT_FALSE(file.writable());
    EXPECT_EQ(contents(untouched), before);
    // Two lines are written, yet one complaint is expected in all, and it must name the log's
    // path.
    EXPECT_EQ(count(errors_.str(), "\n"), 1u) << errors_.str();
    EXPECT_NE(errors_.str().find(GetParam().said), std::string::npos) << errors_.str();
    EXPECT_NE(errors_.str().find(log().string()), std::string::npos) << errors_.str();
}

// The function at the end names each test after its obstacle, as in "Fifo". GoogleTest takes
// letters, digits and underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(
    InTheWay, UnwritableLogTest,
    ::testing::Values(UnwritableCase{"SymbolicLink",
                                     [](const std::filesystem::path& folder,
                                        const std::filesystem::path& log) {
                                         std::filesystem::create_directories(log.parent_path());
                                         std::ofstream(folder / "elsewhere") << "keep\n";
                                         // The link leads to a file that could be written, so an
                                         // open that followed it would succeed and add to "keep".
                                         std::filesystem::create_symlink(folder / "elsewhere", log);
                                         return folder / "elsewhere";
                                     },
                                     "cannot open"},
                      UnwritableCase{"Fifo",
                                     [](const std::filesystem::path&, const std::filesystem::path& log) {
                                         std::filesystem::create_directories(log.parent_path());
                                         mkfifo(log.c_str(), 0600);
                                         // Nothing exists at this path, so it reads as empty
                                         // before and after; the case rests on the message and on
                                         // writable().
                                         return log.parent_path() / "absent";
                                     },
                                     "cannot open"},
                      UnwritableCase{"Folder",
                                     [](const std::filesystem::path&, const std::filesystem::path& log) {
                                         std::filesystem::create_directories(log);
                                         return log.parent_path() / "absent";
                                     },
                                     "cannot open"},
                      UnwritableCase{"FolderIsAFile",
                                     [](const std::filesystem::path&, const std::filesystem::path& log) {
                                         // A plain file sits where the log's folder belongs. The
                                         // folder cannot be made, and the file must keep its text.
                                         std::ofstream(log.parent_path()) << "data\n";
                                         return log.parent_path();
                                     },
                                     "cannot create the folder"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
