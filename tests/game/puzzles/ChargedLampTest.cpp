/*
 * Feeds the lamp one tick at a time, held or let go, and compares its answers with a written run
 * of lit and dark ticks. The charge and the light left live in the test and are changed by each
 * call, so each case starts from an empty lamp by setting both to 0.
 */
#include "game/puzzles/ChargedLamp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Ticks written as runs: "H" a tick held, "." a tick let go; the lamp's answer '1' lit, '0' dark.
std::string times(int n, char tick) {
    return std::string(static_cast<std::size_t>(n), tick);
}

struct ChargeCase {
    const char* name;
    std::string held;
    std::string lit;
};

TEST(ChargedLamp, BurnsAsManyTicksAfterTheReleaseAsTheButtonWasHeld) {
    // In the short hold while lit, 60 ticks of charge burn for 30 and then for 5 more during the
    // new hold. The release puts 5 in place of the 25 left, which gives 30 + 5 + 5 lit ticks and
    // then three dark ones.
    const ChargeCase cases[] = {
        {"NothingHeld", "......", "000000"},
        {"HoldingLightsNothingByItself", times(30, 'H'), times(30, '0')},
        {"OneTickHeld", "H...", "0100"},
        {"ThreeTicksHeld", "HHH.....", "00011100"},
        {"TwoSecondsHeld", times(48, 'H') + times(50, '.'), times(48, '0') + times(48, '1') + "00"},
        // A new hold lets the light run down; its release replaces what is left, it never adds.
        {"AShortHoldWhileLitCutsTheLightShort",
         times(60, 'H') + times(30, '.') + times(5, 'H') + times(8, '.'),
         times(60, '0') + times(35, '1') + "11111000"},
        {"AHoldWhileLitRechargesOnItsRelease", "HHH.HH.....", "00011111000"},
        {"HeldAgainAfterTheDark", "HH....HH....", "001100001100"},
    };
    for (const ChargeCase& c : cases) {
        // There is one answer for each tick, so a row with strings of different lengths is a
        // mistake in the table.
        ASSERT_EQ(c.held.size(), c.lit.size()) << c.name;
        int charge = 0, lightLeft = 0;
        std::string lit;
        for (char tick : c.held) {
            lit += ChargedLamp::tick(tick == 'H', charge, lightLeft) ? '1' : '0';
        }
        EXPECT_EQ(lit, c.lit) << c.name;
    }
}

TEST(ChargedLamp, TheChargeCountsTheTicksHeldAndEmptiesIntoTheLight) {
    int charge = 0, lightLeft = 0;
    for (int tick = 1; tick <= 48; ++tick) {
        ChargedLamp::tick(true, charge, lightLeft);
        EXPECT_EQ(charge, tick);
        EXPECT_EQ(lightLeft, 0);
    }
    EXPECT_TRUE(ChargedLamp::tick(false, charge, lightLeft));
    EXPECT_EQ(charge, 0);
    EXPECT_EQ(lightLeft, 47) << "the first tick after the release burns one of the 48";
}

} // namespace
