/*
 * Tests rooms 2 to 5 with control names taken from the art tables, so the presses follow the
 * instance names used there. The first part checks each room's own rules: the sliding code window,
 * the letters as switches, and selecting and locking. The ROOMS table then hands the same four
 * rooms to the shared EveryRoom tests, with a full way out and a partial one for each. The order
 * of the key arrays matters throughout, since presses are chosen by index.
 */
#include "game/levels/RoomTable.h"

#include "art/LetterArt.h"
#include "art/rooms/Levels02to05Art.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace Levels02to05Art;
using LevelRoom = RoomFixture;

// The key that types a character: room 3's keys type 1 to 6, room 5's, as they hang, v, e, f and i.
std::string keyPath(int level, char character) {
    const std::string typed = level == 3 ? "123456" : "vefi";
    // The position in this string is the index into the key array, so f gives 2 and the third key
    // of room 5. A character that isn't there gives npos, and at() then throws instead of reading
    // past the array.
    const std::size_t i = typed.find(character);
    return std::string("spel.") + (level == 3 ? LEVEL3_KEYS.at(i) : LEVEL5_KEYS.at(i));
}

// One row of typed characters, turned into key names by keyPath() when the test runs.
struct CodeCase {
    const char* name;
    int level;
    std::string presses; // key characters: '1'..'6', or the letters f i v e
    bool solvedOnLast;
    std::string window;
};

void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.name;
}

class CodeWindowTable : public LevelRoom, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CodeWindowTable, OnlyTheLastKeysCount) {
    const CodeCase& c = GetParam();
    enterLevel(c.level);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
        // Fails a room that opens before its last key. A case that expects an open room therefore
        // also proves that no shorter start of its presses was enough.
        ASSERT_FALSE(solved()) << "solved early, before press " << i + 1;
        ASSERT_TRUE(driver->press(keyPath(c.level, c.presses[i]))) << c.presses[i];
    }
    EXPECT_EQ(solved(), c.solvedOnLast);
    EXPECT_EQ(game().codestring, c.window);
    EXPECT_EQ(restingLetters(), c.solvedOnLast ? "111111" : "000000");
}

// In SlidesOnThenSolves the sixth key leaves 123451, and five more slide it through 234512,
// 345123, 451234 and 512345 to 123456.
INSTANTIATE_TEST_SUITE_P(Levels3And5, CodeWindowTable,
                         ::testing::Values(CodeCase{"RepeatedStart", 3, "1123456", true, "123456"},
                                           CodeCase{"Backwards", 3, "654321", false, "654321"},
                                           CodeCase{"SlidesOn", 3, "123451", false, "123451"},
                                           CodeCase{"SlidesOnThenSolves", 3, "12345123456", true, "123456"},
                                           CodeCase{"Five", 5, "ffive", true, "five"},
                                           CodeCase{"EchoedStart", 5, "eeefive", true, "five"},
                                           CodeCase{"AlmostFive", 5, "fivf", false, "fivf"}),
                         caseName);

TEST_F(LevelRoom, Level3KeysStopAfterTheSuccess) {
    enterLevel(3);
    for (char key : std::string("123456")) {
        driver->press(keyPath(3, key));
    }
    ASSERT_TRUE(solved());
    // The window already holds the answer, so a press that still counted would change it to
    // 234561.
    driver->press(keyPath(3, '1'));
    EXPECT_EQ(game().codestring, "123456");
    EXPECT_FALSE(game().isArmed(*driver->clip(keyPath(3, '1'))));
}

TEST_F(LevelRoom, Level2LettersAreSwitches) {
    enterLevel(2);
    driver->press(letterPath(0));
    driver->press(letterPath(0));
    EXPECT_FALSE(game().on_e);
    EXPECT_EQ(restingLetters(), "000000");
    // Lights the other five while index 0 stays out, one letter short of solving.
    for (std::size_t i = 1; i < 6; ++i) {
        driver->press(letterPath(i));
    }
    EXPECT_EQ(restingLetters(), "011111");
    driver->press(letterPath(3));
    EXPECT_FALSE(solved()) << "putting a letter out never solves";
    driver->press(letterPath(0));
    EXPECT_FALSE(solved());
    driver->press(letterPath(3));
    EXPECT_TRUE(solved()) << "the press that lights the sixth letter solves";
    EXPECT_EQ(restingLetters(), "111111");
    driver->press(letterPath(2));
    EXPECT_TRUE(game().on_c) << "letters are disarmed after the success";
}

// One row for level 4; lit names the letters that must rest lit, in the order of qLOMVIL::LETTERS.
struct LockCase {
    const char* name;
    std::string presses; // 's' selects (the arrow key), 'l' locks (the padlock key)
    bool solvedOnLast;
    std::string lit;
};

