/*
 * Plays rooms 26 to 30 and checks their solutions, their near misses and the state they keep on
 * the way. Letter positions, key numbers and the characters C and S are turned into press lists;
 * those for rooms 27, 29 and 30 go to the shared PressTable suite, and one solution per room goes
 * to EveryRoom. Room 26 has a table of its own to check its progress text and last picture, and
 * room 28 has one because it depends on holds, releases and ticks as well as presses. Single tests
 * follow what those tables don't, such as the lamp tick by tick.
 */
#include "game/levels/PressNames.h"
#include "game/levels/PressTable.h"
#include "game/levels/RoomTable.h"

#include "art/HoldButtonArt.h"
#include "art/LampArt.h"
#include "art/rooms/Levels26to30Art.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Levels26to30Art;
using LevelRoom = RoomFixture;
constexpr const auto& LETTERS = qLOMVIL::LETTERS;

// Has to stay above HOLD_BUTTON and ROOMS. Both read it while being initialised, ROOMS through
// charge, and constants in one file are built from top to bottom.
const std::string KNOPHOLD = HoldButtonArt::INSTANCE;
const std::string HOLD_BUTTON = "spel." + KNOPHOLD;
const std::string LAMP = std::string("spel.") + LampArt::INSTANCE;

// Letters by their place in the row: 0 for E .. 5 for the second E.
std::vector<std::string> letterPresses(const std::vector<std::size_t>& letters) {
    std::vector<std::string> presses;
    for (std::size_t letter : letters) {
        // A place beyond the row makes at() throw instead of reading past the end.
        presses.push_back(LETTERS.at(letter));
    }
    return presses;
}

// S, E, second E, P, A, C.
const std::vector<std::size_t> SEEPAC = {1, 0, 5, 4, 3, 2};

// Room 27's keys by their numbers: "4442" is knop4 three times, then knop2.
std::vector<std::string> keyPresses(const std::string& keys) {
    return controlsFor(keys, "123456", LEVEL27_KEYS);
}

// Room 28: a hold of the button for some ticks, let go, and the tick on which the lamp lights.
std::vector<std::string> charge(int ticks) {
    return {"down " + KNOPHOLD, "tick " + std::to_string(ticks), "up " + KNOPHOLD, "tick 1"};
}

std::vector<std::string> plus(std::vector<std::string> moves, const std::vector<std::string>& more) {
    moves.insert(moves.end(), more.begin(), more.end());
    return moves;
}

// Room 29's wheels by their numbers: "2222" is the middle wheel four times.
std::vector<std::string> wheelPresses(const std::string& wheels) {
    return controlsFor(wheels, "123", LEVEL29_WHEELS);
}

// Room 30's presses: C for the counting key, S for the switch.
std::vector<std::string> level30Presses(const std::string& presses) {
    std::vector<std::string> controls;
    for (char press : presses) {
        // Any character but S gives the counting key.
        controls.push_back(press == 'S' ? LEVEL30_SWITCH : LEVEL30_SELECTOR);
    }
    return controls;
}

// Runs of one to six counts, each closed by the switch. A run of n counts picks the nth letter, so
// the six runs light E, S, C, A, P and the second E in turn.
const std::string EACH_LETTER_COUNTED = "CSCCSCCCSCCCCSCCCCCSCCCCCCS";

// Room 28's letters answer only in the light, so its solution charges the lamp first: 24 ticks
// held give 24 ticks of light, and charge itself spends the first of them.
const RoomPlay ROOMS[] = {
    {"Level26", 26, letterPresses(SEEPAC), letterPresses({1}), "soundklikklak", false},
    {"Level27", 27, keyPresses("4444"), keyPresses("4"), "soundklik", true},
    {"Level28",
     28,
     plus(charge(24), letterPresses({0, 1, 2, 3, 4, 5})),
     {"down " + KNOPHOLD, "tick 10"},
     "soundklik",
     false,
     charge(24),
     {},
     {LETTERS.begin(), LETTERS.end()}},
    {"Level29", 29, wheelPresses("2222"), wheelPresses("1"), "soundklik", false},
    {"Level30", 30, level30Presses(EACH_LETTER_COUNTED), level30Presses("C"), "soundklik", true},
};

