/*
 * Plays rooms 16 to 20, where wheels, colours, a held button and a switch take the place of plain
 * letter presses. Helpers turn press counts, runs or short strings into lists of clip names, and
 * these feed the EveryRoom and PressTable suites. Room 18 depends on time instead of on presses,
 * so HoldTable gives it a small set of named pointer moves and compares the tick count, the lit
 * letters and the success. The remaining tests check wrapping, resting looks and what happens to
 * the button after the room is solved.
 */
#include "game/levels/PressTable.h"
#include "game/levels/RoomTable.h"

#include "art/HoldButtonArt.h"
#include "art/LetterArt.h"
#include "art/rooms/Levels16to20Art.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Levels16to20Art;
using LevelRoom = RoomFixture;
using State = LetterArt::State;

// The bare name goes into the move lists as "down " plus the name, and HOLD_BUTTON is the full
// path for direct calls to the driver. The order matters: strings in one source file are built
// from top to bottom, and both HOLD_BUTTON and ROOMS read this one.
const std::string KNOPHOLD = HoldButtonArt::INSTANCE;
const std::string HOLD_BUTTON = "spel." + KNOPHOLD;

// Presses on the letter wheels: each wheel pressed its count of times, left to right.
std::vector<std::string> wheelPresses(const std::array<int, 6>& counts) {
    std::vector<std::string> presses;
    for (std::size_t wheel = 0; wheel < counts.size(); ++wheel) {
        // A count of 0 adds nothing, which leaves that wheel at A.
        presses.insert(presses.end(), static_cast<std::size_t>(counts[wheel]), LETTER_WHEELS[wheel]);
    }
    return presses;
}

// Presses on the letter wheels in runs: wheel w (1 for the left one) pressed n times, for each {w, n}.
std::vector<std::string> wheelRuns(std::initializer_list<std::pair<std::size_t, int>> runs) {
    // Unlike a plain list of counts, runs fix the order of the wheels and may return to the same
    // wheel later. Wheel 0 would wrap round in the subtraction, and at() would throw.
    std::vector<std::string> presses;
    for (const auto& [wheel, times] : runs) {
        presses.insert(presses.end(), static_cast<std::size_t>(times), LETTER_WHEELS.at(wheel - 1));
    }
    return presses;
}

// Each count is the letter's distance from A, where the wheels start: E is 4, S is 18, C is 2, A
// is 0, P is 15 and E is 4 again.
constexpr std::array<int, 6> ESCAPE = {4, 18, 2, 0, 15, 4};
// T, W, E, N, T and Y counted from A in the same way, so 19, 22, 4, 13, 19 and 24.
constexpr std::array<int, 6> TWENTY = {19, 22, 4, 13, 19, 24};

// Room 17: each letter pressed its count of times, left to right.
std::vector<std::string> letterPresses(const std::array<int, 6>& counts) {
    std::vector<std::string> presses;
    for (std::size_t letter = 0; letter < counts.size(); ++letter) {
        presses.insert(presses.end(), static_cast<std::size_t>(counts[letter]), qLOMVIL::LETTERS[letter]);
    }
    return presses;
}

// Letters reach yellow at different points of their own colour rounds. E goes magenta, yellow and
// needs 2 presses, while S goes on, blue, yellow and needs 3.
constexpr std::array<int, 6> ALL_YELLOW = {2, 3, 3, 2, 3, 3};

// Room 19's presses: 1 to 6 for the key under that letter, S for the switch.
std::vector<std::string> level19Presses(const std::string& presses) {
    std::vector<std::string> controls;
    for (char press : presses) {
        // '1' becomes index 0. Anything other than S has to be the digit of a key, or at() throws.
        controls.push_back(press == 'S' ? LEVEL19_SWITCH : LEVEL19_SELECTORS.at(std::size_t(press - '1')));
    }
    return controls;
}

