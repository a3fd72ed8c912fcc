/*
 * Checks how MyStatistics reads, converts and saves its flags and counters, over a backend that
 * counts saves and can be told to fail them. An AppRun stands for one start of the app; building
 * another over the same disk imitates a restart. Time moves only when a test advances the
 * scheduler, and since a fresh install's defaults wait for the first tick, what memory holds and
 * what the disk holds can be checked apart.
 */
#include "model/MyStatistics.h"

#include "model/LibConsts.h"

#include "../support/CapturedDebugOutput.h"
#include "../support/CountingStoreBackend.h"
#include "../support/TestPlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

const std::string STORE = "tessamor_nlp_so";

// Compared as a whole both with what the properties read and with what the store holds, so a key
// too many or too few on either side fails a test.
const json FRESH_INSTALL = {
    {"game_remove_ad", false},
    {"hands", 1},
    {"isRated", false},
    {"isAlreadyClickRatePromt", false},
    {"isAlreadyTrySequel", false},
    {"isGetRewardByRate", false},
    {"levels", 0},
    {"game_cur_level", 0},
    {"game_cur_hints", -999},
};

// Uses the keys of FRESH_INSTALL, so a test can copy that object, change one key and compare
// everything at once. That also catches a setter that disturbs another property.
json everyProperty(const MyStatistics& s) {
    return {{"game_remove_ad", s.removeAd()},
            {"hands", s.hands()},
            {"isRated", s.isRated()},
            {"isAlreadyClickRatePromt", s.isAlreadyClickRatePromt()},
            {"isAlreadyTrySequel", s.isAlreadyTrySequel()},
            {"isGetRewardByRate", s.isGetRewardByRate()},
            {"levels", s.levels()},
            {"game_cur_level", s.curLevel()},
            {"game_cur_hints", s.hints()}};
}

// One start of the app over a disk that outlives it.
class AppRun {
public:
    explicit AppRun(CountingStoreBackend& disk) : test(disk) {
        // The name has to be in place before initialize, so that the statistics use the store
        // which the tests read back under STORE.
        LibConsts::SHARED_OBJECT_NAME = STORE;
        statistics.initialize();
    }

    // Declared before the statistics, so the platform is built first and destroyed last.
    TestPlatform test;
    MyStatistics statistics;
};

class MyStatisticsTest : public ::testing::Test {
protected:
    // A store that was never saved reads as JSON null, which equals none of the expected objects.
    json onDisk() { return disk.load(STORE).value_or(json()); }
    // A start of the app run past its first tick, by when a fresh install's defaults are written.
    std::unique_ptr<AppRun> start() {
        // The run is held by pointer, so dropping the pointer ends that run while the disk lives
        // on in the fixture.
        auto run = std::make_unique<AppRun>(disk);
        run->test.scheduler.advanceTo(run->test.scheduler.tickInterval());
        return run;
    }

    CountingStoreBackend disk;
    CapturedDebugOutput quiet;
};

TEST_F(MyStatisticsTest, FreshInstallWritesEveryDefaultInOneSaveOnTheFirstTick) {
    AppRun run(disk);
    EXPECT_EQ(everyProperty(run.statistics), FRESH_INSTALL);
    // One unit short of the tick the properties already read their defaults, yet nothing has been
    // saved.
    run.test.scheduler.advanceTo(run.test.scheduler.tickInterval() - 1);
    EXPECT_EQ(disk.saves(STORE), 0);

    run.test.scheduler.advanceTo(run.test.scheduler.tickInterval());
    EXPECT_EQ(onDisk(), FRESH_INSTALL);
    EXPECT_EQ(disk.saves(STORE), 1);
}

TEST_F(MyStatisticsTest, AWriteBeforeTheFirstTickTakesTheDefaultsAlongAndIsNotUndone) {
    AppRun run(disk);
    // The setter saves at once and takes the eight other defaults along. The tick that follows
    // must not put hands back to 1.
    run.statistics.setHands(4);
    json expected = FRESH_INSTALL;
    expected["hands"] = 4;
    EXPECT_EQ(onDisk(), expected);

    run.test.scheduler.advanceTo(run.test.scheduler.tickInterval());
    EXPECT_EQ(onDisk(), expected);
    EXPECT_EQ(run.statistics.hands(), 4);
}

TEST_F(MyStatisticsTest, AStoreMissingSomeKeysGetsThemInOneSaveAndKeepsTheRest) {
    disk.save(STORE, {{"levels", 12}, {"isRated", true}, {"ownKey", "kept"}});
    // Seeding the disk may count as a save too, so the count is taken after it and only the
    // difference is checked.
    const int savesBefore = disk.saves(STORE);
    const auto run = start();
    json expected = FRESH_INSTALL;
    expected["levels"] = 12;
    expected["isRated"] = true;
    // A key that belongs to no property has to survive the filling in of the missing ones.
    expected["ownKey"] = "kept";
    EXPECT_EQ(onDisk(), expected);
    EXPECT_EQ(run->statistics.levels(), 12);
    EXPECT_EQ(disk.saves(STORE), savesBefore + 1);
}

TEST_F(MyStatisticsTest, ASecondStartRewritesNothingPresent) {
    // The returned pointer is discarded, so the first run is already over when this statement ends
    // and the second start finds only the disk.
    start();
    const int firstStartSaves = disk.saves(STORE);
    const auto second = start();
    EXPECT_EQ(disk.saves(STORE), firstStartSaves);
    EXPECT_EQ(onDisk(), FRESH_INSTALL);
}

TEST_F(MyStatisticsTest, StoredValuesSurviveARestart) {
    start()->statistics.setIsAlreadyTrySequel(true);
    const auto second = start();
    EXPECT_TRUE(second->statistics.isAlreadyTrySequel());
}

