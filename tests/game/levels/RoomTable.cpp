#include "game/levels/RoomTable.h"

#include <set>

void EveryRoom::pressAll(const std::vector<std::string>& controls) {
    for (const std::string& control : controls) {
        ASSERT_TRUE(driver->press("spel." + control)) << control;
    }
}

std::vector<std::string> EveryRoom::controls() const {
    const std::set<std::string> once(GetParam().shortest.begin(), GetParam().shortest.end());
    return {once.begin(), once.end()};
}

void EveryRoom::leaveForTheMenuAndComeBack() {
    ASSERT_TRUE(driver->press("spel.barondermovie.baronder.knopquit"));
    driver->tick();
    playFromMenu(GetParam().level == 1 ? "menu.playbutton" : "menu.continuebutton");
    ASSERT_EQ(game().lvl, GetParam().level);
}

std::string roomName(const ::testing::TestParamInfo<RoomPlay>& info) {
    return info.param.name;
}

TEST_P(EveryRoom, TheShortestWayOutSolvesOnItsLastPress) {
    const RoomPlay& c = GetParam();
    enterLevel(c.level);
    for (std::size_t i = 0; i < c.shortest.size(); ++i) {
        ASSERT_FALSE(solved()) << "solved early, before press " << i + 1;
        ASSERT_TRUE(driver->press("spel." + c.shortest[i]));
    }
    EXPECT_TRUE(solved());
    EXPECT_EQ(restingLetters(), "111111");
}

TEST_P(EveryRoom, EachPressSoundsAndAKeyPlaysItsPress) {
    const RoomPlay& c = GetParam();
    enterLevel(c.level);
    driver->events();
    for (const std::string& control : controls()) {
        ASSERT_TRUE(driver->press("spel." + control));
        const std::vector<std::string> events = driver->events();
        EXPECT_EQ(countEvents(events, std::string("sound \"") + c.sound + "\""), 1) << control;
        if (c.pushKeys) {
            EXPECT_EQ(driver->clip("spel." + control)->currentFrame(), 2) << control << " plays from frame 2";
            EXPECT_TRUE(driver->clip("spel." + control)->isPlaying()) << control;
        }
        driver->tick(12);
    }
}

TEST_P(EveryRoom, PressesAfterTheSuccessChangeNothing) {
    const RoomPlay& c = GetParam();
    enterLevel(c.level);
    pressAll(c.shortest);
    ASSERT_TRUE(solved());
    const auto solvedFields = fields();
    driver->events();
    for (const std::string& control : controls()) {
        driver->press("spel." + control);
        EXPECT_FALSE(game().isArmed(*driver->clip("spel." + control))) << control;
    }
    EXPECT_EQ(changedFields(solvedFields, fields()), "");
    EXPECT_EQ(countEvents(driver->events(), std::string("sound \"") + c.sound + "\""), 0);
}

// Leaving halfway and coming back must not carry the old presses into the room.
TEST_P(EveryRoom, ComingBackStartsTheRoomClean) {
    const RoomPlay& c = GetParam();
    enterLevel(c.level);
    const auto clean = fields();
    pressAll(c.someWay);
    ASSERT_NE(changedFields(clean, fields()), "")
        << "the presses must leave a trace for this test to mean anything";
    leaveForTheMenuAndComeBack();
    EXPECT_EQ(changedFields(clean, fields()), "");
    for (std::size_t i = 0; i < qLOMVIL::LETTERS.size(); ++i) {
        EXPECT_EQ(label(letterPath(i)), "off") << qLOMVIL::LETTERS[i];
    }
    pressAll(c.shortest);
    EXPECT_TRUE(solved()) << "the shortest way out still works after coming back";
}
