/*
 * Drives a whole game through device keys and checks what the back and menu keys do. A back press
 * opens the quit dialog, whose text is compared as JSON, and answer() then presses one of its
 * buttons. The effects are read from the driver's event list, the game's state and the disk the
 * fixture shares between drivers. Reading the event list also empties it, so tests call events()
 * once before the action they measure. The last tests follow the debug monitor, which the menu key
 * toggles and which an iPhone debug run shows by itself.
 */
#include "controller/manager/KeyboardManager.h"

#include "ads/model/AdManifest.h"
#include "debug/MovieMonitor.h"
#include "game/levels/RoomFixture.h"
#include "model/LibConsts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

const std::string QUIT_DIALOG =
    R"({"title":"Quit Game","message":"Are you sure you want quit the game?","buttons":["More Games","Yes","No"]})";
// A button is answered by its index in the dialog's "buttons" array, so these numbers must follow
// the order in QUIT_DIALOG.
constexpr int MORE_GAMES = 0, YES = 1, NO = 2;

class KeyboardManagerTest : public RoomFixture {
protected:
    // The back key as the device sends it, down and up.
    void pressBack() {
        driver->session().key(engine::KeyPhase::Down, "back");
        driver->session().key(engine::KeyPhase::Up, "back");
    }
    std::string openDialog() { return driver->system().openDialog().dump(); }
    // Presses a button of the open dialog; its answer arrives between ticks, without a tick.
    void answer(int button) {
        ASSERT_TRUE(driver->system().answer(button));
        driver->session().scheduler().queue().drain();
    }
    // Continue at level 40, then the end screen as level 40's success leads to it, with the sequel
    // prompt declined in an earlier run so no dialog is open there.
    void enterTheEndScreen() {
        disk.save("tessamor_nlp_so", {{"isAlreadyTrySequel", true}});
        enterLevel(40);
        game().lvl = qLOMVIL::END_SCREEN;
        game().tellevelup = -80;
        game().gameState = qLOMVIL::STATE_EINDLEVEL_UP_LOOP;
        // The level-up state is set by hand and the game's own ticks make the change of screen;
        // the limit of 200 ticks turns a game that never arrives into a failure, not an endless
        // loop.
        ASSERT_TRUE(driver->tickUntilState(qLOMVIL::STATE_LEVEL_LOOP, 200));
        ASSERT_EQ(driver->clip("spel")->currentFrame(), qLOMVIL::END_SCREEN);
        ASSERT_EQ(driver->system().alert(), nullptr);
    }
    void startDebugRun() {
        // Assigning alone would build the new driver while the old one still lived; the reset ends
        // the old game first. The debug flag is then set before start(), and the five-second wait
        // carries the run past the splash.
        driver.reset();
        driver = std::make_unique<GameDriver>(disk);
        driver->platform().debug = true;
        driver->start();
        driver->wait(5000);
        driver->tick();
    }
};

