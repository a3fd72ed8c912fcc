/*
 * Plays rooms 2 to 5 through a driver that presses controls by path, then checks the game's
 * fields, the clip labels and the sound events. A room test stores a level, enters it through
 * Continue, presses a row of controls and looks at what they left behind. The tables ask solved()
 * before each press, so a room that opens too early fails as surely as one that stays shut.
 * Reading the letters with restingLetters() moves the game's time on. The last group runs one set
 * of checks over all four rooms.
 */
#include "GameFixture.h"

#include "game/puzzles/CodeWindow.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Each test starts in the room of one level, entered through the saved level and Continue.
class LevelRoom : public GameFixture {
protected:
    // The level is stored before the start because the menu reads it to decide whether to offer
    // Continue. A failed ASSERT here leaves only this helper, so the calling test would run on in
    // the wrong room.
    void enterLevel(int level) {
        storeSavedLevel(level);
        startToMenu();
        playFromMenu("menu.continuebutton");
        ASSERT_EQ(game().lvl, level);
    }
    bool solved() { return game().gameState == qLOMVIL::STATE_LEVEL_UP; }
    std::string letterPath(std::size_t i) { return std::string("spel.") + qLOMVIL::LETTERS[i]; }
    // Which letters rest lit once their transitions are over: a transition rests on its last frame,
    // under its own label, so the label tells the state it ended in.
    std::string restingLetters() {
        // Twelve ticks must outlast the longest transition. If a letter still plays after them,
        // the check below fails instead of trusting a label seen halfway.
        driver->tick(12);
        const std::set<std::string> lit = {"on", "offon", "onon"};
        std::string row;
        for (std::size_t i = 0; i < qLOMVIL::LETTERS.size(); ++i) {
            EXPECT_FALSE(driver->clip(letterPath(i))->isPlaying());
            // A label outside the set counts as out, so with just the first letter lit the row
            // reads 100000.
            row += lit.count(label(letterPath(i))) != 0 ? '1' : '0';
        }
        return row;
    }
};

// One row of presses for a code room. The window is compared whether or not the room opens.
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
        // For 1123456 the window reads 112345 after six presses and the room must still be shut.
        // The seventh press pushes out the oldest 1 and leaves 123456, which opens it.
        ASSERT_FALSE(solved()) << "solved early, before press " << i + 1;
        ASSERT_TRUE(driver->press(std::string("spel.knop") + c.presses[i])) << c.presses[i];
    }
    EXPECT_EQ(solved(), c.solvedOnLast);
    EXPECT_EQ(game().codestring, c.window);
    // Solving lights the six letters together, while a wrong code lights none, however much of it
    // was right.
    EXPECT_EQ(restingLetters(), c.solvedOnLast ? "111111" : "000000");
}

