/*
 * Drives a FileStoreBackend against real folders and checks the returned result, the log lines and
 * what is on disk afterwards. The fixture gives each test its own temporary folder and catches the
 * log by redirecting DebugOutput. Stores go in as JSON, directly through save and load or through
 * LocalStores, and are expected in one file per store name. Parameterised suites split bad
 * conditions into three outcomes: a broken file is renamed and its store starts afresh, a path
 * that must not be touched keeps its store in memory, and a folder that takes no files keeps all
 * stores there.
 */
#include "platform/posix/FileStoreBackend.h"
#include "engine/DebugOutput.h"
#include "engine/LocalStore.h"

#include "support/ObeyFileModes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::DebugOutput;
using engine::LocalStore;
using engine::LocalStores;
using nlohmann::json;
using SaveResult = engine::StoreBackend::SaveResult;

constexpr int MAX_DEPTH = FileStoreBackend::MAX_DEPTH;

// The stream is closed on return, so the text is in the file before a backend looks at it; binary
// mode keeps bytes that are not text as they are.
void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file and folder under root, relative to it.
std::set<std::string> entriesUnder(const fs::path& root) {
    std::set<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        entries.insert(fs::relative(entry.path(), root).string());
    }
    return entries;
}

// Every entry under root with its type, mode and, for a regular file, its text. Links are not
// followed and nothing but regular files is opened, so a FIFO cannot block it; what this thread may
// not read is left out.
void addSnapshot(const fs::path& root, const fs::path& folder, std::map<std::string, std::string>& snapshot) {
    // A folder this thread may not open counts as empty instead of throwing, so a snapshot can
    // also be taken of the cases that remove permissions.
    for (const auto& entry : fs::directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
        const fs::file_status status = entry.symlink_status();
        std::string description = std::to_string(static_cast<int>(status.type())) + " " +
                                  std::to_string(static_cast<int>(status.permissions()));
        if (status.type() == fs::file_type::regular) {
            description += ' ';
            description += readFile(entry.path());
        }
        // lexically_relative works on the path text alone, where fs::relative would resolve links
        // and stumble on one that points to itself.
        snapshot[entry.path().lexically_relative(root).string()] = description;
        if (status.type() == fs::file_type::directory) {
            addSnapshot(root, entry.path(), snapshot);
        }
    }
}

std::map<std::string, std::string> snapshotOf(const fs::path& root) {
    std::map<std::string, std::string> snapshot;
    addSnapshot(root, root, snapshot);
    return snapshot;
}

// A store object nested depth levels deep: its own object, then depth - 1 arrays.
std::string storeTextNested(int depth) {
    // Needs a depth of at least 2 to give valid JSON; a depth of 3 gives an object whose "deep"
    // holds [[]].
    const auto arrays = static_cast<std::size_t>(depth - 1);
    return R"({"savedlevel":4,"deep":)" + std::string(arrays, '[') + std::string(arrays, ']') + "}";
}

// An array nested depth levels deep.
json arrayNested(int depth) {
    // Built from the inside out: a depth of 3 starts with [] and wraps it twice into [[[]]].
    json value = json::array();
    for (int level = 1; level < depth; ++level) {
        value = json::array({std::move(value)});
    }
    return value;
}

