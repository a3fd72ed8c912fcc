/*
 * Plays rooms 6 to 10 through a driver that presses clips by path and advances ticks, then checks
 * the game's fields, clip labels and logged sounds. Whole play-throughs stand in ROOMS as move
 * lists and run through the shared EveryRoom suite, while the Room fixture adds helpers for tests
 * that look at a single rule of a room. Presses advance no ticks themselves, so the order of
 * presses and ticks decides whether two presses fall between the same two ticks. Each test enters
 * its room before it presses or reads anything.
 */
#include "game/levels/RoomTable.h"

#include "art/LampArt.h"
#include "art/LeafArt.h"
#include "art/LetterArt.h"
#include "art/PerchBirdArt.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

const auto& LETTERS = qLOMVIL::LETTERS;

// The path comes without "spel." in front: the move lists use it as it is, and tests that call the
// driver directly add the prefix.
std::string leafButton(std::size_t leaf) {
    return std::string(LeafArt::LEAVES[leaf].instance) + "." + LeafArt::BUTTON;
}

// Room 7: each letter pressed until it shows "on": E 3, S 1, C 2, A 3, P 3, second E 2.
std::vector<std::string> colourWayOut() {
    const int presses[] = {3, 1, 2, 3, 3, 2};
    std::vector<std::string> moves;
    for (std::size_t letter = 0; letter < LETTERS.size(); ++letter) {
        moves.insert(moves.end(), static_cast<std::size_t>(presses[letter]), LETTERS[letter]);
    }
    return moves;
}

// Room 8: the leaves start at positions 3, 3, 4 and 2 and need 2, 2, 1 and 3 turns; leaves turn side
// by side, a turn takes ten ticks.
std::vector<std::string> leavesWayOut() {
    // Position 1 is upright and a turn adds one, wrapping after 4, so the last leaf goes 2, 3, 4,
    // 1. Each round presses only the leaves that still need a turn. The 11 ticks between rounds
    // outlast a turn, because a leaf takes no press while it is turning.
    return {leafButton(0), leafButton(1), leafButton(2), leafButton(3), "tick 11", leafButton(0),
            leafButton(1), leafButton(3), "tick 11",     leafButton(3), "tick 11"};
}

// Room 6 has to wait for the lamp first, as presses in the dark do nothing. Room 9 needs 311 ticks
// because the first tick after entering does not add to its count of 310. Room 10 presses P, E, A,
// C and the second E, leaving out S.
const RoomPlay ROOMS[] = {
    {"Level6",
     6,
     {"until lampon", LETTERS[0], LETTERS[1], LETTERS[2], LETTERS[3], LETTERS[4], LETTERS[5]},
     {"until lampon", LETTERS[1]},
     "soundklikklak",
     false,
     {"until lampon"},
     {"randomint"}},
    {"Level7", 7, colourWayOut(), {LETTERS[0]}, "soundklikklak", false},
    {"Level8", 8, leavesWayOut(), {leafButton(0), "tick 11"}, "soundpaper", false},
    {"Level9", 9, {"tick 311"}, {"tick 50"}, "", false, {}, {"oldx", "oldy", "currentx", "currenty"}},
    {"Level10",
     10,
     {LETTERS[4], LETTERS[0], LETTERS[3], LETTERS[2], LETTERS[5]},
     {LETTERS[4], LETTERS[0]},
     "soundklikklak",
     false},
};

INSTANTIATE_TEST_SUITE_P(Levels06to10, EveryRoom, ::testing::ValuesIn(ROOMS), roomName);

