#include "platform/posix/FileStoreBackend.h"
#include "engine/DebugOutput.h"
#include "engine/LocalStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <set>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::DebugOutput;
using engine::LocalStore;
using engine::LocalStores;
using nlohmann::json;

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file and folder under root, relative to it.
std::set<std::string> entriesUnder(const fs::path& root) {
    std::set<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        entries.insert(fs::relative(entry.path(), root).string());
    }
    return entries;
}

class FileStoreBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string id = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(id.begin(), id.end(), '/', '-');
        root = fs::temp_directory_path() / ("tessamor-" + id + "-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        folder = root / "stores";
        previousSink = DebugOutput::redirect([this](const std::string& line) { logs.push_back(line); });
    }

    void TearDown() override {
        DebugOutput::redirect(previousSink);
        fs::remove_all(root);
    }

    bool logged(const std::string& part) const {
        return std::any_of(logs.begin(), logs.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    fs::path root;
    fs::path folder;
    std::vector<std::string> logs;
    DebugOutput::Sink previousSink;
};

TEST_F(FileStoreBackendTest, SavedStoreLoadsBack) {
    FileStoreBackend backend(folder);
    const json data = {{"level", 3}, {"name", "Tess"}, {"found", {1, 2, 3}}};
    ASSERT_TRUE(backend.save("progress", data));
    EXPECT_EQ(backend.load("progress"), data);
}

TEST_F(FileStoreBackendTest, LaterSaveReplacesTheEarlierOne) {
    FileStoreBackend backend(folder);
    ASSERT_TRUE(backend.save("progress", {{"level", 1}}));
    ASSERT_TRUE(backend.save("progress", {{"level", 2}}));
    EXPECT_EQ(backend.load("progress"), (json{{"level", 2}}));
}

TEST_F(FileStoreBackendTest, StoreThatWasNeverSavedIsAbsent) {
    FileStoreBackend backend(folder);
    EXPECT_FALSE(backend.load("progress").has_value());
    EXPECT_TRUE(logs.empty());
}

TEST_F(FileStoreBackendTest, SaveCreatesMissingFolders) {
    const fs::path nested = root / "data" / "stores";
    FileStoreBackend backend(nested);
    ASSERT_TRUE(backend.save("progress", {{"level", 1}}));
    EXPECT_TRUE(fs::is_regular_file(nested / "progress.json"));
}

TEST_F(FileStoreBackendTest, SaveLeavesOnlyTheStoreFile) {
    FileStoreBackend backend(folder);
    ASSERT_TRUE(backend.save("progress", {{"level", 1}}));
    ASSERT_TRUE(backend.save("progress", {{"level", 2}}));
    EXPECT_EQ(entriesUnder(folder), (std::set<std::string>{"progress.json"}));
}

TEST_F(FileStoreBackendTest, FlushedStoreIsReadByAnotherBackendOnTheSameFolder) {
    FileStoreBackend writerBackend(folder);
    LocalStores writer(writerBackend);
    writer.open("progress").set("level", 7);
    ASSERT_TRUE(writer.open("progress").flush());

    FileStoreBackend readerBackend(folder);
    LocalStores reader(readerBackend);
    EXPECT_EQ(reader.open("progress").get("level"), 7);
}

TEST_F(FileStoreBackendTest, PlainFileNamesAreAccepted) {
    FileStoreBackend backend(folder);
    for (const std::string name : {"settings", "save-1", "a.b_c", "UPPER9", "x.."}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(backend.save(name, {{"name", name}}));
        EXPECT_TRUE(fs::is_regular_file(folder / (name + ".json")));
        EXPECT_EQ(backend.load(name), (json{{"name", name}}));
    }
}

TEST_F(FileStoreBackendTest, NamesThatCouldLeaveTheFolderAreRefused) {
    fs::create_directories(folder);
    const std::string planted = R"({"secret": 1})";
    writeFile(root / "escape.json", planted);
    const std::vector<std::string> names = {"",
                                            ".hidden",
                                            "..",
                                            "../escape",
                                            "sub/dir",
                                            "with space",
                                            "back\\slash",
                                            "\xc3\xbc",
                                            (root / "absolute").string(),
                                            std::string("evil\0x", 6)};
    FileStoreBackend backend(folder);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        logs.clear();
        EXPECT_FALSE(backend.load(name).has_value());
        EXPECT_FALSE(backend.save(name, {{"written", true}}));
        EXPECT_TRUE(logged("refused"));
    }
    EXPECT_EQ(entriesUnder(root), (std::set<std::string>{"escape.json", "stores"}));
    EXPECT_EQ(readFile(root / "escape.json"), planted);
}

