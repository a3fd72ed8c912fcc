/*
 * Tests the soak from the whole down to its parts. Complete soaks are played from fixed seeds and
 * judged by their figures and last frame, and a stopped soak's script and stores are handed to the
 * headless binary, whose last answers must match the soak's own world. The fixture tests drive a
 * single world by hand; to see an invariant fail, they spoil one thing and expect its message.
 * Several invariants compare with what an earlier check() saw, so such tests call check() on a
 * sound game before they spoil it.
 */
#include "soak/EventSoak.h"

#include "support/HeadlessProcess.h"
#include "support/TempFolder.h"

#include "engine/Clip.h"
#include "engine/Stage.h"
#include "game/levels/RoomList.h"
#include "game/qLOMVIL.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Scripts and settings come from the source tree, replays go to the caller's folder. Callers
// declare that TempFolder before the soak, so it is destroyed after it.
EventSoak::Options soakOptions(std::uint64_t seed, long events, const std::filesystem::path& replays) {
    EventSoak::Options options;
    options.seed = seed;
    options.events = events;
    options.scriptFolder = std::string(TESSAMOR_SOURCE_DIR) + "/tests/e2e/scripts";
    options.settingsFile = std::string(TESSAMOR_SOURCE_DIR) + "/config/settings.json";
    options.replayFolder = replays;
    return options;
}

// A file that cannot be opened gives no lines; the replay test's size check catches that. A string
// literal would be ambiguous between the two overloads, as it converts to a path and to a string.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// getline drops the line ends and adds no empty line for the last one: "gameState=50\nok\n" gives
// two lines, the form in which the answers are compared.
std::vector<std::string> linesOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The answers of the last n commands of a headless run's output.
std::vector<std::string> lastAnswers(const std::vector<std::string>& output, std::size_t commands,
                                     std::size_t n) {
    std::vector<std::string> answers;
    // n must not exceed commands, since the subtraction is unsigned. With 200 commands and n = 3
    // this reads answers 197, 198 and 199.
    for (std::size_t i = commands - n; i < commands; ++i) {
        for (const auto& line : HeadlessProcess::answerOf(output, i)) {
            answers.push_back(line);
        }
    }
    return answers;
}

// Blank lines and # lines are left out, so the count matches the numbering of the answers that
// lastAnswers asks for.
std::size_t commandCount(const std::vector<std::string>& script) {
    return std::count_if(script.begin(), script.end(),
                         [](const std::string& line) { return !line.empty() && line[0] != '#'; });
}

const nlohmann::json& shippedSettings() {
    // Parsed once, at the first call, and shared by the fixture tests; a missing or malformed file
    // makes parse throw.
    static const nlohmann::json settings = [] {
        std::ifstream in(std::string(TESSAMOR_SOURCE_DIR) + "/config/settings.json");
        return nlohmann::json::parse(in);
    }();
    return settings;
}

// One run of the game for the invariants' own tests, on an Android phone.
class SoakWorldFixture : public ::testing::Test {
protected:
    // The order of these members matters: the world is built on the disk and the invariants on the
    // world, and they are destroyed in reverse.
    CountingStoreBackend disk;
    SoakWorld world{{"android", "en", shippedSettings(), 7}, disk};
    SoakInvariants invariants{world};

    qLOMVIL& game() { return world.session().controller(); }
    void run(const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            world.execute(line);
        }
    }
    // Makes no check, so a test that needs the first menu's listener counts or screens recorded
    // must call check() itself.
    void toTheMenu() { run({"wait 5000", "tick"}); }
    // From the start through the menu, checked on the way, into the room.
    void toRoom(int level) {
        // The saved level is stored before the menu comes up, so that Continue leads to that room.
        // Room 1 is entered by Play instead.
        run({"setstore escapeshared_rw_so savedlevel " + std::to_string(level), "wait 5000", "tick"});
        ASSERT_EQ(game().gameState, qLOMVIL::STATE_MENU);
        // Besides testing the menu, this check records its listener counts as the ones later menus
        // are compared with.
        EXPECT_EQ(invariants.check(), std::nullopt);
        run({level == 1 ? "press menu.playbutton" : "press menu.continuebutton", "tick 2"});
        ASSERT_EQ(game().gameState, qLOMVIL::STATE_LEVEL_LOOP);
        ASSERT_EQ(game().lvl, level);
    }
};

} // namespace