struct StoredCase {
    std::string key;
    json stored;
    json property;    // what the property reads after start
    json storedAfter; // what the store holds after start
};

// Reading converts and leaves the store alone. Fractions are cut toward zero: 3.7 reads as 3 and
// -2.9 as -2. Large numbers wrap at 2^32, so 4294967296 + 7 reads as 7, and 2147483648 reads as
// the lowest int, spelled -2147483647 - 1 because 2147483648 does not fit an int. For a counter,
// text that is no number gives 0; for a flag, the empty string and null give false, while the text
// "true" and an empty object give true.
TEST_F(MyStatisticsTest, StoredValuesAreConvertedToThePropertysTypeAndLeftAsStored) {
    const std::vector<StoredCase> cases = {
        {"isRated", true, true, true},
        {"isAlreadyTrySequel", true, true, true},
        {"levels", 3.7, 3, 3.7},
        {"levels", -2.9, -2, -2.9},
        {"game_cur_level", 12, 12, 12},
        {"game_cur_hints", 2147483647, 2147483647, 2147483647},
        // Of another type: converted as the platform converts, and never rewritten.
        {"hands", "5", 5, "5"},
        {"hands", "five", 0, "five"},
        {"hands", true, 1, true},
        {"isRated", 1, true, 1},
        {"isRated", 0, false, 0},
        {"isRated", "true", true, "true"},
        {"isRated", "", false, ""},
        {"isRated", nullptr, false, nullptr},
        {"game_remove_ad", json::object(), true, json::object()},
        {"game_cur_hints", 4294967296.0 + 7, 7, 4294967296.0 + 7},
        {"game_cur_hints", 2147483648.0, -2147483647 - 1, 2147483648.0},
        {"levels", json::array({4}), 0, json::array({4})},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.stored.dump());
        // Each case has its own disk, platform and statistics, so no value from an earlier case
        // can leak in.
        CountingStoreBackend ownDisk;
        ownDisk.save(STORE, json{{c.key, c.stored}});
        TestPlatform test(ownDisk);
        LibConsts::SHARED_OBJECT_NAME = STORE;
        MyStatistics statistics;
        statistics.initialize();
        test.scheduler.advanceTo(test.scheduler.tickInterval());

        json expectedProperties = FRESH_INSTALL;
        expectedProperties[c.key] = c.property;
        EXPECT_EQ(everyProperty(statistics), expectedProperties);
        // The eight keys that were not seeded are filled with defaults. The seeded one counts as
        // present even when it holds null, and so keeps its stored form.
        json expectedStore = FRESH_INSTALL;
        expectedStore[c.key] = c.storedAfter;
        EXPECT_EQ(ownDisk.load(STORE), expectedStore);
    }
}

struct WriteCase {
    std::function<void(MyStatistics&)> write;
    std::string key;
    json value;
};

TEST_F(MyStatisticsTest, EveryPropertyWriteReachesMemoryAndDisk) {
    const std::vector<WriteCase> cases = {
        {[](MyStatistics& s) { s.setRemoveAd(true); }, "game_remove_ad", true},
        {[](MyStatistics& s) { s.setHands(4); }, "hands", 4},
        {[](MyStatistics& s) { s.setIsRated(true); }, "isRated", true},
        {[](MyStatistics& s) { s.setIsAlreadyClickRatePromt(true); }, "isAlreadyClickRatePromt", true},
        {[](MyStatistics& s) { s.setIsAlreadyTrySequel(true); }, "isAlreadyTrySequel", true},
        {[](MyStatistics& s) { s.setIsGetRewardByRate(true); }, "isGetRewardByRate", true},
        {[](MyStatistics& s) { s.setLevels(17); }, "levels", 17},
        {[](MyStatistics& s) { s.setCurLevel(9); }, "game_cur_level", 9},
        {[](MyStatistics& s) { s.setHints(3); }, "game_cur_hints", 3},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.key);
        CountingStoreBackend ownDisk;
        TestPlatform test(ownDisk);
        LibConsts::SHARED_OBJECT_NAME = STORE;
        MyStatistics statistics;
        statistics.initialize();
        // No tick has run yet, so the write below is also the one that carries the defaults. It
        // must still cost exactly one save.
        const int savesBefore = ownDisk.saves(STORE);

        c.write(statistics);

        json expected = FRESH_INSTALL;
        expected[c.key] = c.value;
        EXPECT_EQ(everyProperty(statistics), expected);
        EXPECT_EQ(ownDisk.load(STORE), expected);
        EXPECT_EQ(ownDisk.saves(STORE), savesBefore + 1);
    }
}

TEST_F(MyStatisticsTest, WritingLevelsAlsoLogsIt) {
    const auto run = start();
    // The capture begins after the start, so the line looked for comes from the setter and not
    // from start-up.
    CapturedDebugOutput output;
    run->statistics.setLevels(17);
    EXPECT_TRUE(output.contains("Traced Log:\tset levels 17 "));
}

TEST_F(MyStatisticsTest, AFailedWriteKeepsMemoryChangedUntilTheNextWriteSucceeds) {
    const auto run = start();
    // While saves fail, memory and disk part: the property reads true and the disk still says
    // false. The later set passes the same true again and must reach the disk, so an unchanged
    // value in memory is no reason to skip the save.
    disk.failSaves(true);
    run->statistics.setIsRated(true);
    EXPECT_TRUE(run->statistics.isRated());
    EXPECT_EQ(onDisk()["isRated"], false);

    disk.failSaves(false);
    run->statistics.setIsRated(true);
    EXPECT_EQ(onDisk()["isRated"], true);
}

} // namespace