INSTANTIATE_TEST_SUITE_P(Levels26to30, EveryRoom, ::testing::ValuesIn(ROOMS), roomName);

// Four presses of key 4 have to follow one another. The longest runs in 4142434445464446 are
// three, each cut short by another key, and in 44424444 the 2 cancels the first three, so the room
// opens on the fourth press after it.
INSTANTIATE_TEST_SUITE_P(
    FourInARow, PressTable,
    ::testing::Values(PlayCase{"FourOnTheFourthKey", 27, keyPresses("4444"), true, "111111"},
                      PlayCase{"ThreeAreNotEnough", 27, keyPresses("444"), false, "000000"},
                      PlayCase{"AnotherKeyBreaksTheRun", 27, keyPresses("4442444"), false, "000000"},
                      PlayCase{"FourMoreAfterTheBreak", 27, keyPresses("44424444"), true, "111111"},
                      PlayCase{"EveryOtherKeyBreaksIt", 27, keyPresses("4142434445464446"), false, "000000"},
                      PlayCase{"OtherKeysFirst", 27, keyPresses("1235664444"), true, "111111"},
                      PlayCase{"FourOnAnotherKey", 27, keyPresses("3333"), false, "000000"}),
    caseName);

// The target is 0-4-0, and ten presses bring a wheel round to 0. In the fifth case wheel 3 is
// pressed once and then nine times, ten in all; the case after it has one press fewer and stops at
// 0-4-9.
INSTANTIATE_TEST_SUITE_P(
    Wheels040, PressTable,
    ::testing::Values(
        PlayCase{"TheMiddleWheelFourTimes", 29, wheelPresses("2222"), true, "111111"},
        PlayCase{"ThreeTimes", 29, wheelPresses("222"), false, "000000"},
        PlayCase{"FourOnTheFirstWheel", 29, wheelPresses("1111"), false, "000000"},
        PlayCase{"TheFirstWheelRoundToNoughtFirst", 29, wheelPresses("11111111112222"), true, "111111"},
        PlayCase{"TheLastWheelOffNoughtUntilItWraps", 29, wheelPresses("32222333333333"), true, "111111"},
        PlayCase{"TheLastWheelOneShortOfNought", 29, wheelPresses("3222233333333"), false, "000000"}),
    caseName);

// The switch flips the letter that the count has picked and then drops the pick. CCSCCS therefore
// lights S and puts it out again, while CCSCS lights S and then E, because the second count starts
// afresh. With nothing picked the switch does nothing, which is why CSS leaves E lit.
INSTANTIATE_TEST_SUITE_P(
    CountedSelector, PressTable,
    ::testing::Values(
        PlayCase{"EachLetterCountedFromE", 30, level30Presses(EACH_LETTER_COUNTED), true, "111111"},
        PlayCase{"BackwardsFromTheSecondE", 30, level30Presses("CCCCCCSCCCCCSCCCCSCCCSCCSCS"), true,
                 "111111"},
        PlayCase{"TheSwitchFirstChangesNothing", 30, level30Presses("S"), false, "000000"},
        PlayCase{"SevenCountsAreEAgain", 30, level30Presses("CCCCCCCS"), false, "100000"},
        PlayCase{"TwoCountsLightS", 30, level30Presses("CCS"), false, "010000"},
        PlayCase{"TwoCountsAgainPutSOut", 30, level30Presses("CCSCCS"), false, "000000"},
        PlayCase{"TheCountStartsAgainAfterTheSwitch", 30, level30Presses("CCSCS"), false, "110000"},
        PlayCase{"ASecondSwitchWithNothingPicked", 30, level30Presses("CSS"), false, "100000"},
        PlayCase{"CountsAloneLightNothing", 30, level30Presses("CCCCCCCCCCCC"), false, "000000"}),
    caseName);

