// Headless figures: how fast the game loop ticks with drawing off, and how long one frame of the
// splash takes to draw at phone and desktop sizes.
#include "platform/cairo/PngCanvas.h"
#include "support/GameDriver.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();
