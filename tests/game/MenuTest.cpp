/*
 * Checks what the menu offers and where its buttons lead. The level is stored before
 * startToMenu(), because it decides whether Continue and the level selector exist. The selector
 * counts down from that level and Continue starts at the number it has reached, whereas Play goes
 * to level 1. Ads, sounds and opened pages are counted in the driver's event list, which is
 * emptied by reading, so a bare driver->events() marks where counting begins.
 */
#include "GameFixture.h"

#include "ads/model/AdManifest.h"
#include "model/LibConsts.h"

#include <gmock/gmock.h>

namespace {

struct SavedCase {
    const char* name;
    nlohmann::json stored; // null: nothing stored
    int savedlevel;
    std::string digitbarLabel; // empty: no selector
};

class SavedLevelTable : public GameFixture, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SavedLevelTable, MenuOffersWhatTheStoreAllows) {
    const SavedCase& c = GetParam();
    // A null row skips the write, which is how a first start with nothing in the store is played.
    if (!c.stored.is_null()) {
        storeSavedLevel(c.stored);
    }
    startToMenu();
    EXPECT_EQ(game().savedlevel, c.savedlevel);
    EXPECT_TRUE(game().isArmed(*driver->clip("menu.playbutton")));
    EXPECT_TRUE(game().isArmed(*driver->clip("menu.kgamesbutton")));
    // The expected label also decides whether Continue and both selector parts must exist, since
    // they come and go together.
    const bool offersContinue = !c.digitbarLabel.empty();
    EXPECT_EQ(game().contbut, offersContinue);
    for (const char* part : {"menu.continuebutton", "menu.digitlevel", "menu.digitlevelbar"}) {
        EXPECT_EQ(driver->clip(part) != nullptr, offersContinue) << part;
    }
    if (offersContinue) {
        EXPECT_EQ(label("menu.digitlevel.digitbar"), c.digitbarLabel);
        EXPECT_EQ(game().digitlevelnbr, c.savedlevel);
        EXPECT_TRUE(game().isArmed(*driver->clip("menu.continuebutton")));
    }
}

