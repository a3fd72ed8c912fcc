#pragma once

#include "support/GameDriver.h"

#include "art/rooms/Level01Art.h"
#include "engine/Clip.h"
#include "game/qLOMVIL.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// A game started on a fresh or prepared disk, run to the menu.
class GameFixture : public ::testing::Test {
protected:
    engine::MemoryStoreBackend disk;
    std::unique_ptr<GameDriver> driver;

    void storeSavedLevel(const nlohmann::json& value) {
        disk.save("escapeshared_rw_so", {{"savedlevel", value}});
    }

    void startToMenu() {
        driver.reset(); // one run at a time: a run owns the installed platform
        driver = std::make_unique<GameDriver>(disk);
        driver->start();
        driver->wait(5000);
        ASSERT_EQ(game().gameState, qLOMVIL::STATE_MENU);
    }

    // From the menu into the room of the chosen level, set up and waiting for the player.
    void playFromMenu(const std::string& button = "menu.playbutton") {
        ASSERT_TRUE(driver->press(button)) << button;
        driver->tick(2);
        ASSERT_EQ(game().gameState, qLOMVIL::STATE_LEVEL_LOOP);
    }

    void solveLevel1() {
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(driver->press(bigKey())) << "press " << i + 1;
        }
        ASSERT_EQ(game().gameState, qLOMVIL::STATE_LEVEL_UP);
    }

    static std::string bigKey() { return std::string("spel.") + Level01Art::BIG_KEY; }
    qLOMVIL& game() { return driver->game(); }
    std::string label(const std::string& path) {
        auto* clip = driver->clip(path);
        return clip != nullptr ? clip->currentLabel().value_or("") : "<none>";
    }
    long countEvents(const std::vector<std::string>& events, const std::string& line) {
        return std::count(events.begin(), events.end(), line);
    }
};
