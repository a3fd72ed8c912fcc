// Headless figures: how fast the game loop ticks with drawing off, how long one frame of the splash
// takes to draw at phone and desktop sizes, what a full redraw costs once the window has changed
// size, and what a frame of a room at rest costs through the changed-areas path.
#include "engine/DamageTracker.h"
#include "engine/Stage.h"
#include "platform/cairo/PngCanvas.h"
#include "platform/sdl/DirtyTiles.h"
#include "support/GameDriver.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

void BM_HeadlessTick(benchmark::State& state) {
    engine::MemoryStoreBackend disk;
    GameDriver driver(disk);
    driver.start();
    driver.wait(5100);
    for (auto _ : state) {
        driver.tick();
    }
    state.counters["ticks_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessTick);

void BM_DrawSplash(benchmark::State& state) {
    engine::MemoryStoreBackend disk;
    GameDriver driver(disk);
    driver.start();
    platform::PngCanvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        canvas.clear(engine::Color{0, 0, 0, 1});
        driver.session().stage().render(canvas.painter());
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(BM_DrawSplash)->Args({600, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// A resize gives the window a new surface and a new painter, so nothing drawn at the old size is
// reused: each pass draws the screen at 1280 x 1024 (untimed), then whole into a new canvas at
// 1920 x 1080. The argument is the room, 0 for the menu.
void BM_FullRedrawAfterResize(benchmark::State& state) {
    const int room = static_cast<int>(state.range(0));
    engine::MemoryStoreBackend disk;
    disk.save("escapeshared_rw_so", {{"savedlevel", std::max(room, 1)}});
    GameDriver driver(disk);
    driver.start();
    driver.wait(5100);
    if (room > 0 && !driver.press(room == 1 ? "menu.playbutton" : "menu.continuebutton")) {
        state.SkipWithError("the menu did not take the press");
        return;
    }
    driver.wait(3000);
    const auto draw = [&driver](int width, int height) {
        platform::PngCanvas canvas(width, height);
        canvas.clear(engine::Color{0, 0, 0, 1});
        driver.session().stage().render(canvas.painter());
        benchmark::DoNotOptimize(canvas.pixels());
    };
    for (auto _ : state) {
        state.PauseTiming();
        draw(1280, 1024);
        state.ResumeTiming();
        draw(1920, 1080);
    }
}
BENCHMARK(BM_FullRedrawAfterResize)->Arg(0)->Arg(1)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// The game driven into a room (0 for the menu) and left there for a while.
bool enterRoom(GameDriver& driver, engine::MemoryStoreBackend& disk, int room) {
    disk.save("escapeshared_rw_so", {{"savedlevel", std::max(room, 1)}});
    driver.start();
    driver.wait(5100);
    if (room > 0 && !driver.press(room == 1 ? "menu.playbutton" : "menu.continuebutton")) {
        return false;
    }
    driver.wait(3000);
    return true;
}

// One tick of a screen at rest drawn as the window draws it: the changed areas found, the tiles
// under them kept, the areas redrawn over the last frame and the changed tiles found. The arguments
// are the room (0 for the menu) and the window's size; pixels_redrawn is the areas' share of it.
void BM_RestingFrame(benchmark::State& state) {
    const int room = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    engine::MemoryStoreBackend disk;
    GameDriver driver(disk);
    if (!enterRoom(driver, disk, room)) {
        state.SkipWithError("the menu did not take the press");
        return;
    }
    platform::PngCanvas canvas(width, height);
    engine::DamageTracker tracker;
    platform::DirtyTiles tiles;
    const engine::Stage& stage = driver.session().stage();
    tracker.update(stage);
    tracker.render(stage, canvas.painter(), nullptr);
    double redrawn = 0;
    for (auto _ : state) {
        driver.tick();
        const std::vector<engine::Rect> areas = tracker.update(stage);
        if (areas.empty()) {
            continue;
        }
        auto* pixels = const_cast<unsigned char*>(canvas.pixels());
        const std::vector<platform::PixelSpan> under =
            platform::DirtyTiles::pixelsUnder(areas, width, height);
        tiles.keepUnder(pixels, canvas.stride(), width, height, under);
        canvas.painter().save();
        canvas.painter().clipToStageAreas(areas);
        tracker.render(stage, canvas.painter(), &areas);
        canvas.painter().restore();
        benchmark::DoNotOptimize(tiles.changed(canvas.pixels(), canvas.stride()));
        for (const platform::PixelSpan& span : under) {
            redrawn += static_cast<double>(span.w) * span.h;
        }
    }
    state.counters["pixels_redrawn"] =
        redrawn / static_cast<double>(state.iterations()) / (static_cast<double>(width) * height);
}
BENCHMARK(BM_RestingFrame)
    ->Args({21, 1280, 1024})
    ->Args({21, 1920, 1080})
    ->Args({21, 3840, 2160})
    ->Args({16, 1280, 1024})
    ->Args({1, 1280, 1024})
    ->Args({19, 1280, 1024})
    ->Args({0, 1280, 1024})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