// Numbers lose their fraction and stop at 40, so 20.7 gives 20 and 57 gives 40. Numbers below 2,
// text and truth values end as level 1 without Continue; even the text "20" isn't read as a
// number.
INSTANTIATE_TEST_SUITE_P(
    Menu, SavedLevelTable,
    ::testing::Values(SavedCase{"FreshInstall", nullptr, 1, ""}, SavedCase{"Two", 2, 2, "dd2"},
                      SavedCase{"Forty", 40, 40, "dd40"}, SavedCase{"AboveFortyReadsForty", 57, 40, "dd40"},
                      SavedCase{"FractionCutOff", 20.7, 20, "dd20"}, SavedCase{"OneIsFirstTime", 1, 1, ""},
                      SavedCase{"ZeroIsFirstTime", 0, 1, ""}, SavedCase{"NegativeIsFirstTime", -3, 1, ""},
                      SavedCase{"TextIsFirstTime", "20", 1, ""}, SavedCase{"TruthIsFirstTime", true, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

class MenuTest : public GameFixture {};

// The menu's scenery plays a sound from its first frame; the menu must be attached by then.
TEST_F(MenuTest, TheFirstPassOfTheMenuSoundsItsSceneryFromTheFirstFrame) {
    startToMenu();
    EXPECT_EQ(countEvents(driver->events(), "sound \"soundcan2\""), 1);
}

TEST_F(MenuTest, TitleLettersBlinkTogetherEveryElevenTicks) {
    startToMenu();
    for (const char* letter : qLOMVIL::LETTERS) {
        EXPECT_EQ(label(std::string("menu.") + letter), "on");
    }
    // Puts the blink counter at a known start, so the count doesn't depend on how long the menu
    // has run. The letters hold for ten ticks, turn on the eleventh and turn back eleven later.
    game().flipteller = 0;
    driver->tick(10);
    EXPECT_EQ(label("menu.letter_e"), "on");
    driver->tick();
    for (const char* letter : qLOMVIL::LETTERS) {
        EXPECT_EQ(label(std::string("menu.") + letter), "off");
    }
    driver->tick(11);
    EXPECT_EQ(label("menu.letter_p"), "on");
}

struct SelectorCase {
    const char* name;
    int saved;
    int presses;
    int expectedLevel;
    std::string expectedLabel;
    bool playing;             // a roll plays on; the rest at 40 stops
    std::string restingLabel; // once the roll is over
};

class SelectorTable : public GameFixture, public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(SelectorTable, CountsDownAndWrapsToTheSavedLevel) {
    const SelectorCase& c = GetParam();
    storeSavedLevel(c.saved);
    startToMenu();
    // No tick passes between the presses, so a press must count even while the roll of the one
    // before is unfinished.
    for (int i = 0; i < c.presses; ++i) {
        ASSERT_TRUE(driver->press("menu.digitlevel"));
    }
    EXPECT_EQ(game().digitlevelnbr, c.expectedLevel);
    EXPECT_EQ(label("menu.digitlevel.digitbar"), c.expectedLabel);
    EXPECT_EQ(driver->clip("menu.digitlevel.digitbar")->isPlaying(), c.playing);
    // Six ticks must outlast a roll. The bar then leaves the rolling label, such as d11, for the
    // resting one, dd11.
    driver->tick(6);
    EXPECT_FALSE(driver->clip("menu.digitlevel.digitbar")->isPlaying());
    EXPECT_EQ(label("menu.digitlevel.digitbar"), c.restingLabel) << "a roll rests on its number's own frame";
}

// From 2, one press gives 1 and the next goes back to the saved 2. From 40, 39 presses reach 1 and
// the fortieth returns to 40, which shows dd40 at once without a roll.
INSTANTIATE_TEST_SUITE_P(Menu, SelectorTable,
                         ::testing::Values(SelectorCase{"TwoDownToOne", 2, 1, 1, "d1", true, ""},
                                           SelectorCase{"TwoWrapsBackToTwo", 2, 2, 2, "d2", true, "dd2"},
                                           SelectorCase{"TwelveToEleven", 12, 1, 11, "d11", true, "dd11"},
                                           SelectorCase{"FortyDownToOne", 40, 39, 1, "d1", true, ""},
                                           SelectorCase{"FortyWrapsToRestAtForty", 40, 40, 40, "dd40", false,
                                                        "dd40"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, PlayStartsLevelOneWithoutAnInterstitial) {
    // Stored so that a Play button which followed the saved level would start at 12 and fail.
    storeSavedLevel(12);
    startToMenu();
    driver->events();
    playFromMenu();
    EXPECT_EQ(game().lvl, 1);
    EXPECT_EQ(game().mymenuscherm, nullptr);
    EXPECT_EQ(countEvents(driver->events(), "ad \"showInterstitialAd\""), 0);
}

TEST_F(MenuTest, ContinueStartsAtTheSelectorsLevelWithAnInterstitialAtOnce) {
    storeSavedLevel(12);
    startToMenu();
    driver->press("menu.digitlevel");
    driver->press("menu.digitlevel");
    driver->events();
    ASSERT_TRUE(driver->press("menu.continuebutton"));
    // Counted before any tick, so the press itself must ask for the ad, not the room that opens
    // afterwards.
    EXPECT_EQ(countEvents(driver->events(), "ad \"showInterstitialAd\""), 1);
    driver->tick(2);
    // Two presses took the selector from 12 to 10, and the room and the bar's escape clip stand on
    // the frame of that number.
    EXPECT_EQ(game().lvl, 10);
    EXPECT_EQ(driver->clip("spel")->currentFrame(), 10);
    EXPECT_EQ(driver->clip("spel.barondermovie.baronder.escape")->currentFrame(), 10);
}

TEST_F(MenuTest, SelectorCountedDownToOneContinuesAtLevelOne) {
    storeSavedLevel(3);
    startToMenu();
    driver->press("menu.digitlevel");
    driver->press("menu.digitlevel");
    ASSERT_EQ(game().digitlevelnbr, 1);
    driver->events();
    playFromMenu("menu.continuebutton");
    EXPECT_EQ(game().lvl, 1);
    // Level 1 reached through Continue still brings the ad, unlike Play: the button decides, not
    // the level.
    EXPECT_EQ(countEvents(driver->events(), "ad \"showInterstitialAd\""), 1);
}

TEST_F(MenuTest, MoreGamesCanBePressedAgainAndAgain) {
    startToMenu();
    LibConsts::manifest->url_allgame = "https://play.google.com/store/apps/details?id=com.example.all";
    driver->events();
    // Three presses must open the page three times, leaving the menu up and the button armed.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(driver->press("menu.kgamesbutton"));
    }
    EXPECT_EQ(
        countEvents(driver->events(),
                    R"(url "https://play.google.com/store/apps/details?id=com.example.all" {"window":""})"),
        3);
    EXPECT_EQ(game().gameState, qLOMVIL::STATE_MENU);
    EXPECT_TRUE(game().isArmed(*driver->clip("menu.kgamesbutton")));
}

} // namespace
