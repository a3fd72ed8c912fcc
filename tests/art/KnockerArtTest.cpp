/*
 * Follows one knock frame by frame, from rest through the strike and back to rest, and checks the
 * ring's height at the frames that matter.
 */
#include "ArtFixture.h"

#include "art/KnockerArt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class KnockerArtTest : public ArtFixture {};

TEST_F(KnockerArtTest, AKnockLiftsTheRingStrikesAndSettlesOnFrameOne) {
    engine::Clip& knocker = onScreen(KnockerArt::KNOCKER);
    tick(knocker, 3);
    EXPECT_EQ(knocker.currentFrame(), 1) << "at rest until knocked";
    knocker.gotoAndPlay(2);
    std::vector<int> shown = {knocker.currentFrame()};
    // Recording goes on after the return to frame 1, so a clip that looped into a second knock
    // would break the expected list.
    for (int i = 0; i < KnockerArt::KNOCK_FRAMES + 2; ++i) {
        tick(knocker);
        shown.push_back(knocker.currentFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6, 7, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(knocker.isPlaying());
    EXPECT_GT(KnockerArt::liftAt(3), KnockerArt::liftAt(2)) << "the ring goes up";
    EXPECT_EQ(KnockerArt::liftAt(KnockerArt::STRIKE_FRAME), 0) << "and strikes the plate";
    EXPECT_EQ(KnockerArt::liftAt(1), 0);
}

} // namespace
