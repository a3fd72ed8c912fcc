/*
 * Checks that the lock marks clip follows the controller's conf_ fields, one bit for each letter.
 * Tests write fields on the fake controller, tick the clip and turn its current frame back into a
 * set of bits.
 */
#include "ArtFixture.h"

#include "art/LockMarkArt.h"

#include <gtest/gtest.h>

namespace {

class LockMarkArtTest : public ArtFixture {
protected:
    engine::Clip& marks = onScreen(LockMarkArt::LOCK_MARKS);
    unsigned shownAfterATick() {
        tick(marks);
        return LockMarkArt::lockedShownAt(marks.currentFrame());
    }
};

TEST_F(LockMarkArtTest, ShowsTheLockMarksOfTheControllerFromTheNextTickOn) {
    EXPECT_EQ(shownAfterATick(), 0u);
    controller->setField("conf_e", 1);
    controller->setField("conf_p", 1);
    // conf_e is bit 0 and conf_p bit 4, giving 0b10001. Below, conf_e is cleared and conf_e2 sets
    // bit 5, which leaves 0b110000.
    EXPECT_EQ(shownAfterATick(), 0b10001u);
    const int resting = marks.currentFrame();
    EXPECT_EQ(shownAfterATick(), 0b10001u);
    EXPECT_EQ(marks.currentFrame(), resting) << "the picture stays put while the marks do";
    controller->setField("conf_e", 0);
    controller->setField("conf_e2", 1);
    EXPECT_EQ(shownAfterATick(), 0b110000u);
}

TEST_F(LockMarkArtTest, EverySetOfLocksHasAFrameOfItsOwn) {
    // Six letters give 2^6 = 64 sets. Getting each set back from its frame proves that no two
    // share one.
    for (unsigned locked = 0; locked < 64; ++locked) {
        EXPECT_EQ(LockMarkArt::lockedShownAt(LockMarkArt::frameShowing(locked)), locked);
    }
}

TEST_F(LockMarkArtTest, OffAScreenNothingIsLocked) {
    // Made without a parent, so it has no controller above it and the conf_s written below cannot
    // reach it.
    engine::Clip& stray = create(LockMarkArt::LOCK_MARKS);
    controller->setField("conf_s", 1);
    tick(stray, 2);
    EXPECT_EQ(LockMarkArt::lockedShownAt(stray.currentFrame()), 0u);
}

} // namespace