TEST(EventSoak, AShortSoakVisitsTheRoomsTheEndScreenDialogsAndAdvertsAndBreaksNothing) {
    TempFolder replays;
    std::ostringstream progress;
    EventSoak soak(soakOptions(5, 6000, replays.path()), progress);
    const auto finding = soak.run();
    // The message is built only when the assertion fails, so the empty optional is not
    // dereferenced on success.
    ASSERT_FALSE(finding) << EventSoak::describe(*finding);
    const auto& figures = soak.figures();
    EXPECT_EQ(figures.events, 6000);
    // An event that ends the run may go without a check, hence the allowance: 6000 events with 10
    // exits need at least 5990 checks.
    EXPECT_GE(figures.checks, figures.events - figures.exits);
    EXPECT_GT(figures.ticks, 10'000);
    EXPECT_GE(figures.rooms.size(), 20u) << EventSoak::describe(figures);
    EXPECT_GT(figures.solved, 0);
    EXPECT_GT(figures.dialogs, 0);
    EXPECT_GT(figures.adverts, 0);
    EXPECT_GT(figures.exits, 0) << "some runs end by Yes in the quit dialog";
}

TEST(EventSoak, TheSameSeedPlaysTheSameEvents) {
    TempFolder replays;
    std::ostringstream progress;
    EventSoak first(soakOptions(9, 1500, replays.path()), progress);
    EventSoak second(soakOptions(9, 1500, replays.path()), progress);
    first.run();
    second.run();
    EXPECT_EQ(EventSoak::describe(first.figures()), EventSoak::describe(second.figures()));
    ASSERT_NE(first.world(), nullptr);
    ASSERT_NE(second.world(), nullptr);
    // Equal totals could come from different events, so the object trees of the two runs still
    // under way are compared as well.
    EXPECT_EQ(first.world()->execute("tree"), second.world()->execute("tree"));
}

// A soak stopped where its run of the game stands, on a fresh install or on a restart.
struct ReplayCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::uint64_t seed;
    // True when the run began on stores left by an earlier one, seen as a stores folder that is
    // not empty.
    bool restart;
    // The gameState in which the seed must leave the soak.
    int state;
};

class EventSoakReplay : public ::testing::TestWithParam<ReplayCase> {};

// The replay script, run by the shipped binary on the stores the run started with, ends where the
// soak's own run stood: the same state, level, dialog and every instance's frame. The rows' seeds
// stop the soak in the states their names give.
TEST_P(EventSoakReplay, BringsTheHeadlessRunnerToTheSameFrame) {
    const ReplayCase& c = GetParam();
    TempFolder replays;
    std::ostringstream progress;
    EventSoak soak(soakOptions(c.seed, 700, replays.path()), progress);
    ASSERT_FALSE(soak.run());
    ASSERT_NE(soak.world(), nullptr) << "the run under way when the soak stopped";
    const EventSoak::Finding written = soak.writeReplay("stopped by the test");
    std::string expected;
    for (const auto& look : EventSoak::whereItStopped()) {
        // The script ends with these same commands, so the soak's world gives here the answers
        // expected from the replay's tail.
        expected += soak.world()->execute(look);
    }
    const auto stores = EventSoak::dataFolderOf(written.replay);
    // This and the next assertion guard the row itself: a seed that no longer leads to the named
    // situation fails here, before the replay is blamed.
    ASSERT_EQ(!std::filesystem::is_empty(stores), c.restart) << "the row must start as it says";
    ASSERT_EQ(soak.world()->execute("get gameState"), "gameState=" + std::to_string(c.state) + "\nok\n");

    const auto script = linesOf(written.replay);
    // Makes sure that a run of some length is replayed, and that script[0] exists.
    ASSERT_GT(script.size(), 100u);
    EXPECT_NE(script[0].find("seed " + std::to_string(c.seed)), std::string::npos) << script[0];
    EXPECT_NE(script[0].find("stopped by the test"), std::string::npos) << script[0];
    HeadlessProcess replay;
    // The stores must be in place before the process starts, since the run's commands assume what
    // the disk held at its start.
    std::filesystem::copy(stores, replay.dataDir() / "stores", std::filesystem::copy_options::recursive);
    const auto output = replay.run(script, soak.replayOptions(written.replay));
    ASSERT_EQ(replay.exitCode(), 0) << replay.errorOutput();
    EXPECT_EQ(lastAnswers(output, commandCount(script), EventSoak::whereItStopped().size()),
              linesOf(expected));
}

