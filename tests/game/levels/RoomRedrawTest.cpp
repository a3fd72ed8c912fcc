// Every room drawn through the changed areas equals the same frames drawn in full: entered and at
// rest, along its shortest way out, then solved (letters, door, ball) through the level change into
// the next room, or for the last room through the end sequence to the end screen.
#include "game/levels/RoomTable.h"

#include "art/LevelScreenArt.h"
#include "support/RedrawCheck.h"

namespace {
// Not a whole multiple of the stage on either axis, and not the same on both, so the areas' edges
// fall inside pixels.
constexpr int WIDTH = 720, HEIGHT = 540;
// Long enough for the scenery's pauses to count and a title to blink.
constexpr int REST_TICKS = 36;
// Long enough for scenery that moves at rest to sweep its box and have what lies under it kept.
constexpr int LONG_REST_TICKS = 150;
// The end sequence runs 105 ticks before the end screen shows.
constexpr int END_SEQUENCE_TICKS = 130;
constexpr int BALL_AT_REST = 60;
} // namespace

TEST_P(EveryRoom, ChangedAreasDrawWhatAFullRedrawDraws) {
    const RoomPlay& c = GetParam();
    enterLevel(c.level);
    RedrawCheck check(WIDTH, HEIGHT);
    const engine::Stage& stage = driver->session().stage();
    ASSERT_EQ(check.frame(stage), "") << "entered";
    ASSERT_EQ(check.ticks(*driver, "at rest", REST_TICKS), "");
    for (const std::string& move : c.shortest) {
        play(move);
        ASSERT_EQ(check.frame(stage), "") << "after " << move;
    }
    ASSERT_TRUE(solved());
    if (c.level == LevelScreenArt::ROOMS) {
        ASSERT_EQ(check.ticks(*driver, "end sequence", END_SEQUENCE_TICKS), "");
        ASSERT_EQ(check.ticks(*driver, "end screen", REST_TICKS), "");
        return;
    }
    ASSERT_EQ(check.ticksUntil(*driver, "the door opens, the ball rolls in",
                               [this](int) {
                                   const engine::Clip* ball = driver->clip("spel.okbalmovie");
                                   return ball != nullptr && ball->currentFrame() >= BALL_AT_REST;
                               }),
              "");
    driver->system().answer(0); // "No" to the sequel's prompt, from room 29 on
    ASSERT_TRUE(driver->press("spel.okbalmovie.okbal"));
    ASSERT_EQ(check.frame(stage), "") << "the ball pressed";
    ASSERT_EQ(check.ticksUntil(*driver, "level change",
                               [this](int) { return game().gameState == qLOMVIL::STATE_LEVEL_LOOP; }),
              "");
    ASSERT_EQ(check.ticks(*driver, "the next room", REST_TICKS), "");
}

// Scenery that moves at rest within one box (a pendulum, a pecking bird) comes to be drawn over what
// lies under it, kept; those frames, and the way out taken over them, draw what a full redraw draws.
TEST_P(EveryRoom, OverABackdropKeptUnderMovingSceneryTheChangedAreasDrawWhatAFullRedrawDraws) {
    const RoomPlay& c = GetParam();
    enterLevel(c.level);
    RedrawCheck check(WIDTH, HEIGHT);
    const engine::Stage& stage = driver->session().stage();
    ASSERT_EQ(check.frame(stage), "") << "entered";
    ASSERT_EQ(check.ticks(*driver, "at rest", LONG_REST_TICKS), "");
    for (const std::string& move : c.shortest) {
        play(move);
        ASSERT_EQ(check.frame(stage), "") << "after " << move;
        ASSERT_EQ(check.ticks(*driver, "after " + move, 2), "");
    }
}

// Room 21's pendulum swings every tick within one box, so most of its frames at rest are drawn over
// the kept room.
TEST_F(RoomFixture, ThePendulumSwingsOverTheRoomKeptUnderIt) {
    enterLevel(21);
    RedrawCheck check(WIDTH, HEIGHT);
    ASSERT_EQ(check.frame(driver->session().stage()), "");
    ASSERT_EQ(check.ticks(*driver, "at rest", LONG_REST_TICKS), "");
    EXPECT_GT(check.framesOverABackdrop(), LONG_REST_TICKS / 2);
}