TEST_F(LevelRoom, Level30TheSwitchDropsThePickAndSevenCountsComeRoundToE) {
    enterLevel(30);
    for (int count = 1; count <= 7; ++count) {
        driver->press("spel." + std::string(LEVEL30_SELECTOR));
        // The count goes from 6 back to 1, not to 0, which is kept for no letter picked: for the
        // seventh press the formula gives 6 % 6 + 1 = 1.
        EXPECT_EQ(game().teller, (count - 1) % 6 + 1);
    }
    driver->press("spel." + std::string(LEVEL30_SWITCH));
    EXPECT_EQ(game().teller, 0);
    EXPECT_TRUE(game().on_e);
    EXPECT_EQ(label(letterPath(0)), "on") << "the switch shows the letter at once, without a ramp";
}

// Room 26: the word S-E-E-P-A-C on the letters, its progress, and the picture the last press plays.
struct SeepacCase {
    const char* name;
    std::vector<std::size_t> presses;
    bool solvedOnLast;
    std::string lit;
    // The letters accepted so far. A solved room still reads seepa, as the closing c is not added.
    std::string progress;
    const char* lastLabel;
};

void PrintTo(const SeepacCase& c, std::ostream* os) {
    *os << c.name;
}

class SeepacTable : public LevelRoom, public ::testing::WithParamInterface<SeepacCase> {};

TEST_P(SeepacTable, SpellsSeepacWithBothEsInEitherOrder) {
    const SeepacCase& c = GetParam();
    enterLevel(26);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
        // Checked before each press, so a room found solved after the loop was solved by the last
        // press.
        ASSERT_FALSE(solved()) << "solved early, before press " << i + 1;
        ASSERT_TRUE(driver->press(letterPath(c.presses[i])));
    }
    EXPECT_EQ(solved(), c.solvedOnLast);
    EXPECT_EQ(game().codestring, c.progress);
    EXPECT_EQ(label(letterPath(c.presses.back())), c.lastLabel);
    EXPECT_EQ(restingLetters(), c.lit);
}

// A wrong letter puts the whole row out and empties the progress, and it does not begin a new word
// even when it is S: SAfterFourRight ends with nothing lit, and the word needs another S to start.
// The picture depends on the letter too: a lit S plays onoff, but the same E pressed twice plays
// offoff.
INSTANTIATE_TEST_SUITE_P(
    Level26, SeepacTable,
    ::testing::Values(
        SeepacCase{"SecondEFirst", {1, 5, 0, 4, 3, 2}, true, "111111", "seepa", "offon"},
        SeepacCase{"FirstEFirst", {1, 0, 5, 4, 3, 2}, true, "111111", "seepa", "offon"},
        SeepacCase{"FourRight", {1, 0, 5, 4}, false, "110011", "seep", "offon"},
        SeepacCase{"TheSameETwice", {1, 0, 0}, false, "000000", "", "offoff"},
        SeepacCase{"EBeforeS", {0}, false, "000000", "", "offoff"},
        SeepacCase{"SAgainPutsItOut", {1, 1}, false, "000000", "", "onoff"},
        SeepacCase{"SAfterFourRight", {1, 0, 5, 4, 1}, false, "000000", "", "onoff"},
        SeepacCase{"WrongAfterFourRight", {1, 0, 5, 4, 2}, false, "000000", "", "offoff"},
        SeepacCase{"PBeforeTheSecondE", {1, 0, 4}, false, "000000", "", "offoff"},
        SeepacCase{"StartsAgainWithS", {1, 0, 5, 4, 2, 1, 5, 0, 4, 3, 2}, true, "111111", "seepa", "offon"}),
    caseName);

