#include "game/levels/PressTable.h"

TEST_P(PressTable, SolvesOnlyOnItsLastPress) {
    const PlayCase& c = GetParam();
    enterLevel(c.level);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
        ASSERT_FALSE(solved()) << "solved early, before press " << i + 1;
        ASSERT_TRUE(driver->press("spel." + c.presses[i])) << c.presses[i];
    }
    EXPECT_EQ(solved(), c.solvedOnLast);
    EXPECT_EQ(restingLetters(), c.lit);
}
