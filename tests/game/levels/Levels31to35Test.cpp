/*
 * Plays rooms 31 to 35 through short strings of presses, which controlsFor turns into control
 * paths. The ROOMS rows feed the shared EveryRoom tests. The PressTable rows give a sequence,
 * whether its last press solves the room, and the row of letters it leaves. Single tests enter a
 * room themselves and press under "spel." to read what a table row cannot hold: fields, frames,
 * sounds and labels. In every row of lights the first digit is E and the last is the second E.
 */
#include "game/levels/PressNames.h"
#include "game/levels/PressTable.h"
#include "game/levels/RoomTable.h"

#include "art/rooms/Levels31to35Art.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace Levels31to35Art;
using LevelRoom = RoomFixture;

// A letter picks the key at its own place in "nwes": "wesee" gives the second, third, fourth,
// third and third of LEVEL31_KEYS. A letter outside "nwes" makes controls.at throw
// std::out_of_range.
std::vector<std::string> level31Keys(const std::string& typed) {
    return controlsFor(typed, "nwes", LEVEL31_KEYS);
}

// Room 32's presses: the wheel's number for each press.
std::vector<std::string> level32Presses(const std::string& wheels) {
    // The digits are places in LEVEL32_WHEELS counted from one, so '1' presses element 0.
    return controlsFor(wheels, "123", LEVEL32_WHEELS);
}

// Room 34's presses: H home, L left, R right.
std::vector<std::string> level34Presses(const std::string& keys) {
    return controlsFor(keys, "HLR", std::array{LEVEL34_HOME_KEY, LEVEL34_LEFT_KEY, LEVEL34_RIGHT_KEY});
}

// Six keys spell the ten letters, since o, t, f, s, e and n are the different ones in
// "ottffssent".
std::vector<std::string> level35Keys(const std::string& typed) {
    return controlsFor(typed, "otfsen", LEVEL35_KEYS);
}

// Home, then right five times, four times ... once, then home: each round leaves one letter lit,
// from the second E back to S.
const std::string LEVEL34_WAY = "HRRRRRHRRRRHRRRHRRHRH";

// Built at start-up from LEVEL34_WAY, which must stay defined above it: strings in one source file
// are initialized in the order they are written.
const RoomPlay ROOMS[] = {
    {"Level31", 31, level31Keys("wesee"), level31Keys("we"), "soundklik", true},
    {"Level32", 32, level32Presses("1111223333333"), level32Presses("12"), "soundklik", false},
    {"Level33", 33, letterPresses("CA"), letterPresses("E"), "soundklikklak", false},
    {"Level34", 34, level34Presses(LEVEL34_WAY), level34Presses("HR"), "soundklik", true},
    {"Level35", 35, level35Keys("ottffssent"), level35Keys("ot"), "soundklik", true},
};

INSTANTIATE_TEST_SUITE_P(Levels31to35, EveryRoom, ::testing::ValuesIn(ROOMS), roomName);

// The optional last string is what codestring must hold. Six keys "snwese" leave "nwese": the
// oldest drops out once five are held.
INSTANTIATE_TEST_SUITE_P(
    Level31, PressTable,
    ::testing::Values(PlayCase{"Wesee", 31, level31Keys("wesee"), true, "111111"},
                      PlayCase{"NorthFirst", 31, level31Keys("nwesee"), true, "111111"},
                      PlayCase{"SInsteadOfTheLastE", 31, level31Keys("weses"), false, "000000", "weses"},
                      PlayCase{"SlidPastThenWesee", 31, level31Keys("wesesnwesee"), true, "111111"},
                      PlayCase{"KeepsTheLastFive", 31, level31Keys("snwese"), false, "000000", "nwese"}),
    caseName);

