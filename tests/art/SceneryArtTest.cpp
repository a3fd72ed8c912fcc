/*
 * Checks the timing and poses of the scenery clips, above all the loops in which a clip waits for
 * a random number of counts. The random numbers are reseeded, and a second generator with the same
 * seed tells the test how long the hold must last; the clip is then ticked until it leaves the
 * loop. Further tests follow the sounds of the jumping bird's holds, its place and pose on chosen
 * frames, and the step from a clip's last frame back to its first.
 */
#include "ArtFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// One waiting loop of a clip. It starts at entry, counts up in counter on each pass through count,
// and goes back from check until the target drawn from base and range is reached. The first row
// counts on frame 2, checks on frame 3, waits for a target from 30 to 129 and then goes on to
// frame 4.
struct HoldCase {
    const char* symbol;
    int entry;
    int count;
    const char* label; // "" when the check goes back by number
    int check;
    int base;
    int range;
    const char* counter;
};

const HoldCase HOLDS[] = {
    {"ooglid", 1, 2, "", 3, 30, 100, "oogopen"},
    {"staartmov", 1, 2, "loop1", 3, 5, 20, "zit"},
    {"staartmov", 4, 5, "loop2", 6, 25, 20, "zit"},
    {"vogelhuptescape", 1, 2, "loop1", 3, 25, 100, "zit"},
    {"vogelhuptescape", 7, 8, "loop2", 9, 25, 100, "zit"},
    {"vogelhuptescape", 15, 16, "loop3", 17, 25, 100, "zit"},
    {"vogelhuptescape", 25, 26, "loop4", 27, 25, 100, "zit"},
    {"vogelhuptescape", 33, 34, "loop5", 35, 25, 100, "zit"},
    {"vogelhuptescape", 44, 45, "loop6", 46, 25, 100, "zit"},
    {"vogelkijkopmovie", 1, 2, "loop1", 3, 100, 100, "zit"},
    {"vogelkijkopmovie", 4, 5, "loop2", 6, 25, 100, "zit"},
    {"vogelpiktmovie", 1, 2, "", 8, 5, 40, "zit"},
    {"vogeleindjump", 1, 2, "loop1", 3, 25, 100, "zit"},
    {"vogeleindjump", 9, 10, "loop2", 11, 125, 100, "zit"},
    {"vogeleindjump", 17, 18, "loop3", 19, 25, 100, "zit"},
    {"vogeleindjump", 25, 26, "loop4", 27, 25, 100, "zit"},
    {"vogeleindjump", 31, 32, "loop5", 33, 125, 100, "zit"},
    {"vogeleindjump", 38, 39, "loop6", 40, 25, 100, "zit"},
    {"vogeleindjump", 46, 47, "loop7", 48, 125, 100, "zit"},
    {"vogeleindjump", 54, 55, "loop8", 56, 25, 100, "zit"},
    {"vogeleindjump", 62, 63, "loop9", 64, 25, 100, "zit"},
    {"vogeleindjump", 73, 74, "loop10", 75, 125, 100, "zit"},
    {"vogeleindjump", 81, 82, "loop11", 83, 25, 100, "zit"},
};

// Repeats the draw the clip makes: a draw of 0.5 with base 30 and range 100 gives 80. It is the
// first number of the seed, so the clip must take no other random number between the reseeding and
// its target.
int expectedTarget(std::uint64_t seed, int base, int range) {
    engine::Random random(seed);
    return base + static_cast<int>(std::floor(random.next() * range));
}

class HoldLoopArtTest : public ArtFixture, public ::testing::WithParamInterface<HoldCase> {
protected:
    struct Hold {
        int ticks = 0;    // ticks spent on the counting frame
        double count = 0; // the count and target the last counting tick saw
        double target = 0;
    };

    // Plays the hold from its entry to the frame after its check.
    Hold playHold(engine::Clip& clip, const HoldCase& c) {
        clip.gotoAndPlay(c.entry);
        Hold hold;
        // The longest target in the table is 125 + 99 = 224, so 2000 ticks leave ample room; the
        // limit ends a hold that never leaves its loop.
        for (int i = 0; i < 2000 && clip.currentFrame() != c.check + 1; ++i) {
            tick(clip);
            // Only landings on the counting frame add up, so the figure is passes through the
            // loop. In vogelpiktmovie frames 3 to 7 lie between count and check, and a pass takes
            // several ticks.
            if (clip.currentFrame() == c.count) {
                hold = {hold.ticks + 1, clip.vars[c.counter], clip.vars["tel"]};
            }
        }
        EXPECT_EQ(clip.currentFrame(), c.check + 1) << "the hold ends";
        return hold;
    }
};

TEST_P(HoldLoopArtTest, HoldLastsExactlyItsTargetInTicks) {
    const HoldCase& c = GetParam();
    engine::Clip& clip = create(c.symbol);
    if (*c.label != '\0') {
        EXPECT_EQ(clip.frameOf(c.label), c.count);
    }
    for (std::uint64_t seed : {3u, 11u, 2024u}) {
        // The same clip plays again for each seed, so a count left over from the last hold would
        // show up as a wrong number of ticks.
        reseed(seed);
        const int target = expectedTarget(seed, c.base, c.range);
        const Hold hold = playHold(clip, c);
        EXPECT_EQ(hold.ticks, target) << "seed " << seed;
        EXPECT_EQ(hold.target, target);
        EXPECT_EQ(hold.count, target);
    }
}

