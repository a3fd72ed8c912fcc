#pragma once

#include "FakeController.h"
#include "support/TestPlatform.h"

#include "engine/Clip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Every symbol of the game over a test platform, and a controller -> screen -> clip tree on its stage,
// so clip scripts reach the fake controller the way they reach the game.
class ArtFixture : public ::testing::Test {
protected:
    ArtFixture();

    // A new clip of the symbol, placed directly on a screen under the fake controller.
    engine::Clip& onScreen(const std::string& symbol);
    engine::Clip& create(const std::string& symbol);
    // Advances a clip alone by some ticks.
    static void tick(engine::Clip& clip, int ticks = 1);
    void reseed(std::uint64_t seed) { platform.random = engine::Random(seed); }

    TestPlatform platform;
    std::shared_ptr<FakeController> controller = std::make_shared<FakeController>();
    std::shared_ptr<engine::Container> screen = std::make_shared<engine::Container>();

private:
    std::vector<std::shared_ptr<engine::Clip>> made_;
};