// The seeds depend on the exact sequence of random draws. A change to how the soak draws its
// events, or a standard library whose uniform distributions map the numbers differently, calls for
// new seeds.
INSTANTIATE_TEST_SUITE_P(
    Runs, EventSoakReplay,
    ::testing::Values(ReplayCase{"FreshInstallInARoom", 3, false, qLOMVIL::STATE_LEVEL_LOOP},
                      ReplayCase{"FreshInstallInTheEndSequence", 32, false, qLOMVIL::STATE_EINDLEVEL_UP_LOOP},
                      ReplayCase{"RestartWaitingForTheBall", 37, true, qLOMVIL::STATE_LEVEL_UP_WAIT},
                      ReplayCase{"RestartChangingRooms", 30, true, qLOMVIL::STATE_LEVEL_UP_LOOP}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoakWorldFixture, TheMenuAndARoomInPlayKeepEveryInvariant) {
    toRoom(3);
    EXPECT_EQ(invariants.check(), std::nullopt);
}

TEST_F(SoakWorldFixture, AStateTheGameDoesNotHaveIsAFinding) {
    toTheMenu();
    // Set directly, with no tick afterwards, so the game cannot move on before the check.
    game().gameState = qLOMVIL::STATE_INTRO;
    EXPECT_EQ(invariants.check(), "the state 50 is none of the game's states");
}

TEST_F(SoakWorldFixture, ARoomWithNothingToPressAndNoRuleIsAFinding) {
    toRoom(3);
    // A room with a per-tick rule is passed without a look at its controls, so hiding them would
    // prove nothing.
    ASSERT_EQ(RoomList::find(3)->step, nullptr) << "room 3 must be a room of keys only for this test";
    for (const auto& control : RoomList::find(3)->controls) {
        game().spelPart(control.instance)->visible = false;
    }
    EXPECT_EQ(invariants.check(),
              "room 3 is in play with no control armed where a press reaches it and no per-tick rule");
}

// A cover over the keys: they are armed and shown, but every press lands on the cover.
TEST_F(SoakWorldFixture, ARoomWhoseKeysAreCoveredIsAFinding) {
    toRoom(3);
    auto cover = std::make_shared<engine::Container>();
    cover->hitShape = engine::HitShape::rect(0, 0, engine::Stage::WIDTH, engine::Stage::HEIGHT);
    cover->addListener(engine::PointerType::Down, [](engine::PointerEvent&) {});
    // addChild puts the cover last, and the hit test goes from the last child to the first, so the
    // cover takes each press before the game does.
    world.session().stage().addChild(cover);
    EXPECT_EQ(invariants.check(),
              "room 3 is in play with no control armed where a press reaches it and no per-tick rule");
}

TEST_F(SoakWorldFixture, APassingStateThatLastsIsAFinding) {
    toRoom(3);
    EXPECT_EQ(invariants.check(), std::nullopt);
    game().gameState = qLOMVIL::STATE_LEVEL_UP_LOOP;
    // Set far back so that the state does not end by itself during the ticks below.
    game().tellevelup = -1000;
    // The first check in the new state only notes the tick from which its stay is counted.
    EXPECT_EQ(invariants.check(), std::nullopt);
    // The limit is 120 ticks and must be exceeded: 120 would still pass, 121 is a finding.
    run({"tick " + std::to_string(SoakInvariants::LONGEST_PASSING_STATE + 1)});
    EXPECT_EQ(invariants.check(), "the state 150 has lasted 121 ticks");
}

TEST_F(SoakWorldFixture, AScreenOffTheStageThatStillListensIsAFinding) {
    toTheMenu();
    // Makes the menu known to the invariants, which look for new screens only on the stage and
    // directly under the game.
    EXPECT_EQ(invariants.check(), std::nullopt);
    // Holds the menu alive after its removal. The invariants keep weak references and forget a
    // screen that has been destroyed.
    const auto menu = game().mymenuscherm;
    game().removeChild(menu.get());
    const auto broken = invariants.check();
    ASSERT_TRUE(broken);
    // This part is common to both messages, the one for a listening object and the one for a
    // screen with a listener on it.
    EXPECT_NE(broken->find(" has left the stage but "), std::string::npos) << *broken;
}

TEST_F(SoakWorldFixture, AMenuWhosePlayCannotBePressedIsAFinding) {
    toTheMenu();
    EXPECT_EQ(invariants.check(), std::nullopt);
    world.session().controller().mymenuscherm->getChildByName("playbutton")->visible = false;
    EXPECT_EQ(invariants.check(), "the menu's Play is not armed where a press reaches it");
}

TEST_F(SoakWorldFixture, ASuccessBallThatCannotBePressedIsAFinding) {
    toRoom(1);
    // The same six presses that RoomSolutions holds for room 1.
    run({"press spel.knop1", "press spel.knop1", "press spel.knop1", "press spel.knop1", "press spel.knop1",
         "press spel.knop1", "tick 2"});
    ASSERT_EQ(game().gameState, qLOMVIL::STATE_LEVEL_UP_WAIT);
    // Starts the count of the ball's time, since the wait is measured from the first check that
    // sees this state.
    EXPECT_EQ(invariants.check(), std::nullopt);
    run({"tick 100"});
    EXPECT_EQ(invariants.check(), std::nullopt) << "the ball has rolled in and can be pressed";
    world.session().controller().spelPart("okbalmovie.okbal")->visible = false;
    // 100 + 30 = 130 ticks since that first check, more than the 120 allowed, so a ball that
    // cannot be pressed is now a finding.
    run({"tick 30"});
    EXPECT_EQ(invariants.check(), "room 1 is solved but its success ball cannot be pressed");
}

TEST_F(SoakWorldFixture, AMenuWithMoreListenersThanTheFirstIsAFinding) {
    toRoom(3);
    // One key listener more than toRoom's check counted in the first menu; it shows up once the
    // game is back in the menu.
    world.session().stage().addKeyListener(engine::KeyPhase::Down, [](engine::KeyEvent&) {});
    run({"press spel.barondermovie.baronder.knopquit", "tick 2"});
    ASSERT_EQ(game().gameState, qLOMVIL::STATE_MENU);
    const auto broken = invariants.check();
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find("the first menu had"), std::string::npos) << *broken;
}

