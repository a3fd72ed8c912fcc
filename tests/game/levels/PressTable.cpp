/*
 * Plays one PlayCase move by move, failing if the room is solved before its last move, then
 * compares the outcome with the row.
 */
#include "game/levels/PressTable.h"

TEST_P(PressTable, SolvesOnlyOnItsLastPress) {
    const PlayCase& c = GetParam();
    enterLevel(c.level);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
        ASSERT_FALSE(solved()) << "solved early, before move " << i + 1 << " (" << c.presses[i] << ")";
        // An ASSERT inside play returns from play alone; this wrapper ends the test too.
        ASSERT_NO_FATAL_FAILURE(play(c.presses[i]));
    }
    EXPECT_EQ(solved(), c.solvedOnLast);
    EXPECT_EQ(restingLetters(), c.lit);
    if (c.window) {
        EXPECT_EQ(game().codestring, *c.window);
    }
}