// The store folder is only named here, not made, so tests that save first also show the backend
// making it, while tests that plant files make it themselves.
class FileStoreBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousSink = DebugOutput::redirect([this](const std::string& line) { logs.push_back(line); });
    }

    // The sink set up above refers to this fixture, so it has to be gone before the fixture is
    // destroyed.
    void TearDown() override { DebugOutput::redirect(previousSink); }

    bool logged(const std::string& part) const {
        return std::any_of(logs.begin(), logs.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    TempFolder temp;
    const fs::path root = temp.path();
    const fs::path folder = root / "stores";
    std::vector<std::string> logs;
    DebugOutput::Sink previousSink;
};

TEST_F(FileStoreBackendTest, SavedStoreLoadsBack) {
    FileStoreBackend backend(folder);
    const json data = {{"level", 3}, {"name", "Tess"}, {"found", {1, 2, 3}}};
    ASSERT_EQ(backend.save("progress", data), SaveResult::Written);
    EXPECT_EQ(backend.load("progress"), data);
}

TEST_F(FileStoreBackendTest, LaterSaveReplacesTheEarlierOne) {
    FileStoreBackend backend(folder);
    ASSERT_EQ(backend.save("progress", {{"level", 1}}), SaveResult::Written);
    ASSERT_EQ(backend.save("progress", {{"level", 2}}), SaveResult::Written);
    EXPECT_EQ(backend.load("progress"), (json{{"level", 2}}));
}

TEST_F(FileStoreBackendTest, StoreThatWasNeverSavedIsAbsent) {
    FileStoreBackend backend(folder);
    EXPECT_FALSE(backend.load("progress").has_value());
    // A first start is no fault, so a missing file must not be logged.
    EXPECT_TRUE(logs.empty());
}

TEST_F(FileStoreBackendTest, SaveCreatesMissingFolders) {
    const fs::path nested = root / "data" / "stores";
    FileStoreBackend backend(nested);
    ASSERT_EQ(backend.save("progress", {{"level", 1}}), SaveResult::Written);
    EXPECT_TRUE(fs::is_regular_file(nested / "progress.json"));
}

TEST_F(FileStoreBackendTest, SaveLeavesOnlyTheStoreFile) {
    FileStoreBackend backend(folder);
    ASSERT_EQ(backend.save("progress", {{"level", 1}}), SaveResult::Written);
    ASSERT_EQ(backend.save("progress", {{"level", 2}}), SaveResult::Written);
    // Saving works through a temp file beside the store, and none may remain after a save that
    // succeeded.
    EXPECT_EQ(entriesUnder(folder), (std::set<std::string>{"progress.json"}));
}

// Indented, a value nested n deep takes about n * n bytes.
TEST_F(FileStoreBackendTest, StoresAreWrittenCompactly) {
    FileStoreBackend backend(folder);
    // The object is one level and the arrays the other 63, so this is as deep as a store may be
    // and still be saved.
    const json data = {{"level", 3}, {"deep", arrayNested(MAX_DEPTH - 1)}, {"name", "Tess"}};
    ASSERT_EQ(backend.save("progress", data), SaveResult::Written);
    EXPECT_EQ(readFile(folder / "progress.json"), data.dump());
}

TEST_F(FileStoreBackendTest, StoreNestedToTheLimitLoadsBack) {
    fs::create_directories(folder);
    writeFile(folder / "progress.json", storeTextNested(MAX_DEPTH));
    FileStoreBackend backend(folder);
    const auto loaded = backend.load("progress");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, json::parse(storeTextNested(MAX_DEPTH)));
    // Load and save have to agree on the limit, or a store that loads could not be saved again.
    EXPECT_EQ(backend.save("progress", *loaded), SaveResult::Written);
}

TEST_F(FileStoreBackendTest, StoreNestedPastTheLimitIsNotWritten) {
    FileStoreBackend backend(folder);
    ASSERT_EQ(backend.save("progress", {{"level", 1}}), SaveResult::Written);
    // The object adds a level to the 64 of the array, which makes 65.
    EXPECT_EQ(backend.save("progress", {{"level", 2}, {"deep", arrayNested(MAX_DEPTH)}}), SaveResult::Failed);
    EXPECT_TRUE(logged("refused: nested deeper than 64 levels"));
    EXPECT_EQ(backend.load("progress"), (json{{"level", 1}}));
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
    const std::string longest(FileStoreBackend::MAX_NAME_LENGTH, 'n');
    for (const std::string& name : {std::string("settings"), std::string("save-1"), std::string("a.b_c"),
                                    std::string("UPPER9"), std::string("x.."), longest}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(backend.save(name, {{"name", name}}), SaveResult::Written);
        EXPECT_TRUE(fs::is_regular_file(folder / (name + ".json")));
        EXPECT_EQ(backend.load(name), (json{{"name", name}}));
    }
}