// Room 17 names yellow as the look its letters rest in, since the usual "on" is only another
// colour of the round there. Room 18 presses the button down and lets 310 ticks pass without a
// release.
const RoomPlay ROOMS[] = {
    {"Level16", 16, wheelPresses(ESCAPE), wheelPresses({1, 1, 0, 0, 0, 0}), "soundklik", false},
    {"Level17",
     17,
     letterPresses(ALL_YELLOW),
     letterPresses({1, 0, 0, 0, 0, 0}),
     "soundklikklak",
     false,
     {},
     {},
     {},
     State::Yellow},
    {"Level18", 18, {"down " + KNOPHOLD, "tick 310"}, {"down " + KNOPHOLD, "tick 40"}, "soundklik", false},
    {"Level19", 19, level19Presses("1S2S3S4S5S6S"), level19Presses("1S"), "soundklik", true},
    {"Level20", 20, wheelPresses(TWENTY), wheelPresses({1, 0, 0, 0, 0, 0}), "soundklik", false},
};

INSTANTIATE_TEST_SUITE_P(Levels16to20, EveryRoom, ::testing::ValuesIn(ROOMS), roomName);

// A wheel comes back to A after 26 presses, so 30 presses stand for 4 and show E. The fourth wheel
// must rest on A for ESCAPE: pressed once, it needs 25 more to come round, and with 24 more it
// stands at Z. The order of the wheels makes no difference, only the letters they end on.
INSTANTIATE_TEST_SUITE_P(
    LetterWheels, PressTable,
    ::testing::Values(
        PlayCase{"Escape", 16, wheelPresses(ESCAPE), true, "111111"},
        PlayCase{"EscapeRightToLeft", 16, wheelRuns({{6, 4}, {5, 15}, {3, 2}, {2, 18}, {1, 4}}), true,
                 "111111"},
        PlayCase{"EscapeButTheFirstE", 16, wheelRuns({{6, 4}, {5, 15}, {3, 2}, {2, 18}}), false, "000000"},
        PlayCase{"FourthWheelOffA", 16, wheelRuns({{1, 4}, {2, 18}, {3, 2}, {4, 1}, {5, 15}, {6, 4}}), false,
                 "000000"},
        PlayCase{"FourthWheelRoundToAOnItsTwentySixthPress", 16,
                 wheelRuns({{4, 1}, {1, 4}, {2, 18}, {3, 2}, {5, 15}, {6, 4}, {4, 25}}), true, "111111"},
        PlayCase{"FourthWheelOneShortOfA", 16,
                 wheelRuns({{4, 1}, {1, 4}, {2, 18}, {3, 2}, {5, 15}, {6, 4}, {4, 24}}), false, "000000"},
        PlayCase{"AWheelRoundOnceMore", 16, wheelPresses({30, 18, 2, 0, 15, 4}), true, "111111"},
        PlayCase{"FirstWheelOnePastE", 16, wheelPresses({5, 18, 2, 0, 15, 4}), false, "000000"},
        PlayCase{"Twenty", 20, wheelPresses(TWENTY), true, "111111"},
        PlayCase{"EscapeIsNotTwenty", 20, wheelPresses(ESCAPE), false, "000000"},
        PlayCase{"LastWheelAtXNotY", 20, wheelPresses({19, 22, 4, 13, 19, 23}), false, "000000"},
        PlayCase{"YReachedLast", 20, wheelRuns({{6, 23}, {1, 19}, {2, 22}, {3, 4}, {4, 13}, {5, 19}, {6, 1}}),
                 true, "111111"}),
    caseName);

