/*
 * Plays rooms 11 to 15, mostly from short strings that helper functions expand into lists of clip
 * names. Those lists feed three kinds of table: whole play-throughs for EveryRoom, press sequences
 * with their resulting letter row for PressTable, and the labels shown right after a press for
 * LetterPictureTable. Single tests cover what a final row cannot show, such as drums rolling,
 * pauses between knocks and padlocks. The names in the lists lack the "spel." prefix, which the
 * tests add when they press.
 */
#include "game/levels/PressNames.h"
#include "game/levels/PressTable.h"
#include "game/levels/RoomTable.h"

#include "art/LetterArt.h"
#include "art/WheelArt.h"
#include "art/rooms/Levels11to15Art.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace Levels11to15Art;
using LevelRoom = RoomFixture;

std::vector<std::string> names(std::initializer_list<const char*> instances) {
    // The braces pick the vector's iterator-range constructor, since a pointer to the names cannot
    // itself become a string. Each C string is converted on the way.
    return {instances.begin(), instances.end()};
}

template <std::size_t N> std::vector<std::string> names(const std::array<const char*, N>& instances) {
    return {instances.begin(), instances.end()};
}

std::vector<std::string> level11Keys(const std::string& typed) {
    return controlsFor(typed, "venl", LEVEL11_KEYS);
}

// The letters of the row by a short name: E S C A P and 2 for the second E.
std::string letterOf(char shortName) {
    // The position in "ESCAP2" is the index into LETTERS, so 'A' gives 3 and '2' gives 5. For an
    // unknown character find returns npos and at() throws.
    return qLOMVIL::LETTERS.at(std::string("ESCAP2").find(shortName));
}

// Room 12's presses: a letter by its short name, or L for the lock key.
std::vector<std::string> level12Presses(const std::string& presses) {
    std::vector<std::string> controls;
    // 'L' is free to mean the lock because no letter of the row uses it as its short name.
    for (char press : presses) {
        controls.push_back(press == 'L' ? LEVEL12_LOCK_KEY : letterOf(press));
    }
    return controls;
}

// Room 13's presses: the wheel's number for each press.
std::vector<std::string> level13Presses(const std::string& wheels) {
    return controlsFor(wheels, "123", LEVEL13_WHEELS);
}

// Room 12 locks each of the first five letters right after lighting it, and the sixth needs no
// lock. Room 13 turns its wheels to 4, 5 and 3. In room 15 S flips the first three letters and P
// the last three, so two presses light the row.
const RoomPlay ROOMS[] = {
    {"Level11", 11, level11Keys("eleven"), level11Keys("el"), "soundklik", true},
    {"Level12",
     12,
     level12Presses("ELSLCLALPL2"),
     level12Presses("EL"),
     "soundklik",
     true,
     {},
     {},
     names(qLOMVIL::LETTERS)},
    {"Level13", 13, level13Presses("111122222333"), level13Presses("12"), "soundklik", false},
    // The knocker swings from frame 2 as a key presses in.
    {"Level14", 14, names({LEVEL14_KNOCKER, LEVEL14_KNOCKER, LEVEL14_KNOCKER}), names({LEVEL14_KNOCKER}),
     "soundknock", true},
    {"Level15", 15, letterPresses("SP"), letterPresses("E"), "soundklikklak", false},
};

INSTANTIATE_TEST_SUITE_P(Levels11to15, EveryRoom, ::testing::ValuesIn(ROOMS), roomName);

// The room compares the last six keys typed with the word, so extra keys in front do no harm.
// After "eleveln" the six kept are "leveln", and typing "eleven" in full pushes them out again.
INSTANTIATE_TEST_SUITE_P(
    Level11, PressTable,
    ::testing::Values(PlayCase{"Eleven", 11, level11Keys("eleven"), true, "111111"},
                      PlayCase{"EchoedStart", 11, level11Keys("eeleven"), true, "111111"},
                      PlayCase{"AlmostEleven", 11, level11Keys("elevel"), false, "000000"},
                      PlayCase{"SlidPastKeepsTheLastSix", 11, level11Keys("eleveln"), false, "000000",
                               "leveln"},
                      PlayCase{"SlidPastThenEleven", 11, level11Keys("elevelneleven"), true, "111111"}),
    caseName);

