#include "game/levels/PressNames.h"
#include "game/levels/PressTable.h"
#include "game/levels/RoomTable.h"

#include "art/LevelScreenArt.h"
#include "art/rooms/Levels36to40Art.h"

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Levels36to40Art;
using LevelRoom = RoomFixture;

// Knocks on the tall knocker at these stage heights (smaller is higher).
std::vector<std::string> knocks(const std::vector<double>& heights) {
    std::vector<std::string> presses;
    for (double y : heights) {
        std::ostringstream knock;
        knock << LEVEL36_KNOCKER << " at " << y;
        presses.push_back(knock.str());
    }
    return presses;
}

// Room 38's bars: for each display, left to right, the numbers of the bars to press.
std::vector<std::string> barPresses(const std::vector<std::string>& barsOfEachDisplay) {
    std::vector<std::string> presses;
    for (std::size_t d = 0; d < barsOfEachDisplay.size(); ++d) {
        for (char bar : barsOfEachDisplay[d]) {
            presses.push_back(SegmentDisplayArt::segmentPath(d + 1, static_cast<std::size_t>(bar - '0')));
        }
    }
    return presses;
}

// Room 39's presses: H home, L left, R right.
std::vector<std::string> level39Presses(const std::string& keys) {
    return controlsFor(keys, "HLR", std::array{LEVEL39_HOME_KEY, LEVEL39_LEFT_KEY, LEVEL39_RIGHT_KEY});
}

std::vector<std::string> level40Keys(const std::string& typed) {
    return controlsFor(typed, "58qlomvi", LEVEL40_KEYS);
}

// Every bar lit as E S C A P E has it.
const std::vector<std::string> ESCAPE_BARS = {"12457", "12467", "1257", "123456", "12345", "12457"};
const std::string LEVEL37_WAY = "ESSCCCAAAAPPPPP222222";
// Home, right twice (the second E); home, right (P); home, left three times (E); home, left twice
// (S); home, left (C); home (A).
const std::string LEVEL39_WAY = "HRRHRHLLLHLLHLH";
const std::vector<double> RISING = {380, 320, 260, 200};

const RoomPlay ROOMS[] = {
    // The knocker swings from frame 2 as a key presses in.
    {"Level36", 36, knocks(RISING), knocks({300, 250}), "soundknock", true, {}, {"oldy"}},
    {"Level37", 37, letterPresses(LEVEL37_WAY), letterPresses("ES"), "soundklikklak", false},
    {"Level38", 38, barPresses(ESCAPE_BARS), barPresses({"1", "2"}), "soundklik", false},
    {"Level39", 39, level39Presses(LEVEL39_WAY), level39Presses("HR"), "soundklik", true},
    {"Level40", 40, level40Keys("58qlomvil"), level40Keys("58"), "soundklik", true},
};

INSTANTIATE_TEST_SUITE_P(Levels36to40, EveryRoom, ::testing::ValuesIn(ROOMS), roomName);

