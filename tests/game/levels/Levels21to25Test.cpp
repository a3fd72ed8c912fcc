/*
 * Plays rooms 21 to 25 through a driver and checks what solves them, what falls short and what the
 * screen shows meanwhile. Helpers turn short strings or digits into lists of presses or pointer
 * moves, and these lists fill the tables that the shared EveryRoom and PressTable suites run. What
 * a final state can't show, such as a blinking letter or the pointer's box growing tick by tick,
 * has tests that drive the room directly. The lists hold control names without the "spel." prefix,
 * which those direct tests put in front.
 */
#include "game/levels/PressNames.h"
#include "game/levels/PressTable.h"
#include "game/levels/RoomTable.h"

#include "art/SegmentDisplayArt.h"
#include "art/rooms/Levels21to25Art.h"
#include "game/puzzles/PointerSwings.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Levels21to25Art;
using LevelRoom = RoomFixture;

// Room 21: the pointer moved, then a tick for the room to read it.
void swingTo(std::vector<std::string>& moves, double x, double y) {
    moves.push_back("move " + std::to_string(x) + " " + std::to_string(y));
    moves.push_back("tick 1");
}

// A first move that is no swing, then swings back and forth 210 units wide.
std::vector<std::string> level21Swings(int swings) {
    std::vector<std::string> moves;
    swingTo(moves, 300, 282);
    for (int swing = 0; swing < swings; ++swing) {
        swingTo(moves, swing % 2 == 0 ? 90 : 300, 282);
    }
    return moves;
}

// Room 22's segments as two-digit numbers: 13 is p3 of led1.
std::vector<std::string> segments(std::initializer_list<int> codes) {
    std::vector<std::string> paths;
    // The tens digit picks the display and the ones digit the segment, so 26 becomes
    // segmentPath(2, 6).
    for (int code : codes) {
        paths.emplace_back(SegmentDisplayArt::segmentPath(static_cast<std::size_t>(code / 10),
                                                          static_cast<std::size_t>(code % 10)));
    }
    return paths;
}