// The way out is four turns of wheel 1, two of wheel 2 and seven of wheel 3, in any order. Twelve
// turns of wheel 2 also do, as 12 wraps past nine to 2, while an eighth turn of wheel 3 leaves 4 2
// 8 and no solution.
INSTANTIATE_TEST_SUITE_P(
    Level32, PressTable,
    ::testing::Values(
        PlayCase{"FourTwoSeven", 32, level32Presses("1111223333333"), true, "111111"},
        PlayCase{"FirstWheelLast", 32, level32Presses("3333333221111"), true, "111111"},
        PlayCase{"SecondWheelLast", 32, level32Presses("1111333333322"), true, "111111"},
        PlayCase{"MixedTurns", 32, level32Presses("3132313231313"), true, "111111"},
        PlayCase{"SecondWheelWrapsPastNine", 32, level32Presses("22222222222211113333333"), true, "111111"},
        PlayCase{"ThirdWheelOnePastSeven", 32, level32Presses("33333333111122"), false, "000000"},
        PlayCase{"EachWheelOneStep", 32, level32Presses("123"), false, "000000"}),
    caseName);

// A press flips a fixed group of letters, so pressing it again undoes it. C flips 101010 and A
// flips 010101, which together make 111111. In "SSCPPA" the two S and the two P cancel, leaving C
// and A.
INSTANTIATE_TEST_SUITE_P(
    Level33, PressTable,
    ::testing::Values(PlayCase{"CThenA", 33, letterPresses("CA"), true, "111111"},
                      PlayCase{"AThenC", 33, letterPresses("AC"), true, "111111"},
                      PlayCase{"ELightsItselfAndC", 33, letterPresses("E"), false, "101000"},
                      PlayCase{"CLightsEAndP", 33, letterPresses("C"), false, "101010"},
                      PlayCase{"ALightsSAndTheSecondE", 33, letterPresses("A"), false, "010101"},
                      PlayCase{"SameLetterTwiceRestoresTheRow", 33, letterPresses("EE"), false, "000000"},
                      PlayCase{"TwiceOverTheOthersDoNotMatter", 33, letterPresses("SSCPPA"), true, "111111"},
                      PlayCase{"EveryLetterOnce", 33, letterPresses("ESCAP2"), false, "001100"}),
    caseName);

// The light darkens the letter it leaves and flips the one it reaches. "HRH" gives 110000; a
// further R leaves E dark and S dark underfoot only once the light has moved on, so "HRHRR" ends
// at 001000. Nearest first fails for this reason: each longer walk clears the letter left by the
// one before, ending at 100001.
INSTANTIATE_TEST_SUITE_P(
    Level34, PressTable,
    ::testing::Values(
        PlayCase{"TheTwentyOnePresses", 34, level34Presses(LEVEL34_WAY), true, "111111"},
        PlayCase{"ArrowsBeforeTheFirstHome", 34, level34Presses("LRRL"), false, "000000"},
        PlayCase{"HomeLightsE", 34, level34Presses("H"), false, "100000"},
        PlayCase{"TheLightWalksRight", 34, level34Presses("HRR"), false, "001000"},
        PlayCase{"LeftAtEStays", 34, level34Presses("HL"), false, "100000"},
        PlayCase{"RightAtTheSecondEStays", 34, level34Presses("HRRRRRR"), false, "000001"},
        PlayCase{"HomeLeavesALetterBehind", 34, level34Presses("HRH"), false, "110000"},
        PlayCase{"HomeOnEChangesNothing", 34, level34Presses("HRHH"), false, "110000"},
        PlayCase{"WalkingOverALetterLeftBehindDarkensIt", 34, level34Presses("HRHRR"), false, "001000"},
        PlayCase{"NearestFirstLosesThem", 34, level34Presses("HRHRRHRRRHRRRRHRRRRRH"), false, "100001"}),
    caseName);