INSTANTIATE_TEST_SUITE_P(
    Level36, PressTable,
    ::testing::Values(PlayCase{"FourRising", 36, knocks(RISING), true, "111111"},
                      PlayCase{"ThreeRising", 36, knocks({380, 320, 260}), false, "000000"},
                      PlayCase{"SameHeightRestartsThenThreeMore", 36, knocks({380, 320, 320, 260, 200, 160}),
                               true, "111111"},
                      PlayCase{"LowerRestartsThenThreeMore", 36, knocks({380, 320, 260, 300, 240, 200, 160}),
                               true, "111111"},
                      PlayCase{"FourFalling", 36, knocks({200, 260, 320, 380}), false, "000000"},
                      PlayCase{"OneUnitHigherCounts", 36, knocks({300, 299, 298, 297}), true, "111111"},
                      // The last knock is kept as 300, so 300.2 is not higher than it.
                      PlayCase{"LessThanAUnitHigherMayNotCount", 36, knocks({380, 320, 300.9, 300.2}), false,
                               "000000"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Level37, PressTable,
    ::testing::Values(PlayCase{"OneToSix", 37, letterPresses(LEVEL37_WAY), true, "111111"},
                      PlayCase{"OneShort", 37, letterPresses("ESSCCCAAAAPPPPP22222"), false, "111111"},
                      PlayCase{"AFifthAWhenPIsDue", 37, letterPresses("ESSCCCAAAAA"), false, "000000"},
                      PlayCase{"SFirst", 37, letterPresses("S"), false, "000000"},
                      PlayCase{"TheSecondEFirst", 37, letterPresses("2"), false, "000000"},
                      PlayCase{"EAgainAfterItsOnePress", 37, letterPresses("EE"), false, "000000"},
                      PlayCase{"SkippingC", 37, letterPresses("ESSA"), false, "000000"},
                      PlayCase{"AfterAWrongPressStartAgainWithE", 37, letterPresses("ESSC2" + LEVEL37_WAY),
                               true, "111111"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Level38, PressTable,
    ::testing::Values(
        PlayCase{"Escape", 38, barPresses(ESCAPE_BARS), true, "111111"},
        PlayCase{"OneBarShortOfTheA", 38, barPresses({"12457", "12467", "1257", "12345", "12345", "12457"}),
                 false, "000000"},
        PlayCase{"OneBarTooManyOnTheC", 38,
                 barPresses({"12457", "12467", "12457", "123456", "12345", "12457"}), false, "000000"},
        PlayCase{"EveryBarLit", 38, barPresses(std::vector<std::string>(6, "1234567")), false, "000000"},
        PlayCase{"AWrongBarFlippedBack", 38,
                 barPresses({"12457", "12467", "125733", "123456", "12345", "12457"}), true, "111111"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Level39, PressTable,
    ::testing::Values(PlayCase{"TheFifteenPresses", 39, level39Presses(LEVEL39_WAY), true, "111111"},
                      PlayCase{"ArrowsBeforeTheFirstHome", 39, level39Presses("LRRL"), false, "000000"},
                      PlayCase{"HomeLightsA", 39, level39Presses("H"), false, "000100"},
                      PlayCase{"FromCToAInOneRight", 39, level39Presses("HLR"), false, "000100"},
                      PlayCase{"FromAToCInOneLeft", 39, level39Presses("HL"), false, "001000"},
                      PlayCase{"LeftAtEStays", 39, level39Presses("HLLLL"), false, "100000"},
                      PlayCase{"RightAtTheSecondEStays", 39, level39Presses("HRRR"), false, "000001"},
                      PlayCase{"HomeLeavesALetterBehind", 39, level39Presses("HRH"), false, "000110"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Level40, PressTable,
    ::testing::Values(
        PlayCase{"TheTitle", 40, level40Keys("58qlomvil"), true, "111111"},
        PlayCase{"AfterOtherKeys", 40, level40Keys("mvl58qlomvil"), true, "111111"},
        PlayCase{"OneWrongKeyAmongThem", 40, level40Keys("58qlimvil"), false, "000000", "58qlimvil"},
        PlayCase{"KeepsTheLastNine", 40, level40Keys("q58qlomvi"), false, "000000", "q58qlomvi"},
        PlayCase{"LastTwoSwapped", 40, level40Keys("58qlomvli"), false, "000000", "58qlomvli"}),
    caseName);

// The first knock of a visit counts one, whatever an earlier visit left in oldy.
TEST_F(LevelRoom, Level36FirstKnockCountsOneWhateverOldyHolds) {
    for (double left : {0.0, 250.0, 1000.0}) {
        enterLevel(36);
        game().oldy = left;
        ASSERT_TRUE(driver->pressAt(std::string("spel.") + LEVEL36_KNOCKER, 300.7));
        EXPECT_EQ(game().telklik, 1) << "oldy was " << left;
        EXPECT_EQ(game().oldy, 300) << "a knock's height is kept in whole units";
    }
}

// The knocker is tall enough to climb: four knocks a fingertip apart fit on it.
TEST_F(LevelRoom, Level36KnockerIsTallEnoughToClimb) {
    enterLevel(36);
    const std::string knocker = std::string("spel.") + LEVEL36_KNOCKER;
    const engine::Rect bounds = *driver->clip(knocker)->stageBounds();
    EXPECT_GE(bounds.h, 200);
    for (double y : RISING) {
        EXPECT_TRUE(driver->pressAt(knocker, y)) << y;
    }
    EXPECT_TRUE(solved());
}

// Room 37's letters light on their first press and pulse on the others; a wrong press darkens the
// row, its own letter through a transition.
TEST_F(LevelRoom, Level37LettersShowEachPress) {
    struct Step {
        char letter;
        const char* label;
        std::string lit;
    };
    const Step steps[] = {{'E', "offon", "100000"}, {'S', "offon", "110000"},  {'S', "onon", "110000"},
                          {'S', "onoff", "000000"}, {'C', "offoff", "000000"}, {'E', "offon", "100000"}};
    enterLevel(37);
    for (const Step& step : steps) {
        const std::string letter = "spel." + letterPresses(std::string(1, step.letter))[0];
        ASSERT_TRUE(driver->press(letter));
        EXPECT_EQ(label(letter), step.label) << step.letter;
        EXPECT_EQ(restingLetters(), step.lit) << step.letter;
    }
    EXPECT_EQ(game().tele, 1);
    EXPECT_EQ(game().tels, 0);
}

// Room 38's bars light and go dark as they are pressed.
TEST_F(LevelRoom, Level38BarsFlipEachPress) {
    enterLevel(38);
    const std::string bar = std::string("spel.") + SegmentDisplayArt::segmentPath(4, 7);
    for (int press = 1; press <= 3; ++press) {
        ASSERT_TRUE(driver->press(bar));
        EXPECT_EQ(game().lp[3][6], press % 2 == 1);
        EXPECT_EQ(driver->clip(bar)->currentFrame(),
                  press % 2 == 1 ? SegmentDisplayArt::LIT : SegmentDisplayArt::UNLIT);
    }
}

TEST_F(LevelRoom, Level39TellerCountsTheLightFromA) {
    enterLevel(39);
    const std::pair<char, int> steps[] = {{'L', 0},  {'H', 1}, {'L', -1}, {'L', -2}, {'L', -3}, {'L', -3},
                                          {'R', -2}, {'H', 1}, {'R', 2},  {'R', 3},  {'R', 3}};
    for (const auto& [key, teller] : steps) {
        driver->press("spel." + level39Presses(std::string(1, key))[0]);
        EXPECT_EQ(game().teller, teller) << key;
    }
}

// The title starts the end: the door opens, the poster's bird flies, level 41 is set up with the
// count at -80, and the saved level stays 40; the end screen comes on the 105th tick.
TEST_F(LevelRoom, Level40TitleStartsTheEnd) {
    enterLevel(40);
    driver->events();
    for (const std::string& key : level40Keys("58qlomvil")) {
        ASSERT_TRUE(driver->press("spel." + key));
    }
    EXPECT_EQ(game().gameState, qLOMVIL::STATE_EINDLEVEL_UP_LOOP);
    EXPECT_EQ(game().lvl, 41);
    EXPECT_EQ(game().tellevelup, -80);
    EXPECT_EQ(game().fademuziek, 1);
    for (const char* part : {"spel.deur", "spel.vogel"}) {
        EXPECT_EQ(driver->clip(part)->currentFrame(), 2) << part;
        EXPECT_TRUE(driver->clip(part)->isPlaying()) << part;
    }
    const auto events = driver->events();
    EXPECT_EQ(countEvents(events, "sound \"soundbird\""), 0) << "no level change's bird";
    EXPECT_EQ(countEvents(events, "ad \"showInterstitialAd\""), 0);
    const engine::Clip* ball = driver->clip("spel.okbalmovie");
    EXPECT_TRUE(ball == nullptr || !ball->isPlaying()) << "no ball";
    driver->tick(104);
    EXPECT_EQ(driver->clip("spel")->currentFrame(), 40);
    driver->tick();
    EXPECT_EQ(driver->clip("spel")->currentFrame(), LevelScreenArt::END_SCREEN);
    auto store = disk.load("escapeshared_rw_so");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->value("savedlevel", nlohmann::json()), 40);
}

} // namespace
