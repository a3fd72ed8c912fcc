/*
 * Puts a MovieMonitor on a stage of known content, runs the scheduler's clock by hand and reads
 * the figures back by their labels. Each scheduler tick ticks the stage, and through it the
 * monitor, so no figure changes unless a test advances the time. The memory numbers come from the
 * test system and can be altered between waits. Expected frame rates follow from the 24-a-second
 * clock.
 */
#include "debug/MovieMonitor.h"

#include "art/MonitorArt.h"
#include "art/SymbolKit.h"
#include "engine/Painter.h"

#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double MB = 1048576;

// A monitor on a stage that holds a backdrop filling the stage and a container with two children
// inside: four objects besides the monitor.
class MovieMonitorTest : public ::testing::Test {
protected:
    MovieMonitorTest() {
        MonitorArt::define(test.symbols);
        test.symbols.define(SymbolKit::picture("Backdrop", [](engine::Painter& p, const engine::Clip&) {
            p.fillRect(0, 0, 600, 480, engine::Paint::solid(engine::Color::rgb(0x223344)));
        }));
        stage().addChild(test.symbols.create("Backdrop"));
        auto box = std::make_shared<engine::Container>();
        box->addChild(std::make_shared<engine::DisplayObject>());
        box->addChild(std::make_shared<engine::Container>());
        stage().addChild(box);
        test.scheduler.setTickHandler([this] { stage().tick(); });
        // These appear in the monitor as Direct, Total and Garbage, in megabytes with three
        // decimals: 1.5 * MB reads "1.500".
        test.system.memory = {1.5 * MB, 40 * MB, 0.25 * MB};
    }
    // The tick handler holds a pointer to this fixture, so it is taken off before the fixture
    // goes.
    ~MovieMonitorTest() override { test.scheduler.setTickHandler(nullptr); }

    engine::Stage& stage() { return *test.platform.stage; }
    std::shared_ptr<MovieMonitor> make() {
        auto monitor = std::make_shared<MovieMonitor>();
        stage().addChild(monitor);
        return monitor;
    }
    void waitMs(double ms) { test.scheduler.advanceTo(test.scheduler.now() + ms); }

    TestPlatform test;
};

TEST_F(MovieMonitorTest, EveryFigureShowsADashUntilMeasured) {
    const auto monitor = make();
    for (const MovieMonitor::Line& line : MovieMonitor::lines()) {
        EXPECT_EQ(monitor->figure(line.label), line.heading ? "" : "-") << line.label;
    }
    // The first 28 characters span the heading, the whole FPS line and the start of the third
    // line, which fixes their order and the line breaks.
    EXPECT_EQ(monitor->text.substr(0, 28), "FPS MONITOR\nFPS: -\nMinute av");
}

// Ticks come every 41 or 42 ms of the 24-a-second clock; the figures follow once more than a
// second has passed, which takes 25 ticks.
TEST_F(MovieMonitorTest, AfterAFewSecondsOfTicksTheFiguresAreMeasured) {
    const auto monitor = make();
    // Long enough for one tick: the time per frame is known at once, while the FPS figure still
    // waits for its second to fill.
    waitMs(42);
    EXPECT_EQ(monitor->figure("ms per frame: "), "41");
    EXPECT_EQ(monitor->figure("FPS: "), "-");
    waitMs(3000);
    EXPECT_EQ(monitor->figure("FPS: "), "25 / 24");
    EXPECT_EQ(monitor->figure("Minute average: "), "25");
    const std::string msPerFrame = monitor->figure("ms per frame: ");
    EXPECT_TRUE(msPerFrame == "41" || msPerFrame == "42") << msPerFrame;
    EXPECT_EQ(monitor->figure("Direct: "), "1.500");
    EXPECT_EQ(monitor->figure("Max direct: "), "1.500");
    EXPECT_EQ(monitor->figure("Total: "), "40.000");
    EXPECT_EQ(monitor->figure("Garbage: "), "0.250");
    EXPECT_EQ(monitor->figure("Width: "), "600 / 600");
    EXPECT_EQ(monitor->figure("Height: "), "480 / 480");
    EXPECT_EQ(monitor->figure("Children: "), "5") << "the backdrop, the box, its two and the monitor";
    EXPECT_NE(monitor->text.find("\nGarbage: 0.250\nSTAGE MONITOR\n"), std::string::npos) << monitor->text;
}

TEST_F(MovieMonitorTest, MaxDirectKeepsTheLargestSeen) {
    const auto monitor = make();
    test.system.memory.inUse = 3 * MB;
    // Each wait of 1100 ms outlasts the 25 ticks, about 1042 ms, that one refresh takes, so the
    // monitor sees 3 MB first and 2 MB after it.
    waitMs(1100);
    test.system.memory.inUse = 2 * MB;
    waitMs(1100);
    EXPECT_EQ(monitor->figure("Direct: "), "2.000");
    EXPECT_EQ(monitor->figure("Max direct: "), "3.000");
}

// Content off the stage makes it wider than the stage.
TEST_F(MovieMonitorTest, TheContentSizeIsWhereTheDrawingLands) {
    auto wide = test.symbols.create("Backdrop");
    // The backdrop is 600 wide, so moved by 300 it ends at 900, while the stage itself stays 600.
    wide->x = 300;
    stage().addChild(wide);
    const auto monitor = make();
    waitMs(1100);
    EXPECT_EQ(monitor->figure("Width: "), "900 / 600");
    EXPECT_EQ(monitor->figure("Height: "), "480 / 480");
}

// A stalled second (the window dragged, say) counts one frame; the average keeps the last 60 seconds.
TEST_F(MovieMonitorTest, TheMinuteAverageKeepsTheLastSixtySeconds) {
    const auto monitor = make();
    const auto stalledSecond = [this] {
        // Leaves a gap of 1050 ms before the next tick. That is more than a second, so this one
        // tick closes a measurement with a single frame in it, and thirty rounds give thirty
        // samples of 1.
        test.scheduler.skipTicksBefore(test.scheduler.now() + 1050);
        test.scheduler.runNextTick();
    };
    for (int i = 0; i < 30; ++i) {
        stalledSecond();
    }
    EXPECT_EQ(monitor->figure("FPS: "), "1 / 24");
    EXPECT_EQ(monitor->figure("Minute average: "), "1");
    // 1041.7 ms is the length of 25 ticks, so this wait adds thirty samples of 25 to the thirty of
    // 1. The second wait pushes the samples of 1 out of the sixty kept.
    waitMs(30 * 1041.7);
    EXPECT_EQ(monitor->figure("Minute average: "), "13") << "(30 x 1 + 30 x 25) / 60";
    waitMs(30 * 1041.7);
    EXPECT_EQ(monitor->figure("Minute average: "), "25") << "the stalled seconds have dropped out";
}

// A press where the monitor shows reaches what lies under it.
TEST_F(MovieMonitorTest, ItTakesNoPointer) {
    auto* backdrop = stage().childAt(0);
    backdrop->hitShape = engine::HitShape::rect(0, 0, 600, 480);
    const auto monitor = make();
    EXPECT_EQ(stage().hitTest({10, 10}), backdrop);
}

} // namespace