TEST_F(FileStoreBackendTest, NamesThatAreNotShortPlainFileNamesAreRefused) {
    fs::create_directories(folder);
    const std::string planted = R"({"secret": 1})";
    // This file lies one folder above the stores, just where "../escape" would lead if the name
    // were joined to the folder unchecked.
    writeFile(root / "escape.json", planted);
    // The list covers empty and hidden names, separators, a space, bytes outside ASCII and an
    // absolute path. The name with a zero byte is given its length of 6, since without it the
    // string would end at the zero and become the acceptable "evil".
    const std::vector<std::string> names = {"",
                                            ".hidden",
                                            "..",
                                            "../escape",
                                            "sub/dir",
                                            "with space",
                                            "back\\slash",
                                            "\xc3\xbc",
                                            (root / "absolute").string(),
                                            std::string("evil\0x", 6),
                                            std::string(FileStoreBackend::MAX_NAME_LENGTH + 1, 'n')};
    FileStoreBackend backend(folder);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        // Emptied for each name, so that one refusal's log line cannot vouch for the next.
        logs.clear();
        EXPECT_FALSE(backend.load(name).has_value());
        EXPECT_EQ(backend.save(name, {{"written", true}}), SaveResult::Failed);
        EXPECT_TRUE(logged("refused"));
    }
    EXPECT_EQ(entriesUnder(root), (std::set<std::string>{"escape.json", "stores"}));
    EXPECT_EQ(readFile(root / "escape.json"), planted);
}

TEST_F(FileStoreBackendTest, StoreOtherThanAnObjectIsRefused) {
    FileStoreBackend backend(folder);
    // Valid JSON is not enough: a file holding an array would be taken for broken on the next
    // load.
    EXPECT_EQ(backend.save("progress", json::array({1, 2})), SaveResult::Failed);
    EXPECT_FALSE(fs::exists(folder / "progress.json"));
}

// Only temp files named as this store's own, by the pattern the backend makes them with, are removed.
TEST_F(FileStoreBackendTest, TempFilesLeftByAStoppedRunAreRemovedWhenTheStoreLoads) {
    fs::create_directories(folder);
    writeFile(folder / "progress.json", R"({"level": 2})");
    for (const std::string stale : {".progress.json.tmp-a1B2c3", ".progress.json.tmp-ZZZZZZ"}) {
        // The cut text also shows that a leftover is not used as the store, because load has to
        // give level 2, not 3.
        writeFile(folder / stale, R"({"level": 3, "cut)");
    }
    // Another store's, one letter short, one too many, a character mkstemp never writes.
    const std::set<std::string> notTemps = {".other.json.tmp-a1B2c3", ".progress.json.tmp-a1B2c",
                                            ".progress.json.tmp-a1B2c3d", ".progress.json.tmp-a1_2c3"};
    for (const auto& name : notTemps) {
        writeFile(folder / name, "kept");
    }
    // The word "folder" has six letters, so this name fits the temp pattern in full and only its
    // being a folder keeps it.
    fs::create_directory(folder / ".progress.json.tmp-folder");
    FileStoreBackend backend(folder);
    EXPECT_EQ(backend.load("progress"), (json{{"level", 2}}));
    std::set<std::string> kept = notTemps;
    kept.insert({"progress.json", ".progress.json.tmp-folder"});
    EXPECT_EQ(entriesUnder(folder), kept);
    EXPECT_TRUE(logged(".progress.json.tmp-a1B2c3, left by a run that stopped while saving"));
}

// Lowers the file size limit so writes fail as on a full disk; root is bound by it too.
class FileSizeLimit {
public:
    // SIGXFSZ ends the process by default, so it is ignored before the limit drops; a write past
    // the limit then fails with an error instead. Only the soft limit is lowered, because a
    // process without privileges cannot raise its hard limit again.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // The limit goes back before the signal handler, so there is no moment in which the low limit
    // could still end the process.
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
    ASSERT_EQ(backend.save("progress", old), SaveResult::Written);
    SaveResult saved = SaveResult::Written;
    {
        // The first store fits easily in 256 bytes, while the 10000 characters of padding cannot.
        // The limit binds the whole process, so it is lifted before the checks load files and
        // print.
        FileSizeLimit limit(256);
        saved = backend.save("progress", {{"level", 2}, {"padding", std::string(10000, 'x')}});
    }
    EXPECT_EQ(saved, SaveResult::Failed);
    EXPECT_TRUE(logged("cannot write"));
    EXPECT_EQ(backend.load("progress"), old);
    EXPECT_EQ(entriesUnder(folder), (std::set<std::string>{"progress.json"}));
}