// The window is as long as the answer: six keys in level 3, four in level 5. EchoedStart passes
// through eeef, eefi and efiv before it reads five, so wrong keys need no reset.
INSTANTIATE_TEST_SUITE_P(Levels3And5, CodeWindowTable,
                         ::testing::Values(CodeCase{"RepeatedStart", 3, "1123456", true, "123456"},
                                           CodeCase{"Backwards", 3, "654321", false, "654321"},
                                           CodeCase{"SlidesOn", 3, "123451", false, "123451"},
                                           CodeCase{"SlidesOnThenSolves", 3, "12345123456", true, "123456"},
                                           CodeCase{"Five", 5, "ffive", true, "five"},
                                           CodeCase{"EchoedStart", 5, "eeefive", true, "five"},
                                           CodeCase{"AlmostFive", 5, "fivf", false, "fivf"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Works on CodeWindow without a game: enter changes the window in place and returns whether it now
// matches the answer. A full 123456 that takes a 1 drops its oldest character and becomes 234561.
TEST(CodeWindow, KeepsAsManyCharactersAsTheAnswer) {
    const std::vector<std::tuple<std::string, std::string, std::string, bool>> cases = {
        {"", "1", "1", false},
        {"12345", "6", "123456", true},
        {"123456", "1", "234561", false},
        {"fiv", "e", "five", true}};
    for (const auto& [before, key, after, opens] : cases) {
        std::string window = before;
        // The length of the expected window picks the answer, so a new row for the digit code
        // can't expect a window of exactly four characters.
        const std::string answer = after.size() == 4 ? "five" : "123456";
        EXPECT_EQ(CodeWindow::enter(window, key, answer), opens) << before << "+" << key;
        EXPECT_EQ(window, after);
    }
}

TEST_F(LevelRoom, Level3KeysStopAfterTheSuccess) {
    enterLevel(3);
    for (char key : std::string("123456")) {
        driver->press(std::string("spel.knop") + key);
    }
    ASSERT_TRUE(solved());
    // If this key still counted, the window would slide on to 234561.
    driver->press("spel.knop1");
    EXPECT_EQ(game().codestring, "123456");
    EXPECT_FALSE(game().isArmed(*driver->clip("spel.knop1")));
}

TEST_F(LevelRoom, Level2LettersAreSwitches) {
    enterLevel(2);
    driver->press(letterPath(0));
    driver->press(letterPath(0));
    EXPECT_FALSE(game().on_e);
    EXPECT_EQ(restingLetters(), "000000");
    for (std::size_t i = 1; i < 6; ++i) {
        driver->press(letterPath(i));
    }
    EXPECT_EQ(restingLetters(), "011111");
    // Puts out index 3, leaving 011011. Index 0 then gives 111011, still one short, until index 3
    // is lit again.
    driver->press(letterPath(3));
    EXPECT_FALSE(solved()) << "putting a letter out never solves";
    driver->press(letterPath(0));
    EXPECT_FALSE(solved());
    driver->press(letterPath(3));
    EXPECT_TRUE(solved()) << "the press that lights the sixth letter solves";
    EXPECT_EQ(restingLetters(), "111111");
    // An armed switch would go out on this press, so on_c staying true shows that it was ignored.
    driver->press(letterPath(2));
    EXPECT_TRUE(game().on_c) << "letters are disarmed after the success";
}

struct LockCase {
    const char* name;
    std::string presses; // 's' selects (knop1), 'l' locks (knop2)
    bool solvedOnLast;
    std::string lit;
};

void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class LockInTable : public LevelRoom, public ::testing::WithParamInterface<LockCase> {};

// A select moves one letter on and puts out the one before it unless that one is locked. A lock
// holds the letter selected at that moment.
TEST_P(LockInTable, LightsLocksAndPutsOut) {
    const LockCase& c = GetParam();
    enterLevel(4);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
        ASSERT_FALSE(solved()) << "solved early, before press " << i + 1;
        ASSERT_TRUE(driver->press(c.presses[i] == 's' ? "spel.knop1" : "spel.knop2"));
    }
    EXPECT_EQ(solved(), c.solvedOnLast);
    EXPECT_EQ(restingLetters(), c.lit);
}

// In sslsssss the second letter is locked and five selects walk over the third to sixth and back
// to the first, giving 110000. One more select lands on the locked letter instead of skipping it,
// and the first goes out: 010000.
INSTANTIATE_TEST_SUITE_P(Level4, LockInTable,
                         ::testing::Values(LockCase{"LockBeforeSelectLocksNothing", "ls", false, "100000"},
                                           LockCase{"SixSelectsLeaveTheLastE", "ssssss", false, "000001"},
                                           LockCase{"SeventhWrapsToE", "sssssss", false, "100000"},
                                           LockCase{"LockedStaysLit", "sslsssss", false, "110000"},
                                           LockCase{"WrapOntoTheLockedLetter", "sslssssss", false, "010000"},
                                           LockCase{"SelectLockFiveTimesThenSelect", "slslslslsls", true,
                                                    "111111"}),
                         [](const auto& info) { return std::string(info.param.name); });

// What every level of the room family shares: its shortest way out, a start with some presses in
// it, the sound of a press and whether its controls are push keys.
struct LevelPlay {
    const char* name;
    int level;
    std::vector<std::string> shortest; // instance names on the level screen
    // Must change at least one field that scratch() reads, or the test of coming back stops at its
    // own precondition.
    std::vector<std::string> someWay;
    const char* sound;
    bool pushKeys;
};

void PrintTo(const LevelPlay& c, std::ostream* os) {
    *os << c.name;
}

// Stands above LEVEL_PLAYS because that table copies it while being initialised, and such objects
// in one source file are initialised in the order they are defined.
const std::vector<std::string> L2_LETTERS = {"letter_e", "letter_s", "letter_c",
                                             "letter_a", "letter_p", "letter_e2"};

// Level 4 takes eleven presses: five letters are selected and locked, and selecting the sixth
// already opens the room, so it needs no lock.
const std::vector<LevelPlay> LEVEL_PLAYS = {
    {"Level2", 2, L2_LETTERS, {"letter_s", "letter_a"}, "soundklikklak", false},
    {"Level3",
     3,
     {"knop1", "knop2", "knop3", "knop4", "knop5", "knop6"},
     {"knop1", "knop2"},
     "soundklik",
     true},
    {"Level4",
     4,
     {"knop1", "knop2", "knop1", "knop2", "knop1", "knop2", "knop1", "knop2", "knop1", "knop2", "knop1"},
     {"knop1", "knop2", "knop1"},
     "soundklik",
     true},
    {"Level5", 5, {"knopf", "knopi", "knopv", "knope"}, {"knopf", "knopi"}, "soundklik", true},
};

// The level's scratch fields, to compare before and after.
std::string scratch(qLOMVIL& game) {
    // After f and i in level 5 the text begins with "fi|". A scratch field left out of this string
    // could change without the comparing tests noticing.
    std::string fields = game.codestring + "|" + std::to_string(game.laatste) + "|";
    for (bool on : {game.on_e, game.on_s, game.on_c, game.on_a, game.on_p, game.on_e2}) {
        fields += on ? '1' : '0';
    }
    fields += "|";
    for (bool locked : {game.conf_e, game.conf_s, game.conf_c, game.conf_a, game.conf_p, game.conf_e2}) {
        fields += locked ? '1' : '0';
    }
    return fields;
}

class EveryRoom : public LevelRoom, public ::testing::WithParamInterface<LevelPlay> {
protected:
    void pressAll(const std::vector<std::string>& controls) {
        for (const std::string& control : controls) {
            ASSERT_TRUE(driver->press("spel." + control)) << control;
        }
    }
    // Every control of the room, once each.
    std::set<std::string> controls() { return {GetParam().shortest.begin(), GetParam().shortest.end()}; }
};

TEST_P(EveryRoom, TheShortestWayOutSolvesOnItsLastPress) {
    const LevelPlay& c = GetParam();
    enterLevel(c.level);
    for (std::size_t i = 0; i < c.shortest.size(); ++i) {
        ASSERT_FALSE(solved()) << "solved early, before press " << i + 1;
        ASSERT_TRUE(driver->press("spel." + c.shortest[i]));
    }
    EXPECT_TRUE(solved());
    EXPECT_EQ(restingLetters(), "111111");
}

TEST_P(EveryRoom, EachPressSoundsAndAKeyPlaysItsPress) {
    const LevelPlay& c = GetParam();
    enterLevel(c.level);
    // Drops the events of the way in, so that the first count below covers a single press.
    driver->events();
    // The set removes repeats and sorts by name, so level 5 goes e, f, i, v and stays shut. In
    // levels 2 and 3 the last press of this loop solves the room, and it must still sound exactly
    // once.
    for (const std::string& control : controls()) {
        ASSERT_TRUE(driver->press("spel." + control));
        const std::vector<std::string> events = driver->events();
        EXPECT_EQ(countEvents(events, std::string("sound \"") + c.sound + "\""), 1) << control;
        if (c.pushKeys) {
            EXPECT_EQ(driver->clip("spel." + control)->currentFrame(), 2) << control << " plays from frame 2";
            EXPECT_TRUE(driver->clip("spel." + control)->isPlaying()) << control;
        }
        driver->tick(12);
    }
}

TEST_P(EveryRoom, PressesAfterTheSuccessChangeNothing) {
    const LevelPlay& c = GetParam();
    enterLevel(c.level);
    pressAll(c.shortest);
    ASSERT_TRUE(solved());
    const std::string solvedFields = scratch(game());
    driver->events();
    for (const std::string& control : controls()) {
        driver->press("spel." + control);
        EXPECT_FALSE(game().isArmed(*driver->clip("spel." + control))) << control;
    }
    EXPECT_EQ(scratch(game()), solvedFields);
    EXPECT_EQ(countEvents(driver->events(), std::string("sound \"") + c.sound + "\""), 0);
    EXPECT_TRUE(solved());
}

// Leaving halfway and coming back through Continue must not carry the old presses into the room.
TEST_P(EveryRoom, ComingBackStartsTheRoomClean) {
    const LevelPlay& c = GetParam();
    enterLevel(c.level);
    // Taken from the first entry, so the return is measured against the game's own fresh start and
    // not against fixed values.
    const std::string clean = scratch(game());
    pressAll(c.someWay);
    ASSERT_NE(scratch(game()), clean) << "the presses must leave a trace for this test to mean anything";
    ASSERT_TRUE(driver->press("spel.barondermovie.baronder.knopquit"));
    driver->tick();
    playFromMenu("menu.continuebutton");
    ASSERT_EQ(game().lvl, c.level);
    EXPECT_EQ(scratch(game()), clean);
    for (std::size_t i = 0; i < qLOMVIL::LETTERS.size(); ++i) {
        EXPECT_EQ(label(letterPath(i)), "off") << qLOMVIL::LETTERS[i];
    }
    // Old presses would show here too: in level 2, letter_s and letter_a left lit would be
    // switched off by the shortest way, and the room would stay shut.
    pressAll(c.shortest);
    EXPECT_TRUE(solved()) << "the shortest way out still works after coming back";
}

INSTANTIATE_TEST_SUITE_P(Levels2To5, EveryRoom, ::testing::ValuesIn(LEVEL_PLAYS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelRoom, BarBirdShowsOnlyOnLevelFive) {
    // Goes in through the menu again for each level. A null clip means the bird is absent, so its
    // presence must match level 5 exactly.
    for (int level : {2, 3, 4, 5}) {
        enterLevel(level);
        EXPECT_EQ(driver->clip("spel.barondermovie.baronder.vogel") != nullptr, level == 5)
            << "level " << level;
    }
}

} // namespace