TEST_F(LevelRoom, Level26OnlyTheMarksOfSAndTheEsAreKept) {
    enterLevel(26);
    for (std::size_t letter : {1, 0, 5, 4, 3}) {
        ASSERT_TRUE(driver->press(letterPath(letter)));
    }
    // P has been accepted and is lit, as the FourRight case shows, yet on_p stays false. Code that
    // needs to know how far the word has come past the two Es has to look at codestring, not at
    // these marks.
    EXPECT_TRUE(game().on_s);
    EXPECT_TRUE(game().on_e);
    EXPECT_TRUE(game().on_e2);
    EXPECT_FALSE(game().on_p);
    EXPECT_FALSE(game().on_a);
}

// Room 28: the lamp charged by holding the button, and the letters that switch only in its light. A
// move is "hold", "let go", "slide off", "touch ends", "tick N" or "letter N" (0 for E).
struct LampCase {
    const char* name;
    std::vector<std::string> moves;
    bool lampon;
    // Ticks of light left. It stays 0 during the hold and gets its value on the first tick after
    // the release.
    int tellamp;
    std::string lit;
    // Presses that really switched a letter, counted by their sound; a press in the dark adds
    // none.
    long switchClicks;
    bool solved;
};

void PrintTo(const LampCase& c, std::ostream* os) {
    *os << c.name;
}

class LampTable : public LevelRoom, public ::testing::WithParamInterface<LampCase> {
protected:
    engine::Stage& stage() { return driver->session().stage(); }
    void move(const std::string& move) {
        if (move == "hold") {
            ASSERT_TRUE(driver->down(HOLD_BUTTON));
        } else if (move == "let go") {
            ASSERT_TRUE(driver->up(HOLD_BUTTON));
        } else if (move == "slide off") {
            stage().pointerMove(60, 200);
        } else if (move == "touch ends") {
            stage().pointerLeave();
        } else if (move.rfind("letter ", 0) == 0) {
            ASSERT_TRUE(driver->press(letterPath(std::stoul(move.substr(7)))));
        } else {
            // Whatever matches no move above is read as a tick, with its number after the five
            // characters of "tick ", so a new kind of move needs a branch before this one.
            driver->tick(std::stoi(move.substr(5)));
        }
    }
};

TEST_P(LampTable, TheLettersSwitchOnlyInTheLightTheHoldCharged) {
    const LampCase& c = GetParam();
    enterLevel(28);
    // Takes away the events of entering the room, so that the clicks counted below belong to the
    // moves.
    driver->events();
    for (const std::string& m : c.moves) {
        move(m);
    }
    EXPECT_EQ(game().lampon, c.lampon);
    EXPECT_EQ(label(LAMP), c.lampon ? "on" : "off");
    EXPECT_EQ(game().tellamp, c.tellamp);
    EXPECT_EQ(restingLetters(), c.lit);
    EXPECT_EQ(countEvents(driver->events(), "sound \"soundklikklak\""), c.switchClicks);
    EXPECT_EQ(solved(), c.solved);
}