INSTANTIATE_TEST_SUITE_P(Loops, HoldLoopArtTest, ::testing::ValuesIn(HOLDS), [](const auto& info) {
    return std::string(info.param.symbol) + "_" + std::to_string(info.param.entry);
});

struct HoldSoundCase {
    int entry;
    int check;
    int base;
    const char* entrySound;
    const char* holdSound;
    int soundAt;
};

const HoldSoundCase HOLD_SOUNDS[] = {
    {9, 11, 125, "sound_can1", "sound_can2", 30},
    {25, 27, 25, "sound_can4", "sound_can4", 50},
    {46, 48, 125, "sound_can1", "sound_bird", 30},
};

class JumpingBirdArtTest : public ArtFixture, public ::testing::WithParamInterface<HoldSoundCase> {};

TEST_P(JumpingBirdArtTest, HoldSoundPlaysOnceWhenTheHoldReachesItsTick) {
    const HoldSoundCase& c = GetParam();
    engine::Clip& bird = onScreen("vogeleindjump");
    bool heardShort = false, heardLong = false;
    // The hold at frame 25 needs seeds of both kinds, as its targets run from 25 to 124 around the
    // sound at 50. The other two have targets of at least 125 and pass their sound at 30 each
    // time.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        reseed(seed);
        // Cleared before the jump, since the entry frame plays a sound of its own that must come
        // first in the list.
        controller->sounds.clear();
        bird.gotoAndPlay(c.entry);
        for (int i = 0; i < 400 && bird.currentFrame() != c.check + 1; ++i) {
            tick(bird);
        }
        const int target = expectedTarget(seed, c.base, 100);
        const bool reaches = target >= c.soundAt;
        (reaches ? heardLong : heardShort) = true;
        const auto heard = std::count(controller->sounds.begin(), controller->sounds.end(), c.holdSound);
        // The hold at frame 25 uses sound_can4 for both, so its count is 2 when the target reaches
        // 50 and 1 when it falls short.
        const int fromEntry = std::string(c.entrySound) == c.holdSound ? 1 : 0;
        EXPECT_EQ(heard, fromEntry + (reaches ? 1 : 0)) << "seed " << seed << " target " << target;
        EXPECT_EQ(controller->sounds.front(), c.entrySound);
    }
    EXPECT_TRUE(heardLong);
    EXPECT_EQ(heardShort, c.base < c.soundAt) << "short holds happen only where the target can fall short";
}

INSTANTIATE_TEST_SUITE_P(Loops, JumpingBirdArtTest, ::testing::ValuesIn(HOLD_SOUNDS),
                         [](const auto& info) { return "entry" + std::to_string(info.param.entry); });

// The jumping bird is a clip over the cans: it sits on a can top or the floor while its loop holds,
// and flies, wings raised, facing the way it goes, between two rests.
struct JumpSpotCase {
    int frame;
    double x, y;
    bool facingLeft, airborne;
};

// y grows downwards from the floor at 0. A flight follows the straight line between two rests,
// raised by 34 times the sine of its progress over half a turn. Frame 90 is 7/8 of the way from
// (44, -26) to (-44, -34): x is 44 - 77, y is -26 - 7, and the lift is 34 * sin(157.5 degrees), or
// 34 * 0.38268343.
const JumpSpotCase JUMP_SPOTS[] = {
    {1, -44, -34, false, false},                                       // on the red can
    {5, -44 + 44.0 / 3, -34 - 16.0 / 3 - 34 * 0.8660254, false, true}, // a third of the way up
    {11, 0, -50, false, false},                           // on the blue can, its hold's check frame
    {14, -46, -25 - 34, true, true},                      // down to the floor, halfway
    {17, -92, 0, false, false},                           // on the floor
    {90, 44 - 77, -26 - 7 - 34 * 0.38268343, true, true}, // from the green can back to the red
};

class JumpSpotTest : public ArtFixture, public ::testing::WithParamInterface<JumpSpotCase> {};

TEST_P(JumpSpotTest, BirdSitsOrFliesWhereTheFrameSays) {
    const JumpSpotCase& c = GetParam();
    engine::Clip& jumper = create("vogeleindjump");
    jumper.gotoAndStop(c.frame);
    auto* bird = dynamic_cast<engine::Clip*>(jumper.getChildByName("jumpingbird"));
    ASSERT_NE(bird, nullptr);
    EXPECT_NEAR(bird->x, c.x, 1e-6);
    EXPECT_NEAR(bird->y, c.y, 1e-6);
    EXPECT_EQ(bird->scaleX, c.facingLeft ? -1 : 1);
    // Frame 1 is the sitting bird and frame 2 the flying one. The bird must not play by itself, or
    // its pose would drift away from what the jumper's frame asks for.
    EXPECT_EQ(bird->currentFrame(), c.airborne ? 2 : 1);
    EXPECT_FALSE(bird->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Frames, JumpSpotTest, ::testing::ValuesIn(JUMP_SPOTS),
                         [](const auto& info) { return "frame" + std::to_string(info.param.frame); });

class SceneryArtTest : public ArtFixture {};

TEST_F(SceneryArtTest, KeepsPlayingAndWraps) {
    for (const char* name :
         {"ooglid", "staartmov", "vogelhuptescape", "vogelkijkopmovie", "vogelpiktmovie", "vogeleindjump"}) {
        engine::Clip& clip = create(name);
        clip.gotoAndPlay(clip.totalFrames());
        tick(clip);
        EXPECT_EQ(clip.currentFrame(), 1) << name;
        EXPECT_TRUE(clip.isPlaying()) << name;
    }
}

} // namespace