// Here the window holds ten keys. "nottffssene" is eleven, so its n drops out and "ottffssene"
// remains; with nine keys pressed the window is simply shorter.
INSTANTIATE_TEST_SUITE_P(
    Level35, PressTable,
    ::testing::Values(
        PlayCase{"Ottffssent", 35, level35Keys("ottffssent"), true, "111111"},
        PlayCase{"AfterOtherKeys", 35, level35Keys("ensottffssent"), true, "111111"},
        PlayCase{"NineCorrectKeys", 35, level35Keys("ottffssen"), false, "000000", "ottffssen"},
        PlayCase{"OneWrongKeyAmongThem", 35, level35Keys("ottffosent"), false, "000000", "ottffosent"},
        PlayCase{"SlidOnByOneMore", 35, level35Keys("nottffssene"), false, "000000", "ottffssene"}),
    caseName);

// Room 33: of every set of letters pressed once each, only C and A light the row. C and A are pressed
// last, so no set passes through C and A alone on its way.
TEST_F(LevelRoom, Level33OnlyCAndALightTheRow) {
    const std::string letters = "ESCAP2";
    // Each bit of set stands for one letter of "ESCAP2". Counting from 1 to 63 covers every set
    // but the empty one: 5 is bits 0 and 2, E and C, and 12 is bits 2 and 3, C and A.
    for (unsigned set = 1; set < 64; ++set) {
        std::string others, tied;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (set & (1u << i)) {
                (letters[i] == 'C' || letters[i] == 'A' ? tied : others) += letters[i];
            }
        }
        // C comes before A in letters, so the set of just those two always reads "CA", which the
        // comparison below relies on.
        const std::string presses = others + tied;
        // Entering the room again for each set keeps the flips of the last set out of this one.
        enterLevel(33);
        for (const std::string& letter : letterPresses(presses)) {
            driver->press("spel." + letter);
        }
        EXPECT_EQ(solved(), presses == "CA") << presses;
    }
}

// Room 34's way out leaves the second E, P, A, C and S lit in that order, and the last home press
// lights E and the room.
TEST_F(LevelRoom, Level34WayLeavesALetterLitEachRound) {
    enterLevel(34);
    // Joined together the six strings are LEVEL34_WAY. In the second round H turns 000001 into
    // 100001, and four steps right carry the light to P, giving 000011.
    const std::pair<const char*, const char*> rounds[] = {
        {"HRRRRR", "000001"}, {"HRRRR", "000011"}, {"HRRR", "000111"},
        {"HRR", "001111"},    {"HR", "011111"},    {"H", "111111"},
    };
    for (const auto& [presses, lit] : rounds) {
        ASSERT_FALSE(solved()) << "before " << presses;
        for (const std::string& key : level34Presses(presses)) {
            driver->press("spel." + key);
        }
        EXPECT_EQ(restingLetters(), lit) << "after " << presses;
    }
    EXPECT_TRUE(solved());
    EXPECT_EQ(game().teller, 1) << "the light ends at home";
}

// Where the light cannot move an arrow still clicks and presses in, and changes nothing.
TEST_F(LevelRoom, Level34ArrowsThatCannotMoveStillClickAndPress) {
    // Each pair is the presses that set the light and the arrow then tried: no light with either
    // arrow, the light on E with left, and the light on the second E with right.
    const std::pair<const char*, const char*> stuck[] = {{"", "L"}, {"", "R"}, {"H", "L"}, {"HRRRRR", "R"}};
    for (const auto& [before, arrow] : stuck) {
        enterLevel(34);
        for (const std::string& key : level34Presses(before)) {
            driver->press("spel." + key);
            // After "HRRRRR" the arrow under test has just been pressed. Without these ticks its
            // frame 2 and its playing could be left over from that press.
            driver->tick(8);
        }
        const auto still = fields();
        // Takes away the events so far, so that the clicks of the set-up presses are not counted
        // with the arrow's one.
        driver->events();
        const std::string key = "spel." + level34Presses(arrow)[0];
        ASSERT_TRUE(driver->press(key));
        EXPECT_EQ(driver->clip(key)->currentFrame(), 2) << before << " then " << arrow;
        EXPECT_TRUE(driver->clip(key)->isPlaying()) << before << " then " << arrow;
        EXPECT_EQ(countEvents(driver->events(), "sound \"soundklik\""), 1) << before << " then " << arrow;
        EXPECT_EQ(changedFields(still, fields()), "") << before << " then " << arrow;
    }
}

