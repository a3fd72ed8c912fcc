// Headless figures: how fast the game loop ticks with drawing off, and how long one frame of the
// splash takes to draw at phone and desktop sizes.
#include "engine/MemoryStoreBackend.h"
#include "engine/SymbolLibrary.h"
#include "game/qLOMVIL.h"
#include "art/ArtLibrary.h"
#include "platform/cairo/PngCanvas.h"
#include "platform/common/DeviceProfile.h"
#include "platform/common/GameSession.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/RecordingActivityLog.h"
#include "platform/headless/RecordingSoundSystem.h"
#include "platform/sim/SimExtensionHost.h"

#include <benchmark/benchmark.h>

namespace {

class OfflineHttp : public engine::HttpClient {
public:
    void get(const std::string&, Handlers handlers) override {
        if (handlers.onIoError) {
            handlers.onIoError("offline");
        }
    }
    int pending() const override { return 0; }
};

// A whole headless game, past its splash.
struct HeadlessGame {
    engine::Scheduler scheduler;
    engine::SilentActivityLog activity;
    platform::RecordingSoundSystem sound{activity};
    platform::HeadlessSystem system{activity, scheduler.queue()};
    platform::SimExtensionHost extensions{activity, scheduler.queue()};
    OfflineHttp http;
    platform::GameSession session{scheduler,
                                  std::make_unique<engine::MemoryStoreBackend>(),
                                  {sound, http, extensions, system, activity},
                                  *platform::DeviceProfile::make("desktop", 600, 480),
                                  nlohmann::json::object(),
                                  1};
    HeadlessGame() { session.start(); }
};

void BM_HeadlessTick(benchmark::State& state) {
    HeadlessGame game;
    game.scheduler.advanceTo(5100);
    for (auto _ : state) {
        game.scheduler.runNextTick();
    }
    state.counters["ticks_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessTick);

void BM_DrawSplash(benchmark::State& state) {
    HeadlessGame game;
    platform::PngCanvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        canvas.clear(engine::Color{0, 0, 0, 1});
        game.session.stage().render(canvas.painter());
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(BM_DrawSplash)->Args({600, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