// A number key only picks a letter, and the switch flips whichever letter was picked last. The
// pick outlives the switch, so "2SSSS" flips S four times and leaves it dark. In the last case the
// first letter is put out and lit again before the sixth is switched on.
INSTANTIATE_TEST_SUITE_P(
    LetterSelector, PressTable,
    ::testing::Values(
        PlayCase{"SwitchBeforeAnyPickChangesNothing", 19, level19Presses("S"), false, "000000"},
        PlayCase{"PickAndSwitchEachLetter", 19, level19Presses("1S2S3S4S5S6S"), true, "111111"},
        PlayCase{"InAnyOrder", 19, level19Presses("6S5S4S3S2S1S"), true, "111111"},
        PlayCase{"APickAloneLightsNothing", 19, level19Presses("123456"), false, "000000"},
        PlayCase{"TheSecondSwitchFlipsTheSameLetterBack", 19, level19Presses("1SS"), false, "000000"},
        PlayCase{"ThePickStaysAfterTheSwitch", 19, level19Presses("2SSSS"), false, "000000"},
        PlayCase{"PickingTheSameLetterAgainChangesNothing", 19, level19Presses("33S"), false, "001000"},
        PlayCase{"TheLastPickCounts", 19, level19Presses("12S"), false, "010000"},
        PlayCase{"ALetterPutOutAndLitAgain", 19, level19Presses("1S2S3S4S5S1S1S6S"), true, "111111"}),
    caseName);

// Room 16's wheels turn A to Z and round to A, the drum rolling to each letter.
TEST_F(LevelRoom, Level16WheelsTurnOneLetterAStepAndWrapAfterZ) {
    enterLevel(16);
    const std::string drum = std::string("spel.") + LETTER_WHEELS[3] + ".digitbar";
    EXPECT_EQ(driver->clip(drum)->currentFrame(), 1) << "the wheels start at A";
    // The 26th press wraps the number from 25 to 0, and the drum's label follows as "d0". The 6
    // ticks are enough for each roll to end.
    for (int press = 1; press <= 26; ++press) {
        driver->press(std::string("spel.") + LETTER_WHEELS[3]);
        EXPECT_EQ(game().dig4, press % 26);
        EXPECT_EQ(label(drum), "d" + std::to_string(press % 26));
        driver->tick(6);
        EXPECT_FALSE(driver->clip(drum)->isPlaying()) << "the drum rests on its letter";
    }
    EXPECT_EQ(game().dig1, 0);
    EXPECT_EQ(game().dig6, 0);
}

// Room 17: the looks a letter rests in after one, two, three and four presses, E first.
struct ColourCase {
    std::size_t letter;
    // The fourth look equals the first, as each round has three colours and does not pass through
    // off again.
    std::array<State, 4> looks;
};

TEST_F(LevelRoom, Level17EachLetterStepsThroughItsOwnColoursAndComesRound) {
    const ColourCase cases[] = {
        {0, {State::Magenta, State::Yellow, State::On, State::Magenta}},
        {1, {State::On, State::Blue, State::Yellow, State::On}},
        {2, {State::Blue, State::On, State::Yellow, State::Blue}},
        {3, {State::Magenta, State::Yellow, State::On, State::Magenta}},
        {4, {State::Blue, State::Magenta, State::Yellow, State::Blue}},
        {5, {State::Magenta, State::On, State::Yellow, State::Magenta}},
    };
    enterLevel(17);
    for (const ColourCase& c : cases) {
        for (std::size_t press = 0; press < c.looks.size(); ++press) {
            ASSERT_TRUE(driver->press(letterPath(c.letter)));
            // The look is worked out from the current frame, so the letter needs these ticks to
            // finish its transition first.
            driver->tick(12);
            EXPECT_EQ(LetterArt::restingStateAt(driver->clip(letterPath(c.letter))->currentFrame()),
                      c.looks[press])
                << qLOMVIL::LETTERS[c.letter] << " after " << press + 1 << " presses";
        }
    }
    EXPECT_EQ(game().kl_e, 1) << "a fourth press comes back to the first colour, never to off";
    // With four presses each, the letters rest on their first colour, and none of those is yellow.
    EXPECT_FALSE(solved());
}