// teller is 0 before the first home press, then the light's place with E as 1. The last step shows
// that left at E keeps it at 1.
TEST_F(LevelRoom, Level34TellerCountsTheLightFromE) {
    enterLevel(34);
    EXPECT_EQ(game().teller, 0) << "no light yet";
    const std::pair<char, int> steps[] = {{'H', 1}, {'R', 2}, {'R', 3}, {'L', 2}, {'H', 1}, {'L', 1}};
    for (const auto& [key, teller] : steps) {
        driver->press("spel." + level34Presses(std::string(1, key))[0]);
        EXPECT_EQ(game().teller, teller) << key;
    }
}

// The labels the letters show right after the last press, E first, and which of them still play
// ('1', E first).
struct PictureCase {
    const char* name;
    int level;
    std::vector<std::string> presses;
    // One label for each of qLOMVIL::LETTERS, in that order; the test indexes this without a
    // bounds check, so a row must give them all.
    std::vector<std::string> labels;
    std::string playing;
};

// GoogleTest finds this by the argument's namespace and prints the row's name instead of its raw
// bytes.
void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class LetterPictures31to35 : public LevelRoom, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(LetterPictures31to35, LettersShowWhatThePressDid) {
    const PictureCase& c = GetParam();
    enterLevel(c.level);
    for (const std::string& press : c.presses) {
        // The ticks come before each press, so earlier transitions are over while the last press
        // is read fresh. For "CC" the first C has come to rest lit, and the second shows "onoff".
        driver->tick(12);
        ASSERT_TRUE(driver->press("spel." + press)) << press;
    }
    std::string playing;
    for (std::size_t i = 0; i < qLOMVIL::LETTERS.size(); ++i) {
        EXPECT_EQ(label(letterPath(i)), c.labels[i]) << qLOMVIL::LETTERS[i];
        playing += driver->clip(letterPath(i))->isPlaying() ? '1' : '0';
    }
    EXPECT_EQ(playing, c.playing);
}

// Room 33's pressed letter turns through its transition and the tied letters jump; room 34's letters
// are set at once.
INSTANTIATE_TEST_SUITE_P(
    Levels33And34, LetterPictures31to35,
    ::testing::Values(
        PictureCase{
            "TiedJumpOn", 33, letterPresses("C"), {"on", "off", "offon", "off", "on", "off"}, "001000"},
        PictureCase{
            "TiedJumpOff", 33, letterPresses("CC"), {"off", "off", "onoff", "off", "off", "off"}, "001000"},
        PictureCase{
            "LightLeavesE", 34, level34Presses("HR"), {"off", "on", "off", "off", "off", "off"}, "000000"},
        PictureCase{"LightLeftBehind",
                    34,
                    level34Presses("HRH"),
                    {"on", "on", "off", "off", "off", "off"},
                    "000000"}),
    caseName);

// Each press turns only its own wheel, and its drum rolls to the value it turned to.
TEST_F(LevelRoom, Level32WheelsStartAtZeroAndTurnAlone) {
    enterLevel(32);
    for (const char* wheel : LEVEL32_WHEELS) {
        EXPECT_EQ(driver->clip(std::string("spel.") + wheel + ".digitbar")->currentFrame(), 1) << wheel;
    }
    // Three presses of the third wheel must leave dig1 and dig2 at 0.
    for (const std::string& wheel : level32Presses("333")) {
        driver->press("spel." + wheel);
    }
    EXPECT_EQ(game().dig1, 0);
    EXPECT_EQ(game().dig2, 0);
    EXPECT_EQ(game().dig3, 3);
    EXPECT_EQ(label(std::string("spel.") + LEVEL32_WHEELS[2] + ".digitbar"), "d3");
}

} // namespace
