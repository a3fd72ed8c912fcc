#include "platform/cairo/BandWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(BandWorkers, RunsEveryBandOnceAndReturnsWhenAllAreDone) {
    for (const int bands : {1, 2, 4, 7}) {
        SCOPED_TRACE(std::to_string(bands) + " bands");
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(bands));
        std::atomic<int> finished{0};
        platform::BandWorkers::run(bands, [&](int band) {
            // The last band is the slowest, so a caller that did not wait for it would see it unfinished.
            std::this_thread::sleep_for(std::chrono::milliseconds(band + 1 == bands ? 30 : 1));
            ++runs[static_cast<std::size_t>(band)];
            ++finished;
        });
        EXPECT_EQ(finished.load(), bands);
        for (int band = 0; band < bands; ++band) {
            EXPECT_EQ(runs[static_cast<std::size_t>(band)].load(), 1) << "band " << band;
        }
    }
}

// The caller takes bands itself, so the work is done even when it is all the caller's.
TEST(BandWorkers, TheCallerTakesBandsItself) {
    const auto caller = std::this_thread::get_id();
    std::atomic<int> byCaller{0};
    platform::BandWorkers::run(3, [&](int) {
        if (std::this_thread::get_id() == caller) {
            ++byCaller;
        }
    });
    EXPECT_GE(byCaller.load(), 1);
}

} // namespace
