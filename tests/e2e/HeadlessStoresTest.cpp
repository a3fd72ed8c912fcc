/*
 * Checks what the game does when the keys, values, files or folder of its JSON stores are bad. The
 * tests prepare the data folder by hand or through setstore, run the headless game on it, then
 * compare its answers and error output with what lies on disk. Three of them put solvingLevelOne
 * before a store query, so reaching level 2 has to work in spite of the damage; the length of that
 * script gives the number of the query.
 */
#include "support/HeadlessProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string SAVED_LEVEL_STORE = "escapeshared_rw_so";
const std::string SHARED_STORE = "tessamor_nlp_so";

// From the splash into level 1 and through its solution; the next tick saves level 2 reached.
std::vector<std::string> solvingLevelOne() {
    // 4 commands, 6 presses and a tick make 11, so a command placed right after them is number 11.
    std::vector<std::string> script = {"wait 5000", "tick", "press menu.playbutton", "tick 2"};
    script.insert(script.end(), 6, "press spel.knop1");
    script.push_back("tick");
    return script;
}

// first is taken by value, so the append works on a copy. A braced list cannot be an operand of +,
// which is why callers spell out the vector type.
std::vector<std::string> operator+(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::size_t linesWith(const std::string& text, const std::string& part) {
    std::istringstream lines(text);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        count += line.find(part) != std::string::npos ? 1 : 0;
    }
    return count;
}

std::string nested(std::size_t depth) {
    // A depth of 2 gives [[]]. A depth of 0 gives empty text, which is not a JSON value.
    return std::string(depth, '[') + std::string(depth, ']');
}

fs::path storeFile(const HeadlessProcess& game, const std::string& name) {
    return game.dataDir() / "stores" / (name + ".json");
}

