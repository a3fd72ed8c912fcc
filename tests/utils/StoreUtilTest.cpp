/*
 * Checks StoreUtil from both ends: what its getters return and what the backend beneath it holds.
 * The fixture's platform gives StoreUtil a backend that counts saves and can be told to fail or
 * throw, while the debug output is captured for comparison with exact log lines. Tests write
 * through StoreUtil and then load from the backend directly, which shows where memory and disk
 * agree and where they part. The last two tests do without the fixture: one runs over real files,
 * the other with no platform.
 */
#include "utils/StoreUtil.h"

#include "../support/CapturedDebugOutput.h"
#include "../support/CountingStoreBackend.h"
#include "../support/TempFolder.h"
#include "../support/TestPlatform.h"

#include "platform/posix/FileStoreBackend.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

namespace {

using nlohmann::json;

const std::string STORE = "tessamor_nlp_so";

class StoreUtilTest : public ::testing::Test {
protected:
    // Loads straight from the backend, so a change that only reached memory does not show. A store
    // with nothing to load gives null, which is not equal to the empty object that a cleared store
    // leaves.
    json onDisk() { return disk.load(STORE).value_or(json()); }

    // Members are built in this order and destroyed in reverse, so the backend exists before the
    // platform that takes it and outlives it.
    CountingStoreBackend disk;
    TestPlatform test{disk};
    CapturedDebugOutput output;
};

TEST_F(StoreUtilTest, SetPropertyWritesThroughAndLogsTheWrite) {
    StoreUtil::setProperty(STORE, "hands", 4);
    StoreUtil::setProperty(STORE, "isRated", true);
    EXPECT_EQ(onDisk(), (json{{"hands", 4}, {"isRated", true}}));
    // Two sets give two saves: each set flushes at once instead of waiting for a batch.
    EXPECT_EQ(disk.saves(STORE), 2);
    EXPECT_EQ(output.lines(),
              (std::vector<std::string>{"Traced Log:\tsetProperty tessamor_nlp_so hands 4 ",
                                        "Traced Log:\tsetProperty tessamor_nlp_so isRated true "}));
}

TEST_F(StoreUtilTest, AStoredTextIsLoggedByItsLengthOnly) {
    // The text is 58 bytes: 17 before the value's opening quote, 38 for the id, and 3 for its two
    // quotes and the brace. A change here must also change the count in the expected log line.
    const std::string manifest = R"({"ad_id1_admob": "ca-app-pub-1111111111111111/0000000001"})";
    StoreUtil::setProperty(STORE, "game_ad_manifest", manifest);
    EXPECT_EQ(onDisk(), (json{{"game_ad_manifest", manifest}}));
    EXPECT_EQ(output.lines(),
              (std::vector<std::string>{
                  "Traced Log:\tsetProperty tessamor_nlp_so game_ad_manifest (text of 58 bytes) "}));
}

TEST_F(StoreUtilTest, ReadsWhatIsStoredAndNullForAbsentKeys) {
    disk.save(STORE, json{{"game_ad_manifest", "{}"}, {"levels", 3.7}});
    // The stored text comes back as the string "{}", not parsed into an object.
    EXPECT_EQ(StoreUtil::getProperty(STORE, "game_ad_manifest"), json("{}"));
    EXPECT_EQ(StoreUtil::getProperty(STORE, "levels"), json(3.7));
    EXPECT_TRUE(StoreUtil::getProperty(STORE, "hands").is_null());
    EXPECT_EQ(StoreUtil::getStoreData(STORE), (json{{"game_ad_manifest", "{}"}, {"levels", 3.7}}));
}

TEST_F(StoreUtilTest, AStoreThatDoesNotExistGivesAnEmptyRecord) {
    EXPECT_EQ(StoreUtil::getStoreData("never_written"), json::object());
    EXPECT_TRUE(output.lines().empty());
}

TEST_F(StoreUtilTest, RemovePropertyChangesMemoryAndReachesDiskWithTheNextWrite) {
    StoreUtil::setProperty(STORE, "hands", 1);
    StoreUtil::removeProperty(STORE, "hands");
    EXPECT_TRUE(StoreUtil::getProperty(STORE, "hands").is_null());
    // Removing does not save, so the disk still holds the old key.
    EXPECT_EQ(onDisk(), (json{{"hands", 1}}));
    // A write flushes the whole record, so setting another key carries the earlier removal to disk
    // as well.
    StoreUtil::setProperty(STORE, "levels", 0);
    EXPECT_EQ(onDisk(), (json{{"levels", 0}}));
}

TEST_F(StoreUtilTest, ClearEmptiesTheStoreOnDisk) {
    StoreUtil::setProperty(STORE, "hands", 1);
    StoreUtil::clear(STORE);
    EXPECT_EQ(StoreUtil::getStoreData(STORE), json::object());
    // Unlike removeProperty, clear saves at once, and it leaves an empty record, not a missing
    // one.
    EXPECT_EQ(onDisk(), json::object());
}

TEST_F(StoreUtilTest, AFailedFlushIsLoggedAndTheNextWriteCatchesUp) {
    StoreUtil::setProperty(STORE, "isRated", false);
    disk.failSaves(true);
    StoreUtil::setProperty(STORE, "isRated", true);
    EXPECT_TRUE(output.contains("Error Log:\tStoreUtil setProperty tessamor_nlp_so flush failed "));
    // The failed save is not rolled back: memory holds true while the disk keeps false.
    EXPECT_EQ(StoreUtil::getProperty(STORE, "isRated"), json(true));
    EXPECT_EQ(onDisk(), (json{{"isRated", false}}));

    disk.failSaves(false);
    // Memory already holds true here, so a set that skipped unchanged values would leave the disk
    // at false.
    StoreUtil::setProperty(STORE, "isRated", true);
    EXPECT_EQ(onDisk(), (json{{"isRated", true}}));
}

TEST_F(StoreUtilTest, StoreErrorsAreLoggedWithTheirNameAndSwallowed) {
    disk.throwOnSave(true);
    EXPECT_NO_THROW(StoreUtil::setProperty(STORE, "hands", 2));
    EXPECT_NO_THROW(StoreUtil::clear(STORE));
    // The whole list is compared, so it also shows that a set whose save threw leaves no traced
    // line.
    EXPECT_EQ(output.lines(),
              (std::vector<std::string>{
                  "Error Log:\tStoreUtil setProperty tessamor_nlp_so std::runtime_error disk unavailable ",
                  "Error Log:\tStoreUtil clear tessamor_nlp_so std::runtime_error disk unavailable "}));
}

// The record is copied by recursion, so a store file nested past the limit must never reach it.
TEST(StoreUtilOverFiles, ARecordNestedToTheLimitCopiesAndOneNestedDeeperIsNeverLoaded) {
    const int limit = engine::StoreBackend::MAX_DEPTH;
    const auto storeNested = [](int depth) {
        // The outer object is one level itself, so depth 3 needs two arrays:
        // {"savedlevel":4,"deep":[[]]}.
        const auto arrays = static_cast<std::size_t>(depth - 1);
        return R"({"savedlevel":4,"deep":)" + std::string(arrays, '[') + std::string(arrays, ']') + "}";
    };
    for (const int depth : {limit, limit + 1, 100000}) {
        SCOPED_TRACE(depth);
        TempFolder folder;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the backend reads it.
        std::ofstream(folder.path() / (STORE + ".json")) << storeNested(depth);
        platform::FileStoreBackend disk(folder.path());
        TestPlatform test{disk};
        CapturedDebugOutput output;
        const json expected = depth <= limit ? json::parse(storeNested(depth)) : json::object();
        EXPECT_EQ(StoreUtil::getStoreData(STORE), expected);
        // A refused file must leave a .broken-1 file in the folder, and an accepted one must not.
        EXPECT_EQ(std::filesystem::exists(folder.path() / (STORE + ".json.broken-1")), depth > limit);
    }
}

TEST(StoreUtilWithoutPlatform, EveryOperationLogsAndCarriesOn) {
    // No TestPlatform is built, so this test needs every earlier one to have been uninstalled.
    // Each operation then logs the logic_error, and the getters fall back to null and an empty
    // record.
    CapturedDebugOutput output;
    EXPECT_TRUE(StoreUtil::getProperty(STORE, "hands").is_null());
    EXPECT_EQ(StoreUtil::getStoreData(STORE), json::object());
    StoreUtil::setProperty(STORE, "hands", 2);
    StoreUtil::removeProperty(STORE, "hands");
    StoreUtil::clear(STORE);
    const std::string failure = " tessamor_nlp_so std::logic_error no platform installed ";
    EXPECT_EQ(output.lines(), (std::vector<std::string>{
                                  "Error Log:\tStoreUtil getProperty" + failure,
                                  "Error Log:\tStoreUtil getStoreData" + failure,
                                  "Error Log:\tStoreUtil setProperty" + failure,
                                  "Error Log:\tStoreUtil removeProperty" + failure,
                                  "Error Log:\tStoreUtil clear" + failure,
                              }));
}

} // namespace