struct BrokenFile {
    std::string label;
    std::string content;
};

// Keeps GoogleTest from printing the content, which for the deepest case runs to about 200000
// bytes.
void PrintTo(const BrokenFile& brokenFile, std::ostream* out) {
    *out << brokenFile.label;
}

class BrokenStoreFileTest : public FileStoreBackendTest, public ::testing::WithParamInterface<BrokenFile> {
protected:
    fs::path storeFile() const { return folder / "progress.json"; }
};

// Cut at half of its 48 characters it ends in "found": [1, which no longer parses.
const std::string wholeStore = R"({"level": 3, "found": [1, 2, 3], "name": "Tess"})";

// The cases are broken in different ways: text that does not parse, valid JSON that is not an
// object, a number too large for a double, a key that is not UTF-8 and nesting past the limit. The
// nested cases stand at 65 levels, the first depth refused, and at 100000, where code that calls
// itself once per level could run out of stack.
INSTANTIATE_TEST_SUITE_P(
    Contents, BrokenStoreFileTest,
    ::testing::Values(BrokenFile{"CutInHalf", wholeStore.substr(0, wholeStore.size() / 2)},
                      BrokenFile{"Garbage", "\x01\x7f garbage {{"}, BrokenFile{"Array", "[1, 2, 3]"},
                      BrokenFile{"Number", "42"}, BrokenFile{"Empty", ""},
                      BrokenFile{"NumberTooLarge", R"({"level": 1e999})"},
                      BrokenFile{"KeyNotUtf8", "{\"\xff\": 1}"},
                      BrokenFile{"OneLevelPastTheLimit", storeTextNested(MAX_DEPTH + 1)},
                      BrokenFile{"NestedAHundredThousandDeep", storeTextNested(100000)}),
    [](const auto& info) { return info.param.label; });