TEST(HeadlessStores, SetStoreRefusesAKeyThatIsNotUtf8AndAValueNestedTooDeep) {
    HeadlessProcess game;
    const std::string key = "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87";
    // The bytes ff and fe occur in no UTF-8 text, and the k after them ends the hex escape. Depths
    // 64 and 63 stand on either side of the limit, and 100000 shows that a far deeper value gets
    // the same refusal instead of a crash.
    const auto out = game.run({"setstore " + SAVED_LEVEL_STORE + " bad\xff\xfekey 1",
                               "setstore " + SAVED_LEVEL_STORE + " deep " + nested(64),
                               "setstore " + SAVED_LEVEL_STORE + " deep " + nested(100000),
                               "setstore " + SAVED_LEVEL_STORE + " deep " + nested(63),
                               "setstore " + SAVED_LEVEL_STORE + " " + key + " 1"});
    EXPECT_THAT(HeadlessProcess::answerOf(out, 0), ElementsAre("error: refused: a key must be UTF-8 text"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 1),
                ElementsAre("error: refused: a value may nest at most 63 levels deep"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 2),
                ElementsAre("error: refused: a value may nest at most 63 levels deep"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 3), ElementsAre("ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 4), ElementsAre("ok"));

    // A second run has to read the store from disk, so these answers show that the 63 levels and
    // the non-ASCII key survive writing and parsing.
    const auto restarted =
        game.run({"store " + SAVED_LEVEL_STORE + " deep", "store " + SAVED_LEVEL_STORE + " " + key});
    EXPECT_THAT(HeadlessProcess::answerOf(restarted, 0), ElementsAre(nested(63), "ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(restarted, 1), ElementsAre("1", "ok"));
    EXPECT_THAT(game.errorOutput(), Not(HasSubstr("broken")));
}

// Copying or writing such a value used to overflow the stack at every start and every solved room.
TEST(HeadlessStores, StoreFilesNestedTooDeepAreSetAsideAndTheGamePlays) {
    HeadlessProcess game;
    fs::create_directories(game.dataDir() / "stores");
    for (const auto& name : {SAVED_LEVEL_STORE, SHARED_STORE}) {
        // The text is well-formed JSON, so its depth alone is the reason for setting the file
        // aside.
        std::ofstream(storeFile(game, name)) << R"({"savedlevel":4,"deep":)" << nested(100000) << "}";
    }
    const auto out =
        game.run(solvingLevelOne() + std::vector<std::string>{"store " + SAVED_LEVEL_STORE + " savedlevel"});
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_THAT(HeadlessProcess::answerOf(out, solvingLevelOne().size()), ElementsAre("2", "ok"));
    for (const auto& name : {SAVED_LEVEL_STORE, SHARED_STORE}) {
        EXPECT_TRUE(fs::is_regular_file(storeFile(game, name).string() + ".broken-1")) << name;
    }
    // The file prepared above held 200000 brackets, so a size under 100 bytes shows that a new one
    // has taken its place.
    EXPECT_LT(fs::file_size(storeFile(game, SAVED_LEVEL_STORE)), 100u) << "written compactly";
}

// A folder used to abort the game, a FIFO to hang its start.
TEST(HeadlessStores, StorePathsThatAreNotFilesAreLeftAloneAndTheGamePlaysInMemory) {
    HeadlessProcess game;
    // Makes a folder at the path where the store file belongs and, on the way, the stores folder
    // that mkfifo needs next.
    fs::create_directories(storeFile(game, SAVED_LEVEL_STORE));
    ASSERT_EQ(::mkfifo(storeFile(game, SHARED_STORE).c_str(), 0644), 0);
    const auto out =
        game.run(std::vector<std::string>{"store " + SAVED_LEVEL_STORE + " savedlevel"} + solvingLevelOne() +
                 std::vector<std::string>{"store " + SAVED_LEVEL_STORE + " savedlevel"});
    EXPECT_EQ(game.exitCode(), 0);
    // Before the game opens it, a store that cannot be read is no store; then it lives in memory.
    EXPECT_THAT(HeadlessProcess::answerOf(out, 0), ElementsAre("error: no store " + SAVED_LEVEL_STORE));
    // The query in front moves the 11 solving commands to numbers 1 to 11, so the last query is
    // number 12.
    EXPECT_THAT(HeadlessProcess::answerOf(out, solvingLevelOne().size() + 1), ElementsAre("2", "ok"));
    EXPECT_EQ(linesWith(game.errorOutput(), "is not a regular file; it is left as it is"), 2u);
    EXPECT_TRUE(fs::is_directory(storeFile(game, SAVED_LEVEL_STORE)));
    EXPECT_TRUE(fs::is_fifo(storeFile(game, SHARED_STORE)));
}

TEST(HeadlessStores, ADataFolderThatIsAFileIsSaidOnceAndTheGamePlaysWithoutSaving) {
    HeadlessProcess game;
    const fs::path blocker = game.dataDir() / "blocker";
    std::ofstream(blocker) << "not a folder";
    // The two setstore commands come first, so the last query is number 11 + 2 = 13. Their values
    // are accepted although nothing can be saved under a plain file.
    const auto out = game.run(std::vector<std::string>{"setstore " + SAVED_LEVEL_STORE + " a 1",
                                                       "setstore " + SHARED_STORE + " b 2"} +
                                  solvingLevelOne() +
                                  std::vector<std::string>{"store " + SAVED_LEVEL_STORE + " savedlevel"},
                              {"--data-dir", blocker.string()});
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_THAT(HeadlessProcess::answerOf(out, 0), ElementsAre("ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, 1), ElementsAre("ok"));
    EXPECT_THAT(HeadlessProcess::answerOf(out, solvingLevelOne().size() + 2), ElementsAre("2", "ok"));
    // The cut-off word matches a message about a local store as well as one about local storage,
    // so this one line is the total for both stores and all saves.
    EXPECT_EQ(linesWith(game.errorOutput(), "local stor"), 1u) << game.errorOutput();
    EXPECT_EQ(linesWith(game.errorOutput(), "cannot save in " + blocker.string() + " (Not a directory)"), 1u);
    EXPECT_EQ(linesWith(game.errorOutput(), "flush failed"), 0u);
}

TEST(HeadlessStores, TempFilesOfARunKilledWhileSavingAreRemovedAtStart) {
    HeadlessProcess game;
    fs::create_directories(game.dataDir() / "stores");
    // Both names have the same form, a dot, the store file's name and a .tmp- suffix, and differ
    // in the store's name alone. They have to exist before the run, as the cleaning happens at
    // start.
    const fs::path stale = game.dataDir() / "stores" / ("." + SHARED_STORE + ".json.tmp-Ab12Cd");
    const fs::path foreign = game.dataDir() / "stores" / ".notes.json.tmp-Ab12Cd";
    std::ofstream(stale) << R"({"isRated": tr)";
    std::ofstream(foreign) << "kept";
    game.run({"wait 5100"});
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(foreign)) << "only the game's own stores are cleaned";
}

} // namespace
