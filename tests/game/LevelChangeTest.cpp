/*
 * Plays the game from a won room to the next one and through the end sequence, checking states,
 * clip frames, the saved level and the logged platform calls. A win sets STATE_LEVEL_UP; the next
 * tick raises and saves the level and waits for the ball; the pressed ball runs 25 ticks to
 * STATE_INIT_LEVEL, and one more tick sets the room up. Level 40 goes through a longer sequence to
 * the end screen, 41. Since events() hands over the lines gathered so far, tests call it and
 * ignore the result to start counting afresh.
 */
#include "GameFixture.h"

#include "ads/model/AdManifest.h"
#include "model/LibConsts.h"

#include <gmock/gmock.h>

namespace {

using ::testing::Contains;
using ::testing::Not;

// Adds the steps that bring a game to a given point of the level change. Those that use ASSERT
// return void, because the macro leaves the function without a value.
class LevelChange : public GameFixture {
protected:
    // Level 1 solved and the level change under way: the door opens and the ball rolls in.
    void solveLevel1AndStartTheChange() {
        startToMenu();
        playFromMenu();
        solveLevel1();
        // The sixth press only sets STATE_LEVEL_UP; this tick carries the change out.
        driver->tick();
        ASSERT_EQ(game().gameState, qLOMVIL::STATE_LEVEL_UP_WAIT);
    }
    // Gives a null value when the store or its key is missing, so a comparison with a level number
    // fails as a normal test failure.
    nlohmann::json storedLevel() {
        auto store = disk.load("escapeshared_rw_so");
        return store ? store->value("savedlevel", nlohmann::json()) : nlohmann::json();
    }
    // Skips a room's puzzle: its success code would set this state.
    void winCurrentLevel() {
        // Overwrites whatever state the game is in, so it also works while an earlier win still
        // waits for its ball. The tick then raises and saves the level, as after a real win.
        game().gameState = qLOMVIL::STATE_LEVEL_UP;
        driver->tick();
    }
    // Continue at level 40 with the music switched on, then the title typed: its success enters the
    // end sequence.
    void enterTheEndSequenceWithTheMusicOn() {
        // The level must be on the disk before the run starts, so that the menu's continue button
        // leads to it.
        storeSavedLevel(40);
        startToMenu();
        playFromMenu("menu.continuebutton");
        ASSERT_EQ(game().lvl, 40);
        ASSERT_TRUE(driver->press("spel.barondermovie.baronder.knopmusic"));
        ASSERT_TRUE(game().introSongPlaying);
        driver->events();
        // One button per character, nine presses in all: knop5, knop8, knopq and so on.
        for (char key : std::string("58qlomvil")) {
            ASSERT_TRUE(driver->press(std::string("spel.knop") + key)) << key;
        }
        // Reached by the last press itself, with no tick between, so a caller's first tick is tick
        // 1 of the sequence.
        ASSERT_EQ(game().gameState, qLOMVIL::STATE_EINDLEVEL_UP_LOOP);
        driver->events();
    }
    // The ball rolled in, pressed at its frame 60, and the ticks up to the next room's set-up.
    void pressTheBallAndReachTheNextRoom() {
        auto* ball = driver->clip("spel.okbalmovie");
        ASSERT_NE(ball, nullptr);
        // Stops at once if the ball has already arrived. The bound of 100 ends the loop if the
        // ball never gets there, and the press below then fails the test.
        for (int i = 0; i < 100 && ball->currentFrame() < 60; ++i) {
            driver->tick();
        }
        ASSERT_TRUE(driver->press("spel.okbalmovie.okbal"));
        // A press needs 25 ticks to STATE_INIT_LEVEL and one for the set-up, 26 in all, so 30
        // leaves a little room.
        ASSERT_TRUE(driver->tickUntilState(qLOMVIL::STATE_LEVEL_LOOP, 30));
    }
};

// The whole logged line, because Contains and countEvents compare complete lines. The order of the
// buttons gives the numbers for answer(): 0 is "No", 1 is "Yes".
const std::string SEQUEL_ASKED =
    R"(dialog {"title":"Next Tessamor","message":"Continue to challenge the second part! <<Tessamor>>","buttons":["No","Yes"]})";
const std::string MORE_GAMES = "https://play.google.com/store/apps/details?id=com.example.all";
const std::string INTERSTITIAL = "ad \"showInterstitialAd\"";

TEST_F(LevelChange, LevelOneLightsOneLetterPerPressAndSolvesOnTheSixth) {
    startToMenu();
    playFromMenu();
    for (const char* letter : qLOMVIL::LETTERS) {
        EXPECT_EQ(label(std::string("spel.") + letter), "off");
    }
    driver->events();
    // After each press the letters up to that index are lit and the rest are dark: after the third
    // press, letters 0 to 2 are on and 3 to 5 off.
    for (std::size_t press = 0; press < qLOMVIL::LETTERS.size(); ++press) {
        ASSERT_TRUE(driver->press(bigKey()));
        for (std::size_t i = 0; i < qLOMVIL::LETTERS.size(); ++i) {
            EXPECT_EQ(label(std::string("spel.") + qLOMVIL::LETTERS[i]), i <= press ? "on" : "off")
                << "after press " << press + 1;
        }
        EXPECT_EQ(driver->clip(bigKey())->currentFrame(), 2) << "the key plays its press";
    }
    EXPECT_EQ(game().gameState, qLOMVIL::STATE_LEVEL_UP);
    EXPECT_EQ(countEvents(driver->events(), "sound \"soundklik\""), 6);
    // The solving press also disarms the key, which is why a further press leaves telklik at 6.
    EXPECT_FALSE(game().isArmed(*driver->clip(bigKey())));
    driver->press(bigKey());
    EXPECT_EQ(game().telklik, 6) << "a seventh press does nothing";
}

TEST_F(LevelChange, TheNewLevelIsSavedBeforeTheBallIsPressed) {
    solveLevel1AndStartTheChange();
    EXPECT_EQ(game().lvl, 2);
    // The save comes with the win, not with the ball, so a player who leaves in the open room
    // keeps the new level.
    EXPECT_EQ(storedLevel(), 2);
    EXPECT_EQ(qLOMVIL::winTimes, 1);
    EXPECT_TRUE(driver->clip("spel.deur")->isPlaying());
    EXPECT_TRUE(driver->clip("spel.okbalmovie")->isPlaying());
    EXPECT_THAT(driver->events(), Contains("sound \"soundbird\""));
}

TEST_F(LevelChange, TheBallTakesAPressOnlyFromItsFrameSixty) {
    solveLevel1AndStartTheChange();
    // The win's own tick already moved the ball to frame 2, so 57 more ticks bring it to 59.
    driver->tick(57); // the ball is on its frame 59
    ASSERT_EQ(driver->clip("spel.okbalmovie")->currentFrame(), 59);
    // One frame too early. The result of press() is left unchecked; the unchanged state shows that
    // the ball did not take it.
    driver->press("spel.okbalmovie.okbal");
    EXPECT_EQ(game().gameState, qLOMVIL::STATE_LEVEL_UP_WAIT);
    driver->tick();
    EXPECT_EQ(driver->clip("spel.okbalmovie")->currentFrame(), 60);
    EXPECT_FALSE(driver->clip("spel.okbalmovie")->isPlaying());
    ASSERT_TRUE(driver->press("spel.okbalmovie.okbal"));
    EXPECT_EQ(game().gameState, qLOMVIL::STATE_LEVEL_UP_LOOP);
    EXPECT_FALSE(driver->clip("spel.okbalmovie.okbal")->useHandCursor);
}

TEST_F(LevelChange, WithoutAPressTheOpenRoomStaysForever) {
    solveLevel1AndStartTheChange();
    // A minute is 1440 ticks at 24 frames a second, far past the end of the door's and the ball's
    // movements; no timer may move the game on by itself.
    driver->wait(60000);
    EXPECT_EQ(game().gameState, qLOMVIL::STATE_LEVEL_UP_WAIT);
    EXPECT_EQ(driver->clip("spel.deur")->currentFrame(), 65);
}

TEST_F(LevelChange, ThePressedBallLeadsToTheNextRoomAfterTwentyFiveTicks) {
    solveLevel1AndStartTheChange();
    // From frame 2, 58 ticks put the ball on frame 60, where it stops and takes the press.
    driver->tick(58);
    ASSERT_TRUE(driver->press("spel.okbalmovie.okbal"));
    // The 25 ticks are checked at their edges: 4 with the bar still, the 5th starts it, 19 more
    // with the old room showing, and the 25th changes the picture.
    driver->tick(4);
    EXPECT_FALSE(driver->clip("spel.barondermovie")->isPlaying());
    driver->tick();
    EXPECT_TRUE(driver->clip("spel.barondermovie")->isPlaying()) << "the bar plays at tick 5";
    driver->tick(19);
    EXPECT_EQ(driver->clip("spel")->currentFrame(), 1);
    driver->tick();
    EXPECT_EQ(driver->clip("spel")->currentFrame(), 2);
    EXPECT_EQ(driver->clip("spel.barondermovie.baronder.escape")->currentFrame(), 2);
    // The door and the ball are back on their first frames with the new picture, ready for the
    // next win.
    EXPECT_EQ(driver->clip("spel.deur")->currentFrame(), 1);
    EXPECT_EQ(driver->clip("spel.okbalmovie")->currentFrame(), 1);
    // The picture changes one tick before the room is set up, so the letters are checked only
    // after the next tick.
    EXPECT_EQ(game().gameState, qLOMVIL::STATE_INIT_LEVEL);
    driver->tick();
    EXPECT_EQ(game().gameState, qLOMVIL::STATE_LEVEL_LOOP);
    for (const char* letter : qLOMVIL::LETTERS) {
        EXPECT_EQ(label(std::string("spel.") + letter), "off");
    }
}

TEST_F(LevelChange, QuittingDuringTheWaitKeepsTheCountAndTheSave) {
    solveLevel1AndStartTheChange();
    driver->events();
    ASSERT_TRUE(driver->press("spel.barondermovie.baronder.knopquit"));
    EXPECT_EQ(game().gameState, qLOMVIL::STATE_INIT_MENU);
    // Quitting removes the game screen at once, while the menu is rebuilt on the next tick; hence
    // the tick before the menu's label is read.
    EXPECT_EQ(game().spelscherm, nullptr);
    EXPECT_EQ(countEvents(driver->events(), "ad \"showInterstitialAd\""), 1);
    driver->tick();
    EXPECT_EQ(qLOMVIL::winTimes, 1);
    // The menu offers the level saved by the win, although the ball was never pressed.
    EXPECT_EQ(label("menu.digitlevel.digitbar"), "dd2");
    playFromMenu("menu.continuebutton");
    EXPECT_EQ(game().lvl, 2);
}

TEST_F(LevelChange, InterstitialAfterEveryNthLevelChange) {
    for (int frequency : {1, 3, 0}) {
        qLOMVIL::winTimes = 0;
        // An empty disk for each frequency, so nothing stored in the round before reaches this
        // one.
        disk = engine::MemoryStoreBackend();
        startToMenu();
        LibConsts::manifest->interstitial_frequency = frequency;
        playFromMenu();
        std::vector<int> asked;
        // Six wins from level 1 end at level 7, well below the change to level 30, where the
        // sequel prompt would take the advert's place.
        for (int change = 1; change <= 6; ++change) {
            driver->events();
            winCurrentLevel();
            // The advert comes from a timer 1000 ms after the win, so the wait is split to catch
            // one that comes too early.
            driver->wait(999);
            EXPECT_EQ(countEvents(driver->events(), "ad \"showInterstitialAd\""), 0) << "not before 1000 ms";
            driver->wait(1);
            if (countEvents(driver->events(), "ad \"showInterstitialAd\"") == 1) {
                asked.push_back(change);
            }
        }
        // With frequency 3 the wins counted 3 and 6 bring an advert; 0 turns these adverts off.
        const std::map<int, std::vector<int>> expected = {{1, {1, 2, 3, 4, 5, 6}}, {3, {3, 6}}, {0, {}}};
        EXPECT_EQ(asked, expected.at(frequency)) << "frequency " << frequency;
    }
}

TEST_F(LevelChange, SavedFortyOffersContinueAtForty) {
    storeSavedLevel(40);
    startToMenu();
    playFromMenu("menu.continuebutton");
    EXPECT_EQ(game().lvl, 40);
    // A room's picture is the frame of "spel" with the level's own number.
    EXPECT_EQ(driver->clip("spel")->currentFrame(), 40);
}

TEST_F(LevelChange, ReplayingAnEarlierLevelStoresTheLowerNumber) {
    storeSavedLevel(20);
    startToMenu();
    // Each press goes one level down, so 15 presses lead from the saved 20 to 5.
    for (int i = 0; i < 15; ++i) {
        driver->press("menu.digitlevel");
    }
    playFromMenu("menu.continuebutton");
    ASSERT_EQ(game().lvl, 5);
    winCurrentLevel();
    // The win at level 5 stores 6 over the earlier 20: the save follows the level being played,
    // not the highest one reached.
    EXPECT_EQ(storedLevel(), 6);
}

TEST_F(LevelChange, MusicButtonSwitchesTheSongAndItsSpeaker) {
    startToMenu();
    playFromMenu();
    driver->events();
    const std::string button = "spel.barondermovie.baronder.knopmusic";
    ASSERT_TRUE(driver->press(button));
    EXPECT_TRUE(game().introSongPlaying);
    // The speaker clip exists just while the song is on, so its presence is the sign of the
    // music's state.
    EXPECT_NE(driver->clip(button + ".speakersound"), nullptr);
    EXPECT_THAT(driver->events(), Contains("music \"introsong\" {\"loops\":9999}"));
    ASSERT_TRUE(driver->press("spel.barondermovie.baronder.knopquit"));
    driver->tick();
    playFromMenu();
    // The play screen is built anew after quitting, so the button must take its speaker from
    // introSongPlaying rather than start as switched off.
    EXPECT_TRUE(game().introSongPlaying) << "the music goes on across games";
    EXPECT_NE(driver->clip(button + ".speakersound"), nullptr);
    ASSERT_TRUE(driver->press(button));
    EXPECT_FALSE(game().introSongPlaying);
    EXPECT_EQ(driver->clip(button + ".speakersound"), nullptr);
    EXPECT_THAT(driver->events(), Contains("musicstop"));
}

TEST_F(LevelChange, BarButtonsAnswerClicksNotPresses) {
    startToMenu();
    playFromMenu();
    LibConsts::manifest->walkthrough = "https://example.com/walkthrough";
    driver->events();
    auto bounds = driver->clip("spel.barondermovie.baronder.knopabout")->stageBounds().value();
    auto& stage = driver->session().stage();
    // Sends the two halves of a click separately, which press() would not show: nothing may happen
    // on the way down, and the page opens on the way up.
    stage.pointerDown(bounds.centre().x, bounds.centre().y);
    EXPECT_TRUE(driver->events().empty());
    stage.pointerUp(bounds.centre().x, bounds.centre().y);
    EXPECT_THAT(driver->events(), Contains(R"(url "https://example.com/walkthrough" {"window":"_blank"})"));
    EXPECT_EQ(game().gameState, qLOMVIL::STATE_LEVEL_LOOP);
}

TEST_F(LevelChange, EndSequenceFadesTheMusicAndShowsTheEndScreen) {
    enterTheEndSequenceWithTheMusicOn();
    auto* bar = driver->clip("spel.barondermovie");
    ASSERT_NE(bar, nullptr);
    auto isVolume = [](const std::string& e) { return e.rfind("musicvolume", 0) == 0; };
    // Tick by tick up to the picture of the end screen: the fade takes exactly the first 20 ticks,
    // the bar dips when the count reaches 5 (the 85th tick), and nothing else shows before tick 105.
    for (int tick = 1; tick <= 104; ++tick) {
        driver->tick();
        const auto events = driver->events();
        const bool fading = tick <= 20;
        EXPECT_EQ(std::count_if(events.begin(), events.end(), isVolume), fading ? 1 : 0) << "tick " << tick;
        // The volume falls by 0.05 a tick: 0.95 after the first, 0.5 after the tenth, 0 from the
        // twentieth on. The tolerance takes up the rounding of repeated subtraction.
        EXPECT_NEAR(game().myChannel->volume(), fading ? 1 - 0.05 * tick : 0, 1e-9) << "tick " << tick;
        // The count starts at -80, so tick 85 shows 5, where the bar plays, and tick 105 shows 25,
        // where the picture changes. These are the same two counts as in an ordinary level change.
        EXPECT_EQ(game().tellevelup, tick - 80);
        if (tick < 85) {
            EXPECT_FALSE(bar->isPlaying()) << "tick " << tick;
        } else if (tick == 85) {
            EXPECT_TRUE(bar->isPlaying());
            EXPECT_EQ(bar->currentFrame(), 2) << "the bar plays from its frame 2";
        }
        EXPECT_THAT(events, Not(Contains("musicstop"))) << "tick " << tick;
        EXPECT_THAT(events, Not(Contains(SEQUEL_ASKED))) << "tick " << tick;
        EXPECT_EQ(driver->clip("spel")->currentFrame(), 40) << "tick " << tick;
        ASSERT_EQ(game().gameState, qLOMVIL::STATE_EINDLEVEL_UP_LOOP) << "tick " << tick;
    }
    // Twenty subtractions of 0.05 do not meet 0 exactly. The result must lie less than one step
    // below it, which shows that no further step was taken.
    EXPECT_LT(game().fademuziek, 0) << "the last step leaves a hair below 0";
    EXPECT_GT(game().fademuziek, -0.05);

    driver->tick(); // tick 105: the music stops and the end screen's picture shows
    auto events = driver->events();
    EXPECT_EQ(countEvents(events, "musicstop"), 1);
    EXPECT_THAT(events, Not(Contains(SEQUEL_ASKED))) << "the set-up comes on the next tick";
    EXPECT_FALSE(game().introSongPlaying);
    EXPECT_EQ(driver->clip("spel")->currentFrame(), 41);
    EXPECT_EQ(driver->clip("spel.barondermovie.baronder.escape")->currentFrame(), 41);
    // The end screen's frame of the bar has none of the three buttons, so there is nothing left to
    // quit or switch the music with.
    for (const char* button : {"knopabout", "knopquit", "knopmusic"}) {
        EXPECT_EQ(driver->clip(std::string("spel.barondermovie.baronder.") + button), nullptr) << button;
    }
    EXPECT_EQ(game().gameState, qLOMVIL::STATE_INIT_LEVEL);

    driver->tick(); // tick 106: the end screen is set up
    EXPECT_EQ(countEvents(driver->events(), SEQUEL_ASKED), 1);
    EXPECT_EQ(game().gameState, qLOMVIL::STATE_LEVEL_LOOP);
    // The end screen's number 41 is not saved, so continuing from the menu still leads to level
    // 40.
    EXPECT_EQ(storedLevel(), 40);
    EXPECT_TRUE(game().isArmed(*driver->clip("spel.buttonkorvagames")));
    // The open prompt keeps the pointer from the game, so it has to be answered before the button
    // can be pressed.
    driver->system().answer(0);
    driver->tick();
    LibConsts::manifest->url_allgame = MORE_GAMES;
    // Two presses must open the page twice: the button stays armed after its first use.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(driver->press("spel.buttonkorvagames"));
    }
    EXPECT_EQ(countEvents(driver->events(), "url \"" + MORE_GAMES + "\" {\"window\":\"\"}"), 2);
    driver->tick(50);
    EXPECT_THAT(driver->events(), Not(Contains(SEQUEL_ASKED))) << "asked once, at the set-up only";
}

TEST_F(LevelChange, QuittingBeforeTheEndLeavesTheMusicOnAtItsFadedVolume) {
    enterTheEndSequenceWithTheMusicOn();
    // Ten steps of 0.05 bring the volume from 1 to 0.5. The stop at tick 105 is never reached, so
    // the song stays on at that volume.
    driver->tick(10);
    ASSERT_TRUE(driver->press("spel.barondermovie.baronder.knopquit"));
    EXPECT_TRUE(game().introSongPlaying);
    EXPECT_NEAR(game().myChannel->volume(), 0.5, 1e-9);
}

// The sequel offer comes with the level change from the change to level 30 on, after the door, the
// bird's sound and the ball have started, and takes the place of that win's interstitial. The next
// room's set-up does not ask again.
TEST_F(LevelChange, SequelIsOfferedFromTheChangeToLevelThirtyOn) {
    struct Case {
        int from;
        bool asked;
    };
    // The cases stand on both sides of the limit: a win at 28 leads to 29 and asks nothing, a win
    // at 29 leads to 30 and asks. 39 is the last level with an ordinary change, since 40 has the
    // end sequence.
    for (const Case& c : {Case{1, false}, Case{28, false}, Case{29, true}, Case{30, true}, Case{39, true}}) {
        SCOPED_TRACE("from level " + std::to_string(c.from));
        storeSavedLevel(c.from);
        startToMenu();
        playFromMenu(c.from == 1 ? "menu.playbutton" : "menu.continuebutton");
        ASSERT_EQ(game().lvl, c.from);
        LibConsts::manifest->interstitial_frequency = 1;
        driver->events();
        winCurrentLevel();
        ASSERT_EQ(game().lvl, c.from + 1);
        auto events = driver->events();
        EXPECT_EQ(countEvents(events, SEQUEL_ASKED), c.asked ? 1 : 0);
        if (c.asked) {
            auto bird = std::find(events.begin(), events.end(), "sound \"soundbird\"");
            // Also fails when the bird's line is missing, because the search then gives the end of
            // the list, which is not before the prompt.
            EXPECT_LT(bird, std::find(events.begin(), events.end(), SEQUEL_ASKED));
            EXPECT_EQ(game().gameState, qLOMVIL::STATE_LEVEL_UP_WAIT);
            EXPECT_TRUE(driver->clip("spel.okbalmovie")->isPlaying());
        }
        driver->wait(1000);
        EXPECT_EQ(countEvents(driver->events(), INTERSTITIAL), c.asked ? 0 : 1);
        if (c.asked) {
            // "No" closes the prompt, so that the ball can be pressed, and leaves the offer open,
            // so that the next case on the same disk is asked again.
            ASSERT_TRUE(driver->system().answer(0)) << "No";
        }
        pressTheBallAndReachTheNextRoom();
        EXPECT_EQ(game().lvl, c.from + 1);
        EXPECT_THAT(driver->events(), Not(Contains(SEQUEL_ASKED))) << "the new room's set-up asks nothing";
    }
}

// From the change to level 30 on, the sequel prompt takes the place of the win's interstitial until
// the player says "Yes"; from then on, in this run and the next, the interstitials come back.
TEST_F(LevelChange, TheSequelReplacesTheAdvertUntilYesAcrossARestart) {
    const std::string sequelPage =
        R"(url "https://play.google.com/store/apps/details?id=com.example.sequel" {"window":""})";
    storeSavedLevel(29);
    startToMenu();
    playFromMenu("menu.continuebutton");
    // Names the app whose store page "Yes" opens; the expected line above carries the same id.
    LibConsts::manifest->sequel_app = "com.example.sequel";
    driver->events();
    winCurrentLevel();
    driver->wait(1000);
    auto events = driver->events();
    EXPECT_EQ(countEvents(events, SEQUEL_ASKED), 1) << "after level 29";
    EXPECT_EQ(countEvents(events, INTERSTITIAL), 0);
    EXPECT_FALSE(driver->press("spel.okbalmovie.okbal")) << "the prompt keeps the pointer";
    ASSERT_TRUE(driver->system().answer(0));
    pressTheBallAndReachTheNextRoom();
    ASSERT_EQ(game().lvl, 30);

    winCurrentLevel();
    driver->wait(1000);
    events = driver->events();
    EXPECT_EQ(countEvents(events, SEQUEL_ASKED), 1) << "again after level 30, since the answer was No";
    EXPECT_EQ(countEvents(events, INTERSTITIAL), 0);
    // Answer 1 is "Yes". The page is checked after one more tick, and the flag is on the disk by
    // then.
    ASSERT_TRUE(driver->system().answer(1));
    driver->tick();
    EXPECT_EQ(countEvents(driver->events(), sequelPage), 1);
    EXPECT_EQ(disk.load("tessamor_nlp_so")->at("isAlreadyTrySequel"), true);
    pressTheBallAndReachTheNextRoom();

    winCurrentLevel();
    driver->wait(1000);
    events = driver->events();
    EXPECT_EQ(countEvents(events, SEQUEL_ASKED), 0);
    EXPECT_EQ(countEvents(events, INTERSTITIAL), 1) << "the advert is back";

    // Starts a new run on the same disk. Level 35 is well inside the range where the prompt would
    // come, so only the stored flag can hold it back.
    storeSavedLevel(35);
    startToMenu();
    playFromMenu("menu.continuebutton");
    LibConsts::manifest->interstitial_frequency = 1;
    driver->events();
    winCurrentLevel();
    driver->wait(1000);
    events = driver->events();
    EXPECT_EQ(countEvents(events, SEQUEL_ASKED), 0) << "never again after a restart";
    EXPECT_EQ(countEvents(events, INTERSTITIAL), 1);
}

TEST_F(LevelChange, AfterYesInAnEarlierRunTheEndScreenShowsNoPrompt) {
    // Written before the first start, as if "Yes" had been given in an earlier run; the end
    // screen's set-up must then ask nothing.
    disk.save("tessamor_nlp_so", {{"isAlreadyTrySequel", true}});
    enterTheEndSequenceWithTheMusicOn();
    // The sequence takes 105 ticks and the set-up one more, so 200 is ample.
    ASSERT_TRUE(driver->tickUntilState(qLOMVIL::STATE_LEVEL_LOOP, 200));
    EXPECT_EQ(game().lvl, qLOMVIL::END_SCREEN);
    EXPECT_EQ(countEvents(driver->events(), SEQUEL_ASKED), 0);
    EXPECT_EQ(driver->system().alert(), nullptr);
}

// Of all set-ups, only the end screen's asks for the sequel offer.
TEST_F(LevelChange, OnlyTheEndScreenSetUpOffersTheSequel) {
    struct Case {
        int level; // 41: the end screen, reached through the end sequence
        int asks;
    };
    // Levels 30 and 40 matter most here: the change into a level from 30 on does ask, but setting
    // up such a room from the menu must not.
    for (const Case& c : {Case{1, 0}, Case{29, 0}, Case{30, 0}, Case{40, 0}, Case{41, 1}}) {
        SCOPED_TRACE("set-up of level " + std::to_string(c.level));
        if (c.level == qLOMVIL::END_SCREEN) {
            enterTheEndSequenceWithTheMusicOn();
            // Stops on the state just before the set-up, so that the single tick below contains
            // the set-up and little else.
            ASSERT_TRUE(driver->tickUntilState(qLOMVIL::STATE_INIT_LEVEL, 200));
        } else {
            storeSavedLevel(c.level);
            startToMenu();
            ASSERT_TRUE(driver->press(c.level == 1 ? "menu.playbutton" : "menu.continuebutton"));
            ASSERT_TRUE(driver->tickUntilState(qLOMVIL::STATE_INIT_LEVEL, 5));
        }
        ASSERT_EQ(game().lvl, c.level);
        // Clears the lines of the way here, so that a prompt counted below can only come from the
        // set-up's tick.
        driver->events();
        driver->tick();
        ASSERT_EQ(game().gameState, qLOMVIL::STATE_LEVEL_LOOP);
        EXPECT_EQ(countEvents(driver->events(), SEQUEL_ASKED), c.asks);
    }
}

} // namespace