TEST_P(BrokenStoreFileTest, IsSetAsideAndReportedAbsent) {
    fs::create_directories(folder);
    writeFile(storeFile(), GetParam().content);
    FileStoreBackend backend(folder);
    EXPECT_FALSE(backend.load("progress").has_value());
    // The names are checked as well as the text, since readFile gives an empty string for a
    // missing file too, and that is just what the Empty case expects.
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
    // Setting the broken file aside frees its path, so this store saves to disk as usual, unlike
    // the stores in LeftAloneTest.
    store.set("level", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(FileStoreBackend(folder).load("progress"), (json{{"level", 1}}));
    EXPECT_EQ(readFile(folder / "progress.json.broken-1"), GetParam().content);
}

// What a store's path holds when it must be left alone. plant makes it under root and gives the
// backend's folder.
struct LeftAlone {
    std::string label;
    fs::path (*plant)(const fs::path& root);
    // The part of the log line between the path and "; it is left as it is"; for open errors it
    // ends in the system's own message.
    std::string said;
};

void PrintTo(const LeftAlone& leftAlone, std::ostream* out) {
    *out << leftAlone.label;
}

fs::path folderWithStore(const fs::path& root, const std::string& text) {
    fs::create_directories(root / "stores");
    writeFile(root / "stores" / "progress.json", text);
    return root / "stores";
}

fs::path folderWithSavedStore(const fs::path& root) {
    return folderWithStore(root, wholeStore);
}

fs::path folderWithBrokenStore(const fs::path& root) {
    return folderWithStore(root, "{cut");
}

class LeftAloneTest : public FileStoreBackendTest, public ::testing::WithParamInterface<LeftAlone> {};

// Some cases must not be read, such as a device or a file over the limit, some cannot be opened,
// and the last two are broken files that cannot be renamed. The folder name of 300 characters
// plants nothing: it is longer than the 255 that common file systems allow, so opening fails by
// itself.
INSTANTIATE_TEST_SUITE_P(
    Paths, LeftAloneTest,
    ::testing::Values(LeftAlone{"Folder",
                                [](const fs::path& root) {
                                    fs::create_directories(root / "stores" / "progress.json");
                                    return root / "stores";
                                },
                                "is not a regular file"},
                      LeftAlone{"Fifo",
                                [](const fs::path& root) {
                                    // Opening a FIFO to read normally waits for a writer, and none
                                    // comes here, so a backend that did so would hang the test.
                                    fs::create_directories(root / "stores");
                                    ::mkfifo((root / "stores" / "progress.json").c_str(), 0644);
                                    return root / "stores";
                                },
                                "is not a regular file"},
                      LeftAlone{"LinkToDevZero",
                                [](const fs::path& root) {
                                    fs::create_directories(root / "stores");
                                    // /dev/zero never ends, so reading the store until end of file
                                    // would never finish.
                                    fs::create_symlink("/dev/zero", root / "stores" / "progress.json");
                                    return root / "stores";
                                },
                                "is not a regular file"},
                      LeftAlone{"LinkToItself",
                                [](const fs::path& root) {
                                    fs::create_directories(root / "stores");
                                    // The target is looked up from the link's own folder, so it
                                    // leads back to the link itself.
                                    fs::create_symlink("progress.json", root / "stores" / "progress.json");
                                    return root / "stores";
                                },
                                "cannot be opened: Too many levels of symbolic links"},
                      LeftAlone{"LargerThanTheLimit",
                                [](const fs::path& root) {
                                    const fs::path folder = folderWithSavedStore(root);
                                    // Growing the file by size alone writes no data; one byte past
                                    // the limit of 33554432 is the smallest size refused.
                                    fs::resize_file(folder / "progress.json",
                                                    FileStoreBackend::MAX_FILE_BYTES + 1);
                                    return folder;
                                },
                                "is larger than 33554432 bytes"},
                      LeftAlone{"Unreadable",
                                [](const fs::path& root) {
                                    const fs::path folder = folderWithSavedStore(root);
                                    fs::permissions(folder / "progress.json", fs::perms::none);
                                    return folder;
                                },
                                "cannot be opened: Permission denied"},
                      LeftAlone{"InAFolderThatCannotBeEntered",
                                [](const fs::path& root) {
                                    const fs::path folder = folderWithSavedStore(root);
                                    // Without the execute bit no path through the folder can be
                                    // followed, so even finding out whether the file is there
                                    // fails.
                                    fs::permissions(folder, fs::perms::none);
                                    return folder;
                                },
                                "cannot be opened: Permission denied"},
                      LeftAlone{"InAFolderWithANameTooLong",
                                [](const fs::path& root) { return root / std::string(300, 'd'); },
                                "cannot be opened: File name too long"},
                      LeftAlone{
                          "BrokenWithEveryNameForACopyTaken",
                          [](const fs::path& root) {
                              const fs::path folder = folderWithBrokenStore(root);
                              // Takes every number from 1 to 100, so there is no free name left
                              // and the broken file has to stay.
                              for (int n = 1; n <= FileStoreBackend::MAX_BROKEN_COPIES; ++n) {
                                  writeFile(folder / ("progress.json.broken-" + std::to_string(n)), "{old");
                              }
                              return folder;
                          },
                          "is not a JSON object and cannot be set aside: 100 broken copies are kept already"},
                      LeftAlone{"BrokenInAReadOnlyFolder",
                                [](const fs::path& root) {
                                    const fs::path folder = folderWithBrokenStore(root);
                                    // The file can still be opened and found broken, but renaming
                                    // it needs write permission on its folder.
                                    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
                                    return folder;
                                },
                                "is not a JSON object and cannot be set aside: Permission denied"}),
    [](const auto& info) { return info.param.label; });

// The file is neither read nor replaced, saves go nowhere, and it is said once however often the
// game saves.
TEST_P(LeftAloneTest, StoreIsKeptInMemoryAndTheFileLeftAsItIs) {
    const fs::path folder = GetParam().plant(root);
    // Taken before the modes are made to hold and again after that block has ended, so both
    // snapshots are made with the same rights.
    const auto before = snapshotOf(root);
    {
        // Root passes over file modes, so without this the permission cases would not fail as
        // expected when the tests run as root.
        ObeyFileModes modes;
        if (!modes.obeyed()) {
            GTEST_SKIP() << "file modes cannot be made to hold for this thread";
        }
        FileStoreBackend backend(folder);
        LocalStores stores(backend);
        LocalStore& store = stores.open("progress");
        EXPECT_EQ(store.data(), json::object());
        store.set("level", 9);
        EXPECT_TRUE(store.flush()) << "keeping a store in memory is no failure";
        // Saving straight to the backend goes past LocalStore, so the result is the backend's own
        // answer and the store object keeps its 9.
        EXPECT_EQ(backend.save("progress", {{"level", 10}}), SaveResult::KeptInMemory);
        EXPECT_FALSE(backend.load("progress").has_value());
        EXPECT_EQ(store.get("level"), 9);
    }
    // A flush, a direct save and a repeated load have all met the same path by now, yet one line
    // is all that may be logged.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs.front().find("local store 'progress': " + (folder / "progress.json").string() + " " +
                                GetParam().said + "; it is left as it is"),
              std::string::npos)
        << logs.front();
    EXPECT_EQ(snapshotOf(root), before);
}