class Room : public RoomFixture {
protected:
    // A failed ASSERT leaves only this helper, so the calling test runs on after the failure is
    // recorded.
    void pressLetter(std::size_t i) { ASSERT_TRUE(driver->press(letterPath(i))); }
    // Reading the events also empties the log, so a test that wants only its own sounds calls
    // events() once beforehand and drops the result.
    int soundsOf(const std::string& sound) {
        return countEvents(driver->events(), "sound \"" + sound + "\"");
    }
    // The letters shown "on" right now, E first, without letting time pass.
    std::string lettersShownOn() {
        std::string row;
        for (std::size_t i = 0; i < LETTERS.size(); ++i) {
            // Only the exact label "on" counts, so a letter still playing a transition such as
            // "offon" gives 0.
            row += label(letterPath(i)) == "on" ? '1' : '0';
        }
        return row;
    }
    // Does not tick when the lamp is already in the wanted state. The limit of 200 is above the
    // longest phase of 121 ticks, so reaching it means the lamp has stopped switching.
    void tickUntilLamp(bool lit) {
        for (int i = 0; i < 200 && game().lampon != lit; ++i) {
            driver->tick();
        }
        ASSERT_EQ(game().lampon, lit);
    }
    engine::Stage& stage() { return driver->session().stage(); }
};

// Level 6.

TEST_F(Room, Level6PressesWhileTheLampIsDarkDoNothingAtAll) {
    enterLevel(6);
    ASSERT_FALSE(game().lampon);
    driver->events();
    for (std::size_t i = 0; i < LETTERS.size(); ++i) {
        pressLetter(i);
    }
    EXPECT_EQ(soundsOf("soundklikklak"), 0);
    EXPECT_EQ(restingLetters(), "000000");
    EXPECT_FALSE(game().on_e);
}

TEST_F(Room, Level6ALetterLitUnderTheLampStaysLitThroughTheDark) {
    enterLevel(6);
    tickUntilLamp(true);
    pressLetter(2);
    tickUntilLamp(false);
    tickUntilLamp(true);
    tickUntilLamp(false);
    EXPECT_TRUE(game().on_c);
    EXPECT_EQ(restingLetters(), "001000");
}

TEST_F(Room, Level6EveryLampPhaseLasts61Or91Or121Ticks) {
    enterLevel(6);
    bool lit = game().lampon;
    // The draw for the running phase is read at its start, as the next switch brings a new one. A
    // draw of 60 gives a phase of 61 ticks.
    int ticks = 0, phaseLength = game().randomint + 1;
    for (int phases = 0; phases < 12;) {
        driver->tick();
        ++ticks;
        if (game().lampon != lit) {
            EXPECT_THAT(ticks, ::testing::AnyOf(61, 91, 121));
            EXPECT_EQ(ticks, phaseLength) << "a phase lasts its own draw plus one";
            EXPECT_EQ(driver->clip("spel." + std::string(LampArt::INSTANCE))->currentLabel(),
                      game().lampon ? "on" : "off");
            lit = game().lampon;
            phaseLength = game().randomint + 1;
            ticks = 0;
            ++phases;
        }
    }
}

TEST_F(Room, Level6LampStopsOnceSolved) {
    enterLevel(6);
    tickUntilLamp(true);
    for (std::size_t i = 0; i < LETTERS.size(); ++i) {
        pressLetter(i);
    }
    ASSERT_TRUE(solved());
    const int count = game().tellamp;
    // 130 ticks are more than the longest phase of 121, so a lamp that was still running would
    // have gone dark by now.
    driver->tick(130);
    EXPECT_EQ(game().tellamp, count);
    EXPECT_TRUE(game().lampon);
}

// Level 7.

TEST_F(Room, Level7FourPressesBringALetterBackToItsFirstColour) {
    enterLevel(7);
    for (int press = 0; press < 4; ++press) {
        pressLetter(0);
    }
    // The colours go round in threes: the third press brings E to "on" and the fourth wraps its
    // number to 1. The label "onm" is the transition from there, and the 12 ticks let it finish
    // before the resting frame is read.
    EXPECT_EQ(game().kl_e, 1);
    EXPECT_EQ(label(letterPath(0)), "onm");
    driver->tick(12);
    EXPECT_EQ(LetterArt::restingStateAt(driver->clip(letterPath(0))->currentFrame()),
              LetterArt::State::Magenta);
}

