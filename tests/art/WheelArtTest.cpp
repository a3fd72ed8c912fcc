/*
 * Runs every check once for the number wheel and once for the letter wheel, from the two cases
 * listed at the end. A case names the wheel's symbol, how many values its drum carries and the
 * faces at both ends. The roll test puts the wheel on screen, ticks the "digitbar" clip inside it
 * and has WheelArt turn the drum's frame back into a value. The other two tests need no ticks:
 * they read the faces and the press area directly.
 */
#include "ArtFixture.h"

#include "art/WheelArt.h"
#include "engine/SymbolLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct WheelCase {
    const char* wheel;
    int values;
    const char* firstFace;
    const char* lastFace;
};

void PrintTo(const WheelCase& c, std::ostream* os) {
    *os << c.wheel;
}

class WheelArtTest : public ArtFixture, public ::testing::WithParamInterface<WheelCase> {
protected:
    engine::Clip& drumOf(engine::Clip& wheel) {
        auto* drum = dynamic_cast<engine::Clip*>(wheel.getChildByName("digitbar"));
        EXPECT_NE(drum, nullptr);
        // Falling back to the wheel keeps the reference valid, so a missing drum is a recorded
        // failure and not a crash.
        return drum != nullptr ? *drum : wheel;
    }
};

TEST_P(WheelArtTest, TheDrumRestsOnZeroAndEachLabelRollsOnToItsValue) {
    const WheelCase& c = GetParam();
    EXPECT_EQ(WheelArt::rollLabel(7), "d7") << "a drum's labels are named d<n>";
    engine::Clip& wheel = onScreen(c.wheel);
    engine::Clip& drum = drumOf(wheel);
    tick(drum, 3);
    EXPECT_EQ(drum.currentFrame(), 1);
    EXPECT_FALSE(drum.isPlaying());
    EXPECT_EQ(WheelArt::valueShownAt(drum.currentFrame(), c.values), 0);
    for (int value = 0; value < c.values; ++value) {
        const std::string label = WheelArt::rollLabel(value);
        ASSERT_TRUE(drum.frameOf(label)) << label;
        drum.gotoAndPlay(label);
        const double rolling = WheelArt::valueShownAt(drum.currentFrame(), c.values);
        // Right after the jump the drum lies strictly between two values: for "d7" above 6 and
        // below 7, for "d0" above -1 and below 0.
        EXPECT_GT(rolling, value - 1) << label << " rolls on from the value before it";
        EXPECT_LT(rolling, value) << label;
        tick(drum, WheelArt::ROLL_FRAMES);
        EXPECT_FALSE(drum.isPlaying()) << label;
        EXPECT_EQ(WheelArt::valueShownAt(drum.currentFrame(), c.values), value) << label;
        EXPECT_EQ(drum.currentLabel(), label);
    }
}

TEST_P(WheelArtTest, FacesRunFromTheFirstToTheLastValue) {
    const WheelCase& c = GetParam();
    EXPECT_EQ(WheelArt::faceOf(0, c.values), c.firstFace);
    EXPECT_EQ(WheelArt::faceOf(c.values - 1, c.values), c.lastFace);
}

TEST_P(WheelArtTest, TheWheelTakesThePressOverItsWholeHousing) {
    const auto& shape = platform.symbols.symbol(GetParam().wheel).hitShape;
    ASSERT_TRUE(shape);
    EXPECT_GE(shape->box.w, 40);
    EXPECT_GE(shape->box.h, 40);
}

INSTANTIATE_TEST_SUITE_P(Wheels, WheelArtTest,
                         ::testing::Values(WheelCase{WheelArt::NUMBER_WHEEL, WheelArt::DIGITS, "0", "9"},
                                           WheelCase{WheelArt::LETTER_WHEEL, WheelArt::LETTERS, "A", "Z"}));

} // namespace