// The first list is taken by value, so a shared constant such as ALL_FOURTEEN keeps its own length
// for the other cases.
std::vector<std::string> followedBy(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Room 24's keys by the character each types: n, w, e, s.
std::vector<std::string> level24Keys(const std::string& typed) {
    return controlsFor(typed, "nwes", LEVEL24_KEYS);
}

// Room 25's presses: the wheel's number for each press.
std::vector<std::string> level25Presses(const std::string& wheels) {
    return controlsFor(wheels, "123", LEVEL25_WHEELS);
}

// Segments 1, 3, 4, 5 and 7 on both displays, with 2 and 6 left dark. It has to stand above ROOMS,
// which reads it while being initialised: constants in one file are built from top to bottom.
const std::vector<std::string> TWO_TWO = segments({11, 13, 14, 15, 17, 21, 23, 24, 25, 27});

// Each row gives a list that solves the room and a shorter one that doesn't. Room 25's is one
// press on wheel 1, nine on wheel 2 and five on wheel 3, which sets 1-9-5.
const RoomPlay ROOMS[] = {
    {"Level21", 21, level21Swings(PointerSwings::TOP), level21Swings(1), "", false},
    {"Level22", 22, TWO_TWO, segments({11}), "soundklik", false},
    {"Level23", 23, letterPresses("ESP2"), letterPresses("S"), "soundklikklak", false},
    {"Level24", 24, level24Keys("newnews"), level24Keys("ne"), "soundklik", true},
    {"Level25", 25, level25Presses("122222222233333"), level25Presses("12"), "soundklik", false},
};

INSTANTIATE_TEST_SUITE_P(Levels21to25, EveryRoom, ::testing::ValuesIn(ROOMS), roomName);

const std::vector<std::string> ALL_FOURTEEN =
    segments({11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27});

// A press flips a segment, and the room wants the exact pattern: all fourteen lit include the ten
// wanted ones and still fail until 12, 16, 22 and 26 are put out. Order doesn't matter, and three
// presses on 11 leave it lit just as one does.
INSTANTIATE_TEST_SUITE_P(
    Level22, PressTable,
    ::testing::Values(
        PlayCase{"TwoTwo", 22, TWO_TWO, true, "111111"},
        PlayCase{"AnySegmentLast", 22, segments({27, 25, 24, 23, 21, 17, 15, 14, 13, 11}), true, "111111"},
        PlayCase{"AllFourteenLitIsNoTwo", 22, ALL_FOURTEEN, false, "000000"},
        PlayCase{"AllLitThenTheExtrasPutOut", 22, followedBy(ALL_FOURTEEN, segments({12, 16, 22, 26})), true,
                 "111111"},
        PlayCase{"OneTwoIsNotEnough", 22, segments({11, 13, 14, 15, 17}), false, "000000"},
        PlayCase{"TwoThreeIsNot", 22, segments({11, 13, 14, 15, 17, 21, 23, 24, 26, 27}), false, "000000"},
        PlayCase{"UnlitAndLitAgain", 22, segments({11, 11, 11, 13, 14, 15, 17, 21, 23, 24, 25, 27}), true,
                 "111111"}),
    caseName);

// A press flips the letter's neighbours in the row E S C A P E and not the letter itself. For
// ESP2, E lights S, S lights E and C, P lights A and the second E, and 2 lights P, so each letter
// is flipped once. Pressing every letter once flips the four inner ones twice and the ends once,
// hence 100001.
INSTANTIATE_TEST_SUITE_P(
    Level23, PressTable,
    ::testing::Values(PlayCase{"ESPAndTheLastE", 23, letterPresses("ESP2"), true, "111111"},
                      PlayCase{"InAnyOrder", 23, letterPresses("2PSE"), true, "111111"},
                      PlayCase{"SLightsEAndCButNotItself", 23, letterPresses("S"), false, "101000"},
                      PlayCase{"ELightsOnlyS", 23, letterPresses("E"), false, "010000"},
                      PlayCase{"APressedTwiceUndoesItself", 23, letterPresses("AA"), false, "000000"},
                      PlayCase{"EveryLetterOnce", 23, letterPresses("ESCAP2"), false, "100001"},
                      PlayCase{"ATwiceOnTheWayChangesNothing", 23, letterPresses("EAASP2"), true, "111111"}),
    caseName);

// The last seven characters decide, so wrong keys beforehand do no harm, but newsnews ends in
// ewsnews and fails. In the last case the eighth key pushes out the first: snewnewe is kept as
// newnewe.
INSTANTIATE_TEST_SUITE_P(
    Level24, PressTable,
    ::testing::Values(PlayCase{"NewNews", 24, level24Keys("newnews"), true, "111111"},
                      PlayCase{"AfterAnyKeys", 24, level24Keys("sssnewnews"), true, "111111"},
                      PlayCase{"AlmostNewNews", 24, level24Keys("newnewe"), false, "000000"},
                      PlayCase{"SlidOnThenNewNews", 24, level24Keys("newnewenewnews"), true, "111111"},
                      PlayCase{"NewsNews", 24, level24Keys("newsnews"), false, "000000"},
                      PlayCase{"KeepsTheLastSeven", 24, level24Keys("snewnewe"), false, "000000", "newnewe"}),
    caseName);

// The wheels start at 0 and have ten values, so a tenth press on the middle wheel gives 1-0-5,
// while eleven presses on the first wheel, ten early and one last, equal one.
INSTANTIATE_TEST_SUITE_P(
    Level25, PressTable,
    ::testing::Values(PlayCase{"OneNineFive", 25, level25Presses("122222222233333"), true, "111111"},
                      PlayCase{"InAnyOrder", 25, level25Presses("323232323222221"), true, "111111"},
                      PlayCase{"MiddleWheelOnePast", 25, level25Presses("1222222222233333"), false, "000000"},
                      PlayCase{"FirstWheelLastAfterGoingRound", 25,
                               level25Presses("1111111111222222222333331"), true, "111111"},
                      PlayCase{"EachWheelOneStep", 25, level25Presses("123"), false, "000000"}),
    caseName);

// Room 22: a segment shows its flag, lit on frame 2 and unlit on frame 1.
TEST_F(LevelRoom, Level22SegmentFlipsItsFlagAndItsPicture) {
    enterLevel(22);
    const std::string bar = std::string("spel.") + SegmentDisplayArt::segmentPath(2, 6);
    for (int press = 1; press <= 3; ++press) {
        ASSERT_TRUE(driver->press(bar));
        const bool lit = press % 2 == 1;
        EXPECT_EQ(*game().field("l2p6"), lit) << "press " << press;
        EXPECT_EQ(driver->clip(bar)->currentFrame(), lit ? SegmentDisplayArt::LIT : SegmentDisplayArt::UNLIT);
        EXPECT_FALSE(driver->clip(bar)->isPlaying());
    }
    EXPECT_EQ(*game().field("l1p6"), false) << "the same segment of the other display";
    EXPECT_EQ(*game().field("l2p5"), false) << "the segment beside it";
}

// Room 23: the pressed letter blinks and stays as it was; the letters beside it jump.
struct PictureCase {
    const char* name;
    std::vector<std::string> presses;
    // One label per letter, in row order. A doubled label is the blink of the pressed letter,
    // "offoff" when it is unlit and "onon" when it is lit.
    std::vector<std::string> labels;
};

// GoogleTest finds this by its argument type and prints the case's name; without it the struct
// would appear in messages as raw bytes.
void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class Level23Pictures : public LevelRoom, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(Level23Pictures, PressedLetterBlinksAndItsNeighboursJump) {
    const PictureCase& c = GetParam();
    enterLevel(23);
    for (const std::string& press : c.presses) {
        // The wait comes before the press, so the earlier press has 12 ticks to play its pictures,
        // while the labels of the last one are read with no tick gone by.
        driver->tick(12);
        ASSERT_TRUE(driver->press("spel." + press)) << press;
    }
    for (std::size_t i = 0; i < qLOMVIL::LETTERS.size(); ++i) {
        EXPECT_EQ(label(letterPath(i)), c.labels[i]) << qLOMVIL::LETTERS[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level23, Level23Pictures,
    ::testing::Values(
        PictureCase{"UnlitStaysUnlit", letterPresses("S"), {"on", "offoff", "on", "off", "off", "off"}},
        PictureCase{"LitStaysLit", letterPresses("ES"), {"on", "onon", "on", "off", "off", "off"}},
        PictureCase{"EndLetter", letterPresses("2"), {"off", "off", "off", "off", "on", "offoff"}},
        PictureCase{"NeighbourGoesOut", letterPresses("EE"), {"offoff", "off", "off", "off", "off", "off"}}),
    caseName);

TEST_F(LevelRoom, Level25WheelPressedTenTimesComesBackToItsValue) {
    enterLevel(25);
    // Four presses first, so that a wheel that comes back to its value can be told from one that
    // merely returns to 0.
    for (const std::string& wheel : level25Presses("3333")) {
        driver->press("spel." + wheel);
    }
    for (int press = 1; press <= 10; ++press) {
        driver->press("spel." + level25Presses("3").front());
        EXPECT_EQ(game().dig3, (4 + press) % 10);
    }
    EXPECT_EQ(game().dig3, 4);
    EXPECT_EQ(game().dig1, 0);
    EXPECT_EQ(game().dig2, 0);
}

// Room 21, followed tick by tick; each point is relative to where the pointer stood as the room began.
class Level21 : public LevelRoom {
protected:
    void SetUp() override {
        enterLevel(21);
        startX = stage().mouseX;
        startY = stage().mouseY;
    }
    engine::Stage& stage() { return driver->session().stage(); }
    void moveBy(double dx, double dy) {
        stage().pointerMove(startX + dx, startY + dy);
        driver->tick();
    }
    // Swings of 210 units, left of the start and back.
    void swing(int swings) {
        // The side follows the parity of teller, not of i, so a later call carries on from where
        // the last one left the pointer: after 9 swings it stands at -210 and the tenth goes back
        // to 0.
        for (int i = 0; i < swings; ++i) {
            moveBy(game().teller % 2 == 0 ? -210 : 0, 0);
        }
    }
    std::string lettersShownOn() {
        std::string row;
        for (std::size_t i = 0; i < qLOMVIL::LETTERS.size(); ++i) {
            row += label(letterPath(i)) == "on" ? '1' : '0';
        }
        return row;
    }
    double startX = 0, startY = 0;
};

TEST_F(Level21, TheBoxStartsWhereThePointerIs) {
    EXPECT_DOUBLE_EQ(game().minx, startX);
    EXPECT_DOUBLE_EQ(game().miny, startY);
    EXPECT_EQ(game().maxx, std::trunc(startX));
    EXPECT_EQ(game().maxy, std::trunc(startY));
    EXPECT_EQ(game().teller, 0);
    EXPECT_FALSE(game().level21done);
}

struct LadderCase {
    int swings;
    const char* lit;
};

TEST_F(Level21, EveryTenthSwingLightsALetterAndTheSixtiethOpens) {
    const LadderCase rungs[] = {{9, "000000"},  {10, "100000"}, {19, "100000"}, {20, "110000"},
                                {30, "111000"}, {40, "111100"}, {50, "111110"}, {59, "111110"}};
    for (const LadderCase& rung : rungs) {
        // The rungs are totals, so only the difference is swung: from 10 to 19 that is nine more.
        swing(rung.swings - game().teller);
        ASSERT_EQ(game().teller, rung.swings);
        EXPECT_EQ(lettersShownOn(), rung.lit) << rung.swings << " swings";
        ASSERT_FALSE(solved());
    }
    swing(1);
    EXPECT_TRUE(solved()) << "the sixtieth swing";
    EXPECT_TRUE(game().level21done);
    EXPECT_EQ(restingLetters(), "111111");
}

TEST_F(Level21, ASpanOfTwoHundredNeverCounts) {
    // The pointer visits (200, 0), then (0, -200), then stays at the start for two ticks. The box
    // grows to 200 by 200, and since 200 itself is not enough on either axis nothing counts,
    // although those two corners lie farther apart than that.
    for (int i = 0; i < 40; ++i) {
        moveBy(i % 2 == 0 ? 200 : 0, 0);
        moveBy(0, i % 2 == 0 ? -200 : 0);
    }
    EXPECT_EQ(game().teller, 0);
}

// One unit a tick: the swing counts on the tick the box first spans 201 units, however slow.
TEST_F(Level21, SlowMovementCountsOnTheTickTheSpanPassesTwoHundred) {
    for (int dx = 1; dx <= 200; ++dx) {
        moveBy(-dx, 0);
        ASSERT_EQ(game().teller, 0) << dx << " units";
    }
    moveBy(-201, 0);
    EXPECT_EQ(game().teller, 1);
}

TEST_F(Level21, OneSweepAcrossTheStageCountsTwiceAtMost) {
    stage().pointerMove(10, startY);
    driver->tick();
    // Taken after the move to x = 10, because that move may itself count as a swing.
    const int before = game().teller;
    // The sweep is 450 units in steps of 3. Two spans of 201 fit into it, and the 48 units left
    // are too few for a third.
    for (double x = 10; x <= 460; x += 3) {
        stage().pointerMove(x, startY);
        driver->tick();
    }
    EXPECT_EQ(game().teller - before, 2);
}

TEST_F(Level21, TheCountStopsOnceSolved) {
    swing(PointerSwings::TOP);
    ASSERT_TRUE(solved());
    const auto solvedFields = fields();
    // These moves reach from -250 to 100, a span of 350 that would count in a room still unsolved.
    for (int i = 0; i < 30; ++i) {
        moveBy(i % 2 == 0 ? -250 : 100, i % 3 == 0 ? 150 : -150);
    }
    EXPECT_EQ(game().teller, PointerSwings::TOP);
    for (const char* box : {"minx", "miny", "maxx", "maxy", "teller", "level21done"}) {
        EXPECT_EQ(*game().field(box), solvedFields.at(box)) << box;
    }
}

} // namespace