TEST_F(Room, Level7SolvesOnThePressThatBringsTheLastLetterToOnInAnyOrder) {
    enterLevel(7);
    // Pairs of letter index and press count, last letter first. E gets two of its three presses,
    // so a single press is left to solve the room.
    const std::vector<std::pair<std::size_t, int>> backwards = {{5, 2}, {4, 3}, {3, 3},
                                                                {2, 2}, {1, 1}, {0, 2}};
    for (const auto& [letter, presses] : backwards) {
        for (int i = 0; i < presses; ++i) {
            pressLetter(letter);
        }
    }
    EXPECT_FALSE(solved()) << "E is one colour short";
    pressLetter(0);
    EXPECT_TRUE(solved());
    EXPECT_EQ(driver->clip("spel." + std::string(PerchBirdArt::BIRD_AND_BALL))->currentFrame(), 2)
        << "the bird and ball picture plays";
}

// Level 8.

TEST_F(Room, Level8ATurningLeafTakesNoPressAndCountsOnlyOnceAtRest) {
    enterLevel(8);
    ASSERT_EQ(game().blad3pos, 4);
    ASSERT_TRUE(driver->press("spel." + leafButton(2)));
    // This press comes before the turn's first tick and the next one halfway through it. Had
    // either counted, the leaf would end beyond position 1.
    driver->press("spel." + leafButton(2));
    driver->tick(5);
    driver->press("spel." + leafButton(2));
    EXPECT_EQ(game().blad3pos, 4) << "on its way to upright, the leaf still counts as where it left";
    driver->tick(6);
    EXPECT_EQ(game().blad3pos, 1);
    EXPECT_EQ(driver->clip("spel." + std::string(LeafArt::LEAVES[2].instance))->currentFrame(), 1)
        << "one turn, whatever the presses during it";
}

TEST_F(Room, Level8PressesBetweenTwoTicksGiveOneRustleAndOneBirdMove) {
    enterLevel(8);
    driver->events();
    driver->press("spel." + leafButton(0));
    driver->press("spel." + leafButton(1));
    driver->tick();
    EXPECT_EQ(soundsOf("soundpaper"), 1);
    EXPECT_EQ(game().teller, 1);
    EXPECT_EQ(driver->clip("spel." + std::string(PerchBirdArt::PERCH_BIRD))->currentLabel(), "b1");
    // The first leaf must come to rest before it can take the press that moves the bird on to
    // "b2".
    driver->tick(12);
    driver->press("spel." + leafButton(0));
    driver->tick();
    EXPECT_EQ(driver->clip("spel." + std::string(PerchBirdArt::PERCH_BIRD))->currentLabel(), "b2");
}

TEST_F(Room, Level8SolvesOnTheTickTheLastLeafRestsUpright) {
    enterLevel(8);
    for (int turn = 0; turn < 3; ++turn) {
        for (std::size_t leaf : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
            // Leaves 0 and 1 get two turns and leaf 3 gets three. Index 2, whose position is
            // blad3pos, is left out so that its single turn can finish the room.
            if (turn < 2 || leaf == 3) {
                driver->press("spel." + leafButton(leaf));
            }
        }
        driver->tick(11);
    }
    ASSERT_FALSE(solved()) << "leaf 3 still lies on its side";
    driver->press("spel." + leafButton(2));
    int ticks = 0;
    while (!solved() && ticks < 20) {
        driver->tick();
        ++ticks;
        if (!solved()) {
            // While the room is unsolved the leaf may not yet count as upright, which ties the
            // success to the very tick that sets position 1.
            EXPECT_NE(game().blad3pos, 1);
        }
    }
    EXPECT_TRUE(solved());
    EXPECT_TRUE(game().level8done);
    EXPECT_EQ(restingLetters(), "111111");
}

// Level 9.