// A hold of N ticks gives N ticks of light, starting with the first tick after the release. After
// 48 held, that tick leaves tellamp at 47, the 48th leaves 0 with the lamp still on, and the 49th
// turns it off. A new hold replaces what was left: with 30 of 60 ticks used, a hold of 5 gives
// only 5, so one tick later tellamp is 4. Presses take no ticks, which is why eight of them in the
// last case still leave 19.
INSTANTIATE_TEST_SUITE_P(
    Level28, LampTable,
    ::testing::Values(
        LampCase{"DarkLettersDoNothing", {"letter 0", "letter 1", "letter 5"}, false, 0, "000000", 0, false},
        LampCase{"HoldingLightsNothing", {"hold", "tick 100", "letter 0"}, false, 0, "000000", 0, false},
        LampCase{"LitOnTheFirstTickAfterTheRelease",
                 {"hold", "tick 48", "let go", "tick 1"},
                 true,
                 47,
                 "000000",
                 0,
                 false},
        LampCase{
            "NotYetLitOnTheRelease", {"hold", "tick 48", "let go", "letter 0"}, false, 0, "000000", 0, false},
        LampCase{"LitStillOnItsLastTick",
                 {"hold", "tick 48", "let go", "tick 48", "letter 2"},
                 true,
                 0,
                 "001000",
                 1,
                 false},
        LampCase{"DarkAgainAfterIt",
                 {"hold", "tick 48", "let go", "tick 49", "letter 2"},
                 false,
                 0,
                 "000000",
                 0,
                 false},
        LampCase{"SlidingOffLetsGo",
                 {"hold", "tick 10", "slide off", "tick 1", "letter 3"},
                 true,
                 9,
                 "000100",
                 1,
                 false},
        LampCase{
            "ATouchThatEndsLetsGo", {"hold", "tick 10", "touch ends", "tick 1"}, true, 9, "000000", 0, false},
        LampCase{"AShortSecondHoldLeavesItsOwnLight",
                 {"hold", "tick 60", "let go", "tick 30", "hold", "tick 5", "let go", "tick 1"},
                 true,
                 4,
                 "000000",
                 0,
                 false},
        LampCase{"ItsLightRunsOutAfterFive",
                 {"hold", "tick 60", "let go", "tick 30", "hold", "tick 5", "let go", "tick 6"},
                 false,
                 0,
                 "000000",
                 0,
                 false},
        LampCase{"ALitLetterPressedInTheLightGoesOut",
                 {"hold", "tick 20", "let go", "tick 1", "letter 4", "letter 4"},
                 true,
                 19,
                 "000000",
                 2,
                 false},
        LampCase{"ALitLetterStaysLitThroughTheDark",
                 {"hold", "tick 2", "let go", "tick 1", "letter 4", "tick 10", "letter 4"},
                 false,
                 0,
                 "000010",
                 1,
                 false},
        LampCase{"TheLastUnlitLetterSolves",
                 {"hold", "tick 20", "let go", "tick 1", "letter 0", "letter 1", "letter 2", "letter 2",
                  "letter 3", "letter 4", "letter 5", "letter 2"},
                 true,
                 19,
                 "111111",
                 8,
                 true}),
    caseName);

TEST_F(LevelRoom, Level28AHoldOfTwoSecondsLightsTheLampForTheNextTwoSeconds) {
    enterLevel(28);
    ASSERT_TRUE(driver->down(HOLD_BUTTON));
    // The lamp is checked on every tick, dark for all 48 held and lit for the 48 after the
    // release, so a late start or a gap in the light fails here, where a look at the end alone
    // would miss it.
    for (int tick = 1; tick <= 48; ++tick) {
        driver->tick();
        ASSERT_FALSE(game().lampon) << "held, tick " << tick;
    }
    ASSERT_TRUE(driver->up(HOLD_BUTTON));
    for (int tick = 1; tick <= 48; ++tick) {
        driver->tick();
        ASSERT_TRUE(game().lampon) << "let go, tick " << tick;
        ASSERT_EQ(label(LAMP), "on");
    }
    driver->tick();
    EXPECT_FALSE(game().lampon);
    EXPECT_EQ(label(LAMP), "off");
}

TEST_F(LevelRoom, Level28TheLampStopsAsItWasOnceSolved) {
    enterLevel(28);
    ASSERT_TRUE(driver->down(HOLD_BUTTON));
    driver->tick(40);
    ASSERT_TRUE(driver->up(HOLD_BUTTON));
    driver->tick();
    for (std::size_t i = 0; i < LETTERS.size(); ++i) {
        ASSERT_TRUE(driver->press(letterPath(i)));
    }
    ASSERT_TRUE(solved());
    EXPECT_TRUE(game().level28done);
    const int left = game().tellamp;
    // The hold of 40 ticks has 39 left after the one tick above. In an unsolved room 100 more
    // would use them up and put the lamp out, so an unchanged tellamp shows that solving stopped
    // the countdown.
    driver->tick(100);
    EXPECT_EQ(game().tellamp, left);
    EXPECT_TRUE(game().lampon);
    EXPECT_EQ(label(LAMP), "on");
}

} // namespace