// A press puts out the lit letters that are not locked. Pressing a locked letter puts it out and
// frees it too, so in "ELEES" the E lit again is unlocked and goes out with S. In "ELSLCLALP2"
// only P lacks a lock when the last letter is pressed, which leaves "111101".
INSTANTIATE_TEST_SUITE_P(
    Level12, PressTable,
    ::testing::Values(
        PlayCase{"WithoutTheLockOnlyTheLastStaysLit", 12, level12Presses("ES"), false, "010000"},
        PlayCase{"LockWithNothingLitLocksNothing", 12, level12Presses("LES"), false, "010000"},
        PlayCase{"LockedStaysLit", 12, level12Presses("ELS"), false, "110000"},
        PlayCase{"PressingALockedLetterPutsItOut", 12, level12Presses("ELE"), false, "000000"},
        PlayCase{"UnlockedByItsPressItGoesOutAgain", 12, level12Presses("ELEES"), false, "010000"},
        PlayCase{"RelockedItStays", 12, level12Presses("ELEELS"), false, "110000"},
        PlayCase{"LockKeepsEveryLitLetter", 12, level12Presses("ELSLCL"), false, "111000"},
        PlayCase{"FiveLockedThenTheSixth", 12, level12Presses("ELSLCLALPL2"), true, "111111"},
        PlayCase{"AnyOrderOfLetters", 12, level12Presses("2LPLALCLSLE"), true, "111111"},
        PlayCase{"UnlockedFifthGoesOutWithTheSixth", 12, level12Presses("ELSLCLALP2"), false, "111101"}),
    caseName);

// Only the final values count, whatever the order of the presses. In the case that brings the
// wheel round, the first wheel gets 5 and then 9 presses, 14 in all, which wraps to 4.
INSTANTIATE_TEST_SUITE_P(
    Level13, PressTable,
    ::testing::Values(
        PlayCase{"FourFiveThree", 13, level13Presses("111122222333"), true, "111111"},
        PlayCase{"InAnyOrder", 13, level13Presses("321321321221"), true, "111111"},
        PlayCase{"FirstWheelOnePastFour", 13, level13Presses("11111222223333"), false, "000000"},
        PlayCase{"NineMoreBringItRound", 13, level13Presses("1111122222333111111111"), true, "111111"},
        PlayCase{"EachWheelOneStep", 13, level13Presses("123"), false, "000000"}),
    caseName);

// A press flips the letter and its direct neighbours, and the ends do not wrap round. With each
// letter pressed once, the end letters are flipped twice and rest dark, while the four between are
// flipped three times and rest lit.
INSTANTIATE_TEST_SUITE_P(
    Level15, PressTable,
    ::testing::Values(PlayCase{"SThenP", 15, letterPresses("SP"), true, "111111"},
                      PlayCase{"PThenS", 15, letterPresses("PS"), true, "111111"},
                      PlayCase{"ELightsItselfAndS", 15, letterPresses("E"), false, "110000"},
                      PlayCase{"SLightsItsNeighbours", 15, letterPresses("S"), false, "111000"},
                      PlayCase{"LastELightsPAndItself", 15, letterPresses("2"), false, "000011"},
                      PlayCase{"APressedTwiceUndoesItself", 15, letterPresses("AA"), false, "000000"},
                      PlayCase{"EvenPressesOfTheOthersDoNotMatter", 15, letterPresses("CCSEEP"), true,
                               "111111"},
                      PlayCase{"EveryLetterOnce", 15, letterPresses("ESCAP2"), false, "011110"}),
    caseName);

// Each press turns only its own wheel, one step, and the drum rolls to the value it turned to.
TEST_F(LevelRoom, Level13WheelsTurnOneStepAndWrapAtTen) {
    enterLevel(13);
    const std::string drum = std::string("spel.") + LEVEL13_WHEELS[1] + ".digitbar";
    EXPECT_EQ(driver->clip(drum)->currentFrame(), 1) << "the wheels start at 0";
    // Ten presses take the wheel through 1 to 9 and back to 0. The 8 ticks let each roll end
    // before the next press starts another.
    for (int press = 1; press <= 10; ++press) {
        driver->press(std::string("spel.") + LEVEL13_WHEELS[1]);
        EXPECT_EQ(game().dig2, press % 10);
        EXPECT_EQ(label(drum), WheelArt::rollLabel(press % 10));
        EXPECT_TRUE(driver->clip(drum)->isPlaying()) << "the drum rolls to its value";
        driver->tick(8);
        EXPECT_FALSE(driver->clip(drum)->isPlaying()) << "and rests on it";
    }
    EXPECT_EQ(game().dig1, 0);
    EXPECT_EQ(game().dig3, 0);
}

// No tick passes between the presses, so the last one both solves the room and starts the roll to
// 3. The success must not cut that roll short.
TEST_F(LevelRoom, Level13LastWheelStillRollsOnTheSuccess) {
    enterLevel(13);
    for (const std::string& wheel : level13Presses("111122222333")) {
        driver->press("spel." + wheel);
    }
    ASSERT_TRUE(solved());
    const std::string drum = std::string("spel.") + LEVEL13_WHEELS[2] + ".digitbar";
    EXPECT_EQ(label(drum), "d3");
    EXPECT_TRUE(driver->clip(drum)->isPlaying());
}