TEST_F(LevelRoom, Level17LitInTheOrangeOfRoomSevenIsNotYellow) {
    enterLevel(17);
    // E gets three presses instead of two and rests on "on", while the other five stop at yellow.
    // The plain row counts only "on", hence "100000".
    for (const std::string& press : letterPresses({3, 3, 3, 2, 3, 3})) {
        driver->press("spel." + press);
    }
    EXPECT_FALSE(solved()) << "E rests lit, one colour past yellow";
    EXPECT_EQ(restingLetters(), "100000");
    // Two more presses take E on through magenta to yellow, five presses in all.
    for (const std::string& press : letterPresses({2, 0, 0, 0, 0, 0})) {
        driver->press("spel." + press);
    }
    EXPECT_TRUE(solved()) << "round again to yellow, in any order";
    EXPECT_EQ(restingLetters(State::Yellow), "111111");
}

// Room 18: holding the button climbs the ladder; a move of the hold is one of these.
struct HoldCase {
    const char* name;
    std::vector<std::string> moves; // "hold", "let go", "slide off", "slide on", "touch ends", "tick N"
    // The tick count the room should hold after the last move, which is 0 once a tick has seen the
    // button released.
    int teller;
    std::string shownOn;
    bool solved;
};

// Lets GoogleTest print a failing case by its name.
void PrintTo(const HoldCase& c, std::ostream* os) {
    *os << c.name;
}

class HoldTable : public LevelRoom, public ::testing::WithParamInterface<HoldCase> {
protected:
    engine::Stage& stage() { return driver->session().stage(); }
    // Carries out one move by its name. Anything not recognised is taken as "tick N": the number
    // is read after the five characters of "tick ", and std::stoi throws if there is none.
    void move(const std::string& move) {
        if (move == "hold") {
            ASSERT_TRUE(driver->down(HOLD_BUTTON));
        } else if (move == "let go") {
            ASSERT_TRUE(driver->up(HOLD_BUTTON));
        } else if (move == "press beside") {
            // The point (60, 300) lies beside the button. The pointer moves there before it goes
            // down, so the hold starts off the button.
            stage().pointerMove(60, 300);
            stage().pointerDown(60, 300);
        } else if (move == "slide off") {
            stage().pointerMove(60, 300);
        } else if (move == "slide on") {
            // The centre is taken from the button's bounds on the stage at that moment, and the
            // pointer moves there without a new press.
            const auto centre = driver->clip(HOLD_BUTTON)->stageBounds()->centre();
            stage().pointerMove(centre.x, centre.y);
        } else if (move == "touch ends") {
            stage().pointerLeave();
        } else {
            driver->tick(std::stoi(move.substr(5)));
        }
    }
    // The letters shown "on" right now, E first, without letting time pass.
    std::string lettersShownOn() {
        std::string row;
        for (std::size_t i = 0; i < qLOMVIL::LETTERS.size(); ++i) {
            row += label(letterPath(i)) == "on" ? '1' : '0';
        }
        return row;
    }
};

TEST_P(HoldTable, CountsTheTicksHeldWithoutABreak) {
    const HoldCase& c = GetParam();
    enterLevel(18);
    // The moves run in order with no ticks added between them, so only the "tick N" moves let time
    // pass.
    for (const std::string& m : c.moves) {
        move(m);
    }
    EXPECT_EQ(game().teller, c.teller);
    EXPECT_EQ(lettersShownOn(), c.shownOn);
    EXPECT_EQ(solved(), c.solved);
}