TEST_F(SoakWorldFixture, NothingAnswersAfterYesInTheQuitDialog) {
    toRoom(3);
    run({"key back", "answer 1"});
    ASSERT_TRUE(world.system().exitRequested());
    EXPECT_EQ(invariants.checkSilenceAfterExit(), std::nullopt);
}

// The counterpart of the test above: without an exit the same check must report activity, or its
// silence would mean nothing.
TEST_F(SoakWorldFixture, TheSilenceCheckHearsAGameThatGoesOn) {
    toRoom(3);
    const auto broken = invariants.checkSilenceAfterExit();
    ASSERT_TRUE(broken);
    // The check moves the clock on by 60'000, in which the game runs 1440 ticks, 24 for each 1000.
    // Only the start is compared, as other activity may follow it.
    EXPECT_EQ(broken->rfind("after the exit: 1440 ticks ran", 0), 0u) << *broken;
}

TEST(RoomSolutions, EveryRoomHasItsWayOut) {
    const RoomSolutions solutions(std::string(TESSAMOR_SOURCE_DIR) + "/tests/e2e/scripts");
    EXPECT_EQ(solutions.rooms(), 40u);
    // A level mark alone creates a map entry, so a count of 40 does not yet show that each room
    // has commands.
    for (int level = 1; level <= 40; ++level) {
        EXPECT_FALSE(solutions.of(level).empty()) << "room " << level;
    }
    EXPECT_TRUE(solutions.of(41).empty());
}
