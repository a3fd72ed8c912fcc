/*
 * Puts each room of the table through the same four checks: the shortest way solves it on the last
 * move, each press sounds once, nothing changes after the success, and coming back finds the room
 * clean. Each test enters the row's level first, then plays moves from the row and compares
 * snapshots of the fields or counts sounds among the driver's events. The helpers work out from
 * the row which controls to press, which sound a press makes and which fields to leave out of a
 * comparison.
 */
#include "game/levels/RoomTable.h"

#include <algorithm>
#include <set>
#include <sstream>

// The set drops repeats, so a control pressed three times on the way is tested once. The names
// come out sorted, not in the order of the moves.
std::vector<std::string> EveryRoom::controls() const {
    std::set<std::string> once;
    for (const std::string& move : GetParam().shortest) {
        if (RoomFixture::isPress(move)) {
            once.insert(RoomFixture::controlOf(move));
        }
    }
    return {once.begin(), once.end()};
}

bool EveryRoom::isLetterSwitch(const std::string& control) const {
    const auto& switches = GetParam().letterSwitches;
    return std::find(switches.begin(), switches.end(), control) != switches.end();
}

// Level 1 is entered again by the play button and later levels by the continue button. A failed
// ASSERT here returns from this helper alone, and the calling test runs on.
void EveryRoom::leaveForTheMenuAndComeBack() {
    ASSERT_TRUE(driver->press("spel.barondermovie.baronder.knopquit"));
    driver->tick();
    playFromMenu(GetParam().level == 1 ? "menu.playbutton" : "menu.continuebutton");
    ASSERT_EQ(game().lvl, GetParam().level);
}

std::map<std::string, nlohmann::json> EveryRoom::roomFields() {
    std::map<std::string, nlohmann::json> snapshot = fields();
    for (const std::string& field : GetParam().carried) {
        snapshot.erase(field);
    }
    return snapshot;
}

long EveryRoom::pressSounds(const std::vector<std::string>& events, const std::string& control) {
    const std::string sound = isLetterSwitch(control) ? "soundklikklak" : GetParam().sound;
    return countEvents(events, "sound \"" + sound + "\"");
}

// The sounds go through a set first because several controls may share one. Counting control by
// control would add the same events once for each control.
long EveryRoom::pressSounds(const std::vector<std::string>& events) {
    std::set<std::string> sounds;
    for (const std::string& control : controls()) {
        sounds.insert(isLetterSwitch(control) ? "soundklikklak" : GetParam().sound);
    }
    long heard = 0;
    for (const std::string& sound : sounds) {
        heard += countEvents(events, "sound \"" + sound + "\"");
    }
    return heard;
}

std::string roomName(const ::testing::TestParamInfo<RoomPlay>& info) {
    return info.param.name;
}

TEST_P(EveryRoom, TheShortestWayOutSolvesOnItsLastMove) {
    const RoomPlay& c = GetParam();
    enterLevel(c.level);
    for (std::size_t i = 0; i < c.shortest.size(); ++i) {
        // The check stands before each move, so it covers every state but the last, which is
        // checked after the loop.
        ASSERT_FALSE(solved()) << "solved early, before move " << i + 1 << " (" << c.shortest[i] << ")";
        play(c.shortest[i]);
    }
    EXPECT_TRUE(solved());
    EXPECT_EQ(restingLetters(c.solvedLook), "111111");
}

// A push key plays its press at once; the sound may come on the press or, where a per-tick step
// answers the press, on the next tick.
TEST_P(EveryRoom, EachPressSoundsAndAKeyPlaysItsPress) {
    const RoomPlay& c = GetParam();
    enterLevel(c.level);
    for (const std::string& control : controls()) {
        play(c.ready);
        // The result is dropped: the count below is meant for the sound of this press, not those
        // of the ready moves.
        driver->events();
        ASSERT_TRUE(driver->press("spel." + control));
        if (c.pushKeys && !isLetterSwitch(control)) {
            EXPECT_EQ(driver->clip("spel." + control)->currentFrame(), 2) << control << " plays from frame 2";
            EXPECT_TRUE(driver->clip("spel." + control)->isPlaying()) << control;
        }
        driver->tick();
        EXPECT_EQ(pressSounds(driver->events(), control), 1) << control;
        driver->tick(12);
    }
}

TEST_P(EveryRoom, NothingChangesAfterTheSuccess) {
    const RoomPlay& c = GetParam();
    enterLevel(c.level);
    play(c.shortest);
    ASSERT_TRUE(solved());
    // This compares all the fields, carried ones too, since no new visit lies between the two
    // snapshots.
    const auto solvedFields = fields();
    driver->events();
    for (const std::string& control : controls()) {
        driver->press("spel." + control);
        EXPECT_FALSE(game().isArmed(*driver->clip("spel." + control))) << control;
    }
    EXPECT_EQ(changedFields(solvedFields, fields()), "");
    EXPECT_EQ(pressSounds(driver->events()), 0);
}

// Leaving halfway and coming back must not carry the old moves into the room.
TEST_P(EveryRoom, ComingBackStartsTheRoomClean) {
    const RoomPlay& c = GetParam();
    enterLevel(c.level);
    const auto clean = roomFields();
    play(c.someWay);
    // Without a change here, a room that never took the moves would pass the comparison after
    // coming back.
    ASSERT_NE(changedFields(clean, roomFields()), "")
        << "the moves must leave a trace for this test to mean anything";
    leaveForTheMenuAndComeBack();
    EXPECT_EQ(changedFields(clean, roomFields()), "");
    for (std::size_t i = 0; i < qLOMVIL::LETTERS.size(); ++i) {
        EXPECT_EQ(label(letterPath(i)), "off") << qLOMVIL::LETTERS[i];
    }
    play(c.shortest);
    EXPECT_TRUE(solved()) << "the shortest way out still works after coming back";
}