// A data folder that takes no files; plant makes it under root and gives it.
struct NoSaving {
    std::string label;
    fs::path (*plant)(const fs::path& root);
    // What load gives before a save has been tried; empty where no store can exist.
    std::optional<json> stored;
    std::string said;
};

void PrintTo(const NoSaving& noSaving, std::ostream* out) {
    *out << noSaving.label;
}

class NoSavingTest : public FileStoreBackendTest, public ::testing::WithParamInterface<NoSaving> {};

// In the first two cases a plain file stands where a folder is needed, as the folder itself or as
// its parent. In the third the saved store can be read, but the folder takes no new file.
INSTANTIATE_TEST_SUITE_P(DataFolders, NoSavingTest,
                         ::testing::Values(NoSaving{"AFile",
                                                    [](const fs::path& root) {
                                                        writeFile(root / "data", "not a folder");
                                                        return root / "data";
                                                    },
                                                    std::nullopt, "Not a directory"},
                                           NoSaving{"InsideAFile",
                                                    [](const fs::path& root) {
                                                        writeFile(root / "data", "not a folder");
                                                        return root / "data" / "stores";
                                                    },
                                                    std::nullopt, "Not a directory"},
                                           NoSaving{"ReadOnly",
                                                    [](const fs::path& root) {
                                                        const fs::path folder = folderWithSavedStore(root);
                                                        fs::permissions(folder, fs::perms::owner_read |
                                                                                    fs::perms::owner_exec);
                                                        return folder;
                                                    },
                                                    json::parse(wholeStore), "Permission denied"}),
                         [](const auto& info) { return info.param.label; });

// What was saved before still loads; every save of every store after it goes nowhere, said once.
TEST_P(NoSavingTest, SaysSoOnceAndKeepsEveryStoreInMemory) {
    const fs::path folder = GetParam().plant(root);
    const auto before = snapshotOf(root);
    {
        ObeyFileModes modes;
        if (!modes.obeyed()) {
            GTEST_SKIP() << "file modes cannot be made to hold for this thread";
        }
        FileStoreBackend backend(folder);
        // The loads come first and must log nothing, even with a file in place of the folder,
        // since the one line expected below is about saving.
        EXPECT_EQ(backend.load("progress"), GetParam().stored);
        EXPECT_FALSE(backend.load("settings").has_value());
        // Two stores by turns, each twice: the failure belongs to the folder, so the second store
        // and the repeats must add no log line.
        for (const std::string name : {"progress", "settings", "progress", "settings"}) {
            EXPECT_EQ(backend.save(name, {{"level", 5}}), SaveResult::KeptInMemory);
        }
    }
    EXPECT_EQ(logs, (std::vector<std::string>{"local stores: cannot save in " + folder.string() + " (" +
                                              GetParam().said +
                                              "); the game plays on, and nothing is saved until it is "
                                              "started again"}));
    EXPECT_EQ(snapshotOf(root), before);
}

} // namespace
} // namespace platform
