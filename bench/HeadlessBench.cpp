// Headless figures: how fast the game loop ticks with drawing off, how long one frame of the splash
// takes to draw at phone and desktop sizes, and what a full redraw costs once the window has changed
// size.
#include "platform/cairo/PngCanvas.h"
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

} // namespace

BENCHMARK_MAIN();