void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class LockInTable : public LevelRoom, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockInTable, LightsLocksAndPutsOut) {
    const LockCase& c = GetParam();
    enterLevel(4);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
        ASSERT_FALSE(solved()) << "solved early, before press " << i + 1;
        // Index 0 of LEVEL4_KEYS selects and index 1 locks, so swapping the array would turn each
        // case round.
        ASSERT_TRUE(driver->press(std::string("spel.") + LEVEL4_KEYS[c.presses[i] == 's' ? 0 : 1]));
    }
    EXPECT_EQ(solved(), c.solvedOnLast);
    EXPECT_EQ(restingLetters(), c.lit);
}

// Six selects without a lock leave just the sixth letter lit, since each puts out the one before.
// With a lock after each of the first five, the sixth select completes the row and solves.
INSTANTIATE_TEST_SUITE_P(Level4, LockInTable,
                         ::testing::Values(LockCase{"LockBeforeSelectLocksNothing", "ls", false, "100000"},
                                           LockCase{"SixSelectsLeaveTheLastE", "ssssss", false, "000001"},
                                           LockCase{"SeventhWrapsToE", "sssssss", false, "100000"},
                                           LockCase{"LockedStaysLit", "sslsssss", false, "110000"},
                                           LockCase{"WrapOntoTheLockedLetter", "sslssssss", false, "010000"},
                                           LockCase{"SelectLockFiveTimesThenSelect", "slslslslsls", true,
                                                    "111111"}),
                         caseName);

// Copies the names into strings. A braced list takes this overload, because the size of the array
// in the template below can't be deduced from one.
std::vector<std::string> names(std::initializer_list<const char*> instances) {
    return {instances.begin(), instances.end()};
}

template <std::size_t N> std::vector<std::string> names(const std::array<const char*, N>& instances) {
    return {instances.begin(), instances.end()};
}

// Level 4: select and lock E, S, C, A and P in turn, then select the second E.
std::vector<std::string> lockInWayOut() {
    std::vector<std::string> presses;
    // Five rounds of select and lock plus the final select make eleven presses. The sixth letter
    // solves as soon as it lights, so a lock after it would come too late.
    for (int letter = 0; letter < 5; ++letter) {
        presses.insert(presses.end(), {LEVEL4_KEYS[0], LEVEL4_KEYS[1]});
    }
    presses.push_back(LEVEL4_KEYS[0]);
    return presses;
}

// The level 5 keys hang as v, e, f, i, so typing five takes the indices 2, 3, 0, 1. The second
// list of a room is a partial way that leaves it unsolved.
const RoomPlay ROOMS[] = {
    {"Level2", 2, names(qLOMVIL::LETTERS), names({qLOMVIL::LETTERS[1], qLOMVIL::LETTERS[3]}), "soundklikklak",
     false},
    {"Level3", 3, names(LEVEL3_KEYS), names({LEVEL3_KEYS[0], LEVEL3_KEYS[1]}), "soundklik", true},
    {"Level4", 4, lockInWayOut(), names({LEVEL4_KEYS[0], LEVEL4_KEYS[1], LEVEL4_KEYS[0]}), "soundklik", true},
    // f, i, v, e.
    {"Level5", 5, names({LEVEL5_KEYS[2], LEVEL5_KEYS[3], LEVEL5_KEYS[0], LEVEL5_KEYS[1]}),
     names({LEVEL5_KEYS[2], LEVEL5_KEYS[3]}), "soundklik", true},
};

INSTANTIATE_TEST_SUITE_P(Levels02to05, EveryRoom, ::testing::ValuesIn(ROOMS), roomName);

TEST_F(LevelRoom, Level4ALockedLetterShowsItsPadlock) {
    enterLevel(4);
    const auto padlocks = [this] {
        std::string shown;
        for (const char* mark : LetterArt::LOCK_MARKS) {
            // A mark on frame 2 counts as a shown padlock, giving one digit for each letter.
            shown += driver->clip(std::string("spel.") + mark)->currentFrame() == 2 ? '1' : '0';
        }
        return shown;
    };
    EXPECT_EQ(padlocks(), "000000");
    // Select and lock E, select S, select and lock C.
    const auto [select, lock] = LEVEL4_KEYS;
    for (const char* key : {select, lock, select, select, lock}) {
        driver->press(std::string("spel.") + key);
    }
    // S was selected but not locked, so it has no padlock between the two that E and C show.
    EXPECT_EQ(padlocks(), "101000");
}

TEST_F(LevelRoom, BarBirdShowsOnlyOnLevelFive) {
    for (int level : {2, 3, 4, 5}) {
        enterLevel(level);
        // clip() gives null where the bird is absent, which must be so in rooms 2, 3 and 4.
        EXPECT_EQ(driver->clip("spel.barondermovie.baronder.vogel") != nullptr, level == 5)
            << "level " << level;
    }
}

} // namespace