// The rungs stand at 100, 180, 240, 280, 300 and 310 ticks, each gap shorter than the one before.
// A break puts the count back to 0 at the next tick, so after a pause the full 310 are needed
// again. Sliding back on does not resume the hold, because it takes a press on the button to start
// one.
INSTANTIATE_TEST_SUITE_P(
    Level18, HoldTable,
    ::testing::Values(
        HoldCase{"NothingHeld", {"tick 400"}, 0, "000000", false},
        HoldCase{"EBeforeItsRung", {"hold", "tick 99"}, 99, "000000", false},
        HoldCase{"EOnTick100", {"hold", "tick 100"}, 100, "100000", false},
        HoldCase{"SOnTick180", {"hold", "tick 180"}, 180, "110000", false},
        HoldCase{"COnTick240", {"hold", "tick 240"}, 240, "111000", false},
        HoldCase{"AOnTick280", {"hold", "tick 280"}, 280, "111100", false},
        HoldCase{"POnTick300", {"hold", "tick 300"}, 300, "111110", false},
        HoldCase{"OneTickShort", {"hold", "tick 309"}, 309, "111110", false},
        HoldCase{"SolvedOnTick310", {"hold", "tick 310"}, 310, "111111", true},
        HoldCase{"LetGoWithFiveLit", {"hold", "tick 305", "let go", "tick 1"}, 0, "000000", false},
        HoldCase{"SlidOffWithFiveLit", {"hold", "tick 305", "slide off", "tick 1"}, 0, "000000", false},
        HoldCase{"TouchEndsWithThreeLit", {"hold", "tick 250", "touch ends", "tick 1"}, 0, "000000", false},
        HoldCase{"HeldAgainCountsFromNought",
                 {"hold", "tick 200", "let go", "tick 5", "hold", "tick 309"},
                 309,
                 "111110",
                 false},
        HoldCase{"HeldAgainAllTheWay",
                 {"hold", "tick 200", "let go", "tick 5", "hold", "tick 310"},
                 310,
                 "111111",
                 true},
        HoldCase{"SlidingBackOnDoesNotHold",
                 {"hold", "tick 50", "slide off", "slide on", "tick 20"},
                 0,
                 "000000",
                 false},
        HoldCase{"PressedBesideAndSlidOnDoesNotHold",
                 {"press beside", "slide on", "tick 120"},
                 0,
                 "000000",
                 false},
        // The count looks at the button once a tick, so a release and a press between two ticks go unseen.
        HoldCase{"LetGoAndHeldBetweenTwoTicks",
                 {"hold", "tick 100", "let go", "hold", "tick 210"},
                 310,
                 "111111",
                 true}),
    caseName);

TEST_F(LevelRoom, Level18TheButtonShowsItselfHeldAndClicksOncePerPress) {
    enterLevel(18);
    auto* button = driver->clip(HOLD_BUTTON);
    EXPECT_EQ(button->currentFrame(), HoldButtonArt::RELEASED);
    // Empties the log so that the first count below covers the press and the 30 held ticks alone.
    // That count empties it again, so the second one sees only the release.
    driver->events();
    ASSERT_TRUE(driver->down(HOLD_BUTTON));
    driver->tick(30);
    EXPECT_EQ(button->currentFrame(), HoldButtonArt::HELD);
    EXPECT_TRUE(game().mousedown);
    EXPECT_EQ(countEvents(driver->events(), "sound \"soundklik\""), 1)
        << "one click for the press, none a tick";
    ASSERT_TRUE(driver->up(HOLD_BUTTON));
    EXPECT_EQ(button->currentFrame(), HoldButtonArt::RELEASED);
    EXPECT_FALSE(game().mousedown);
    EXPECT_EQ(countEvents(driver->events(), "sound \"soundklik\""), 0) << "letting go is silent";
}

// Once solved the ladder stops, and the button springs back though the finger may still be on it.
TEST_F(LevelRoom, Level18StopsAtTheSuccessAndTheButtonSpringsBack) {
    enterLevel(18);
    ASSERT_TRUE(driver->down(HOLD_BUTTON));
    driver->tick(310);
    ASSERT_TRUE(solved());
    EXPECT_TRUE(game().level18done);
    EXPECT_EQ(driver->clip(HOLD_BUTTON)->currentFrame(), HoldButtonArt::RELEASED);
    EXPECT_TRUE(game().mousedown) << "the hold is the player's until the next room's start";
    ASSERT_TRUE(driver->up(HOLD_BUTTON));
    driver->tick(40);
    EXPECT_EQ(game().teller, 310);
    EXPECT_TRUE(game().mousedown) << "the release no longer reaches the room";
    EXPECT_EQ(restingLetters(), "111111");
}

} // namespace