// The knocker counts its knocks however long the pauses between them.
TEST_F(LevelRoom, Level14ThirdKnockOpensAfterAnyPause) {
    enterLevel(14);
    const std::string knocker = std::string("spel.") + LEVEL14_KNOCKER;
    for (int knock = 1; knock <= 2; ++knock) {
        driver->press(knocker);
        EXPECT_EQ(game().telklik, knock);
        // The long wait comes after each of the first two knocks, so a count that ran out with
        // time would leave the third knock short.
        driver->wait(60000);
        EXPECT_FALSE(solved());
        EXPECT_EQ(restingLetters(), "000000") << "the letters wait for the third knock";
    }
    driver->press(knocker);
    EXPECT_TRUE(solved());
    EXPECT_EQ(restingLetters(), "111111");
}

// The labels the letters play right after the last press, E first: the pressed letter turns through
// its transition, the letters it drags along jump.
struct PictureCase {
    const char* name;
    int level;
    std::vector<std::string> presses;
    // One label for each letter in the order of LETTERS, so the list needs six entries.
    std::vector<std::string> labels;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class LetterPictureTable : public LevelRoom, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(LetterPictureTable, PressedLetterTurnsAndTheOthersJump) {
    const PictureCase& c = GetParam();
    enterLevel(c.level);
    for (const std::string& press : c.presses) {
        // The ticks come before each press and not after, so earlier transitions have ended while
        // the last one is still on its label when the row is read.
        driver->tick(12);
        ASSERT_TRUE(driver->press("spel." + press)) << press;
    }
    for (std::size_t i = 0; i < qLOMVIL::LETTERS.size(); ++i) {
        EXPECT_EQ(label(letterPath(i)), c.labels[i]) << qLOMVIL::LETTERS[i];
    }
}

// In "ELSC" the locked E keeps "on", the unlocked S jumps straight to "off" and only the pressed C
// plays "offon". In "SS" the second press turns S through "onoff" while its neighbours E and C
// jump.
INSTANTIATE_TEST_SUITE_P(
    Levels12And15, LetterPictureTable,
    ::testing::Values(
        PictureCase{"Lights", 12, level12Presses("E"), {"offon", "off", "off", "off", "off", "off"}},
        PictureCase{"PutsOut", 12, level12Presses("ELSC"), {"on", "off", "offon", "off", "off", "off"}},
        PictureCase{"Unlights", 12, level12Presses("ELE"), {"onoff", "off", "off", "off", "off", "off"}},
        PictureCase{"JumpOn", 15, letterPresses("S"), {"on", "offon", "on", "off", "off", "off"}},
        PictureCase{"JumpOff", 15, letterPresses("SS"), {"off", "onoff", "off", "off", "off", "off"}},
        PictureCase{"EndLetter", 15, letterPresses("2"), {"off", "off", "off", "off", "on", "offon"}}),
    caseName);

TEST_F(LevelRoom, BarBirdShowsOnLevelFifteenOnly) {
    for (int level : {11, 12, 13, 14, 15}) {
        enterLevel(level);
        // The driver gives a null pointer for a clip that is not there, which is how the bird's
        // absence shows.
        EXPECT_EQ(driver->clip("spel.barondermovie.baronder.vogel") != nullptr, level == 15)
            << "level " << level;
    }
}

// Room 12 shows a padlock on every locked letter; a press that unlocks a letter takes it away.
TEST_F(LevelRoom, Level12PadlocksFollowTheLocks) {
    enterLevel(12);
    const auto padlocks = [this] {
        std::string shown;
        for (const char* mark : LetterArt::LOCK_MARKS) {
            // Frame 2 of a mark is the one with the padlock on it, so the string reads like a
            // letter row, with 1 for locked.
            shown += driver->clip(std::string("spel.") + mark)->currentFrame() == 2 ? '1' : '0';
        }
        return shown;
    };
    EXPECT_EQ(padlocks(), "000000");
    for (const std::string& control : level12Presses("ELSL")) {
        driver->press("spel." + control);
    }
    EXPECT_EQ(padlocks(), "110000") << "E and S locked";
    driver->press("spel." + letterOf('E'));
    EXPECT_EQ(padlocks(), "010000") << "E unlocked by its press";
    // The lock key is not pressed after C, so C lights without a padlock and the row of marks
    // stays as it was.
    driver->press("spel." + letterOf('C'));
    EXPECT_EQ(padlocks(), "010000") << "lighting a letter locks nothing";
}

} // namespace