TEST_F(FileStoreBackendTest, StoreOtherThanAnObjectIsRefused) {
    FileStoreBackend backend(folder);
    EXPECT_FALSE(backend.save("progress", json::array({1, 2})));
    EXPECT_FALSE(fs::exists(folder / "progress.json"));
}

TEST_F(FileStoreBackendTest, SaveIntoAFolderThatCannotExistFails) {
    const fs::path blocker = root / "blocker";
    writeFile(blocker, "not a folder");
    FileStoreBackend backend(blocker / "stores");
    EXPECT_FALSE(backend.save("progress", {{"level", 1}}));
    EXPECT_FALSE(backend.load("progress").has_value());
    EXPECT_FALSE(logs.empty());
    EXPECT_EQ(readFile(blocker), "not a folder");
}

// Lowers the file size limit so writes fail as on a full disk; root is bound by it too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(FileStoreBackendTest, FailedWriteKeepsTheOldCopyAndNoTempFile) {
    FileStoreBackend backend(folder);
    const json old = {{"level", 1}};
    ASSERT_TRUE(backend.save("progress", old));
    bool saved = true;
    {
        FileSizeLimit limit(256);
        saved = backend.save("progress", {{"level", 2}, {"padding", std::string(10000, 'x')}});
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(logged("cannot write"));
    EXPECT_EQ(backend.load("progress"), old);
    EXPECT_EQ(entriesUnder(folder), (std::set<std::string>{"progress.json"}));
}

struct BrokenFile {
    std::string label;
    std::string content;
};

void PrintTo(const BrokenFile& brokenFile, std::ostream* out) {
    *out << brokenFile.label;
}

class BrokenStoreFileTest : public FileStoreBackendTest, public ::testing::WithParamInterface<BrokenFile> {
protected:
    fs::path storeFile() const { return folder / "progress.json"; }
};

const std::string wholeStore = R"({"level": 3, "found": [1, 2, 3], "name": "Tess"})";

INSTANTIATE_TEST_SUITE_P(
    Contents, BrokenStoreFileTest,
    ::testing::Values(BrokenFile{"CutInHalf", wholeStore.substr(0, wholeStore.size() / 2)},
                      BrokenFile{"Garbage", "\x01\x7f garbage {{"}, BrokenFile{"Array", "[1, 2, 3]"},
                      BrokenFile{"Number", "42"}, BrokenFile{"Empty", ""}),
    [](const auto& info) { return info.param.label; });

TEST_P(BrokenStoreFileTest, IsSetAsideAndReportedAbsent) {
    fs::create_directories(folder);
    writeFile(storeFile(), GetParam().content);
    FileStoreBackend backend(folder);
    EXPECT_FALSE(backend.load("progress").has_value());
    EXPECT_EQ(entriesUnder(folder), (std::set<std::string>{"progress.json.broken-1"}));
    EXPECT_EQ(readFile(folder / "progress.json.broken-1"), GetParam().content);
    EXPECT_TRUE(logged("progress.json.broken-1"));
}

TEST_P(BrokenStoreFileTest, SecondBrokenFileDoesNotOverwriteTheFirst) {
    fs::create_directories(folder);
    FileStoreBackend backend(folder);
    writeFile(storeFile(), GetParam().content);
    backend.load("progress");
    writeFile(storeFile(), "{second");
    EXPECT_FALSE(backend.load("progress").has_value());
    EXPECT_EQ(readFile(folder / "progress.json.broken-1"), GetParam().content);
    EXPECT_EQ(readFile(folder / "progress.json.broken-2"), "{second");
    EXPECT_FALSE(fs::exists(storeFile()));
}

TEST_P(BrokenStoreFileTest, StoreStartsEmptyAndSavesAfresh) {
    fs::create_directories(folder);
    writeFile(storeFile(), GetParam().content);
    FileStoreBackend backend(folder);
    LocalStores stores(backend);
    LocalStore& store = stores.open("progress");
    EXPECT_EQ(store.data(), json::object());
    store.set("level", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(FileStoreBackend(folder).load("progress"), (json{{"level", 1}}));
    EXPECT_EQ(readFile(folder / "progress.json.broken-1"), GetParam().content);
}

} // namespace
} // namespace platform