TEST_F(Room, Level9LettersLightAfterStillTicksAndAMoveBreaksTheCount) {
    enterLevel(9);
    driver->tick(301);
    EXPECT_EQ(game().teller, 300);
    EXPECT_EQ(lettersShownOn(), "111110");
    // Two units within one tick are enough to count as a move.
    stage().pointerMove(stage().mouseX + 2, stage().mouseY);
    driver->tick();
    EXPECT_EQ(game().teller, 0);
    EXPECT_EQ(lettersShownOn(), "000000");
}

TEST_F(Room, Level9ADriftOfLessThanTwoPerTickNeverBreaksTheCount) {
    enterLevel(9);
    driver->tick();
    // The drift adds up to hundreds of units, so the test passes only if each tick compares the
    // pointer with the tick before and not with where it started.
    for (int i = 0; i < 309; ++i) {
        // Heights count in whole units, so the drift upwards is one a tick.
        stage().pointerMove(stage().mouseX + 1.9, stage().mouseY - 1);
        driver->tick();
        ASSERT_FALSE(solved()) << "after " << i + 1 << " still ticks";
    }
    stage().pointerMove(stage().mouseX + 1.9, stage().mouseY);
    driver->tick();
    EXPECT_TRUE(solved()) << "the 310th still tick";
}

TEST_F(Room, Level9ATouchAtANewPlaceCountsAsAMove) {
    enterLevel(9);
    driver->tick(150);
    ASSERT_EQ(game().teller, 149);
    stage().pointerDown(40, 300);
    stage().pointerUp(40, 300);
    driver->tick();
    EXPECT_EQ(game().teller, 0);
}

TEST_F(Room, Level9CountStopsOnceSolved) {
    enterLevel(9);
    driver->tick(311);
    ASSERT_TRUE(solved());
    EXPECT_TRUE(game().level9done);
    driver->tick(40);
    EXPECT_EQ(game().teller, 310);
}

// Level 10.

struct PeaceCase {
    const char* name;
    // Indices into LETTERS, where 0 and 5 are the two Es.
    std::vector<std::size_t> presses;
    bool solvedOnLast;
    std::string lit;
    // The label of the last letter pressed, read straight after the press while it still names the
    // transition.
    const char* lastLabel;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const PeaceCase& c, std::ostream* os) {
    *os << c.name;
}

class PeaceTable : public Room, public ::testing::WithParamInterface<PeaceCase> {};

TEST_P(PeaceTable, SpellsPeaceWithBothEs) {
    const PeaceCase& c = GetParam();
    enterLevel(10);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
        // Checked before each press, so a solved case can only have been solved by its last one.
        ASSERT_FALSE(solved()) << "solved early, before press " << i + 1;
        pressLetter(c.presses[i]);
    }
    EXPECT_EQ(solved(), c.solvedOnLast);
    EXPECT_EQ(label(letterPath(c.presses.back())), c.lastLabel);
    EXPECT_EQ(restingLetters(), c.lit);
}

// A wrong letter puts the whole row out and plays "offoff". The two Es may come in either order,
// but the same E does not serve twice. Success lights S as well, though it was not pressed.
INSTANTIATE_TEST_SUITE_P(
    Level10, PeaceTable,
    ::testing::Values(PeaceCase{"FirstEThenSecond", {4, 0, 3, 2, 5}, true, "111111", "offon"},
                      PeaceCase{"SecondEThenFirst", {4, 5, 3, 2, 0}, true, "111111", "offon"},
                      PeaceCase{"TheSameETwice", {4, 0, 3, 2, 0}, false, "000000", "offoff"},
                      PeaceCase{"SResets", {4, 0, 1}, false, "000000", "offoff"},
                      PeaceCase{"PTwiceGoesDark", {4, 4}, false, "000000", "onoff"},
                      PeaceCase{"StartsAgainAfterAReset", {4, 0, 1, 4, 0, 3, 2, 5}, true, "111111", "offon"}),
    caseName);

} // namespace
