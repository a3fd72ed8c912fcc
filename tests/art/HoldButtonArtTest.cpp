#include "ArtFixture.h"

#include "art/HoldButtonArt.h"
#include "engine/SymbolLibrary.h"

#include <gtest/gtest.h>

namespace {

class HoldButtonArtTest : public ArtFixture {};

TEST_F(HoldButtonArtTest, RestsReleasedAndStaysOnWhicheverFrameItIsShown) {
    engine::Clip& button = onScreen(HoldButtonArt::SYMBOL);
    EXPECT_EQ(button.totalFrames(), HoldButtonArt::HELD);
    for (int frame : {HoldButtonArt::RELEASED, HoldButtonArt::HELD, HoldButtonArt::RELEASED}) {
        button.gotoAndPlay(frame);
        tick(button, 3);
        EXPECT_EQ(button.currentFrame(), frame);
        EXPECT_FALSE(button.isPlaying());
    }
}

// A part inside the button would take the pointer from it, and moving between the part and the
// rest of the button would tell the room that the pointer slid off.
TEST_F(HoldButtonArtTest, TakesThePointerOverItsWholePlateAndHasNoPartsOfItsOwn) {
    const engine::Symbol& symbol = platform.symbols.symbol(HoldButtonArt::SYMBOL);
    ASSERT_TRUE(symbol.hitShape);
    EXPECT_GE(symbol.hitShape->box.w, HoldButtonArt::SIZE);
    EXPECT_GE(symbol.hitShape->box.h, HoldButtonArt::SIZE);
    EXPECT_TRUE(symbol.placements.empty());
}

} // namespace
