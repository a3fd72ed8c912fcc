// The screens outside the rooms drawn through the changed areas equal the same frames drawn in
// full: the splash into the menu, the menu at rest with its blinking title and its bird, the level
// selector counting down, and the way from the menu into a room.
#include "GameFixture.h"

#include "support/RedrawCheck.h"

#include <functional>

namespace {

constexpr int WIDTH = 720, HEIGHT = 540;
constexpr int REST_TICKS = 72;

struct Screens {
    const char* name;
    int savedLevel;
    // What the player does on the menu, checked frame by frame; empty when all agree.
    std::function<std::string(GameDriver&, RedrawCheck&)> play;
};

std::string pressAndCheck(GameDriver& driver, RedrawCheck& check, const std::string& path) {
    if (!driver.press(path)) {
        return "could not press " + path;
    }
    return check.frame(driver.session().stage());
}

std::string intoTheRoom(GameDriver& driver, RedrawCheck& check) {
    return check.ticksUntil(driver, "into the room",
                            [&driver](int) { return driver.game().gameState == qLOMVIL::STATE_LEVEL_LOOP; });
}

class MenuRedraw : public GameFixture, public ::testing::WithParamInterface<Screens> {};

TEST_P(MenuRedraw, ChangedAreasDrawWhatAFullRedrawDraws) {
    storeSavedLevel(GetParam().savedLevel);
    driver = std::make_unique<GameDriver>(disk);
    driver->start();
    RedrawCheck check(WIDTH, HEIGHT);
    ASSERT_EQ(check.frame(driver->session().stage()), "") << "the first frame";
    ASSERT_EQ(
        check.ticksUntil(*driver, "splash", [this](int) { return game().gameState == qLOMVIL::STATE_MENU; }),
        "");
    ASSERT_EQ(check.ticks(*driver, "the menu at rest", REST_TICKS), "");
    ASSERT_EQ(GetParam().play(*driver, check), "");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MenuRedraw,
    ::testing::Values(Screens{"PlayIntoTheFirstRoom", 1,
                              [](GameDriver& driver, RedrawCheck& check) {
                                  std::string difference = pressAndCheck(driver, check, "menu.playbutton");
                                  return difference.empty() ? intoTheRoom(driver, check) : difference;
                              }},
                      Screens{"TheSelectorCountsDownThenContinue", 20,
                              [](GameDriver& driver, RedrawCheck& check) {
                                  for (int press = 0; press < 3; ++press) {
                                      std::string difference =
                                          pressAndCheck(driver, check, "menu.digitlevel");
                                      if (difference.empty()) {
                                          difference = check.ticks(driver, "counting down", 12);
                                      }
                                      if (!difference.empty()) {
                                          return difference;
                                      }
                                  }
                                  std::string difference =
                                      pressAndCheck(driver, check, "menu.continuebutton");
                                  return difference.empty() ? intoTheRoom(driver, check) : difference;
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