TEST_F(KeyboardManagerTest, TheBackKeyOpensTheSameQuitDialogOnEveryScreen) {
    struct Case {
        const char* screen;
        std::function<void()> enter;
    };
    const Case cases[] = {
        {"splash",
         [this] {
             driver = std::make_unique<GameDriver>(disk);
             driver->start();
             driver->wait(100);
             ASSERT_NE(game().splash, nullptr);
         }},
        {"menu", [this] { startToMenu(); }},
        {"level", [this] { enterLevel(7); }},
        {"end screen", [this] { enterTheEndScreen(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        driver.reset();
        c.enter();
        // Throws away the lines written on the way to the screen, so the exact match below sees
        // the dialog line alone.
        driver->events();
        pressBack();
        EXPECT_EQ(openDialog(), QUIT_DIALOG);
        EXPECT_THAT(driver->events(), ElementsAre("dialog " + QUIT_DIALOG));
        EXPECT_FALSE(driver->system().exitRequested()) << "the back key's own action is cancelled";
    }
}

// The dialog does not stop the game: ticks go on underneath, and No changes nothing.
TEST_F(KeyboardManagerTest, NoLeavesALevelInProgressExactlyAsItWas) {
    struct Case {
        int level;
        std::vector<std::string> moves;
    };
    for (const Case& c :
         {Case{1, {bigKey(), bigKey(), bigKey()}}, Case{10, {letterPath(4), letterPath(0)}}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        enterLevel(c.level);
        for (const std::string& move : c.moves) {
            ASSERT_TRUE(driver->press(move)) << move;
        }
        driver->tick(12);
        // No tick runs between this snapshot and the comparison, because the key press and the
        // answer both work without one. A changed field can therefore only come from the dialog.
        const auto before = fields();
        const std::string letters = restingLetters();
        pressBack();
        answer(NO);
        EXPECT_EQ(openDialog(), "null");
        EXPECT_EQ(changedFields(before, fields()), "");
        EXPECT_EQ(restingLetters(), letters);
        EXPECT_EQ(game().gameState, qLOMVIL::STATE_LEVEL_LOOP);
    }
    // The last case of the loop leaves level 10 with letters 4 and 0 already pressed, and these
    // three presses complete it. Level 10 must stay the last case for this to hold.
    for (const std::size_t letter : {3, 2, 5}) {
        ASSERT_TRUE(driver->press(letterPath(letter)));
    }
    EXPECT_TRUE(solved()) << "the level goes on where it was";
}

TEST_F(KeyboardManagerTest, MoreGamesOpensTheMoreGamesPageAndTheAppStays) {
    startToMenu();
    LibConsts::manifest->url_allgame = "https://play.google.com/store/apps/details?id=com.example.all";
    pressBack();
    driver->events();
    answer(MORE_GAMES);
    EXPECT_THAT(
        driver->events(),
        ElementsAre(R"(url "https://play.google.com/store/apps/details?id=com.example.all" {"window":""})"));
    EXPECT_FALSE(driver->system().exitRequested());
    driver->tick();
    EXPECT_EQ(game().gameState, qLOMVIL::STATE_MENU);
}

// Solved, the level is written to the store on the next tick; Yes before it ends the app first.
TEST_F(KeyboardManagerTest, YesEndsTheAppAtOnceAndSavesNothingMore) {
    enterLevel(1);
    // Taken before the level is solved, so the comparison at the end shows whether the solution
    // reached the disk.
    const auto storedBefore = disk.load("escapeshared_rw_so");
    solveLevel1();
    pressBack();
    driver->events();
    answer(YES);
    EXPECT_TRUE(driver->system().exitRequested());
    EXPECT_THAT(driver->events(), ElementsAre("exit"));
    // Counted after the exit. Five seconds would otherwise bring about 120 ticks at 24 a second,
    // and the first of them would save the level.
    const long long ticks = driver->session().scheduler().ticksRun();
    driver->wait(5000);
    EXPECT_EQ(driver->session().scheduler().ticksRun(), ticks) << "no tick after the exit";
    EXPECT_EQ(game().gameState, qLOMVIL::STATE_LEVEL_UP);
    EXPECT_EQ(disk.load("escapeshared_rw_so"), storedBefore) << "the level solved was not saved";
    EXPECT_THAT(driver->events(), IsEmpty());
}

TEST_F(KeyboardManagerTest, HomeAndOtherKeysDoNothing) {
    startToMenu();
    driver->events();
    for (const char* key : {"home", "menu", "a"}) {
        driver->session().key(engine::KeyPhase::Down, key);
        driver->session().key(engine::KeyPhase::Up, key);
    }
    EXPECT_THAT(driver->events(), IsEmpty());
    EXPECT_EQ(openDialog(), "null");
    EXPECT_EQ(KeyboardManager::getInstance().mm, nullptr) << "without isDebug the menu key does nothing";
}

// The first press makes it and shows it; then each press flips it, a shown one on top.
TEST_F(KeyboardManagerTest, InADebugRunTheMenuKeyShowsAndHidesTheMonitorOnTop) {
    startDebugRun();
    ASSERT_TRUE(LibConsts::isDebug);
    auto& stage = driver->session().stage();
    const auto menuKey = [this] { driver->session().key(engine::KeyPhase::Down, "menu"); };
    menuKey();
    const auto monitor = KeyboardManager::getInstance().mm;
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(monitor->visible);
    EXPECT_EQ(stage.childAt(stage.numChildren() - 1), monitor.get());
    menuKey();
    EXPECT_FALSE(monitor->visible);
    // Covers the hidden monitor with a newer child, so the next press has to raise it as well as
    // show it.
    stage.addChild(std::make_shared<engine::Container>());
    menuKey();
    EXPECT_TRUE(monitor->visible);
    EXPECT_EQ(stage.childAt(stage.numChildren() - 1), monitor.get()) << "back on top";
    EXPECT_EQ(KeyboardManager::getInstance().mm, monitor) << "one monitor for the run";
    // The FPS figure needs more than a second of ticks before it replaces its dash; two seconds
    // are enough.
    driver->wait(2000);
    EXPECT_EQ(monitor->figure("FPS: "), "25 / 24");
}

TEST_F(KeyboardManagerTest, OnIosADebugRunShowsTheMonitorAboveTheGameAfterTheSplash) {
    driver = std::make_unique<GameDriver>(disk, GameDriver::Options{.device = "iphone"});
    driver->platform().debug = true;
    driver->start();
    // Pins the moment to the millisecond: no monitor at 4999 ms, one at 5000 ms. The tick after
    // that brings the menu, which must not cover the monitor.
    driver->wait(4999);
    EXPECT_EQ(game().m, nullptr);
    driver->wait(1);
    ASSERT_NE(game().m, nullptr);
    driver->tick();
    ASSERT_EQ(game().gameState, qLOMVIL::STATE_MENU);
    auto& stage = driver->session().stage();
    EXPECT_EQ(stage.childAt(stage.numChildren() - 1), game().m.get()) << "above the menu";
}

TEST_F(KeyboardManagerTest, WithoutDebugNoMonitorShowsOnIos) {
    driver = std::make_unique<GameDriver>(disk, GameDriver::Options{.device = "iphone"});
    driver->start();
    // This is 100 ms past the moment a debug run gets its monitor, so a null here does not just
    // mean too early.
    driver->wait(5100);
    EXPECT_EQ(game().m, nullptr);
}

} // namespace
