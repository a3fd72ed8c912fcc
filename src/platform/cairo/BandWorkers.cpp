#include "platform/cairo/BandWorkers.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace platform {

namespace {

// Outlives the call in a helper that starts late; the work is only reached through a band taken,
// which the caller waits for.
struct Bands {
    const std::function<void(int)>* work;
    int count;
    std::atomic<int> next{0};
    std::mutex lock;
    std::condition_variable allDone;
    int done = 0;
};

void takeBands(Bands& bands) {
    for (int band = bands.next++; band < bands.count; band = bands.next++) {
        (*bands.work)(band);
        const std::lock_guard held(bands.lock);
        if (++bands.done == bands.count) {
            bands.allDone.notify_all();
        }
    }
}

} // namespace

void BandWorkers::run(int bands, const std::function<void(int band)>& work) {
    const auto shared = std::make_shared<Bands>();
    shared->work = &work;
    shared->count = bands;
    for (int helper = 1; helper < bands; ++helper) {
        try {
            std::thread([shared] { takeBands(*shared); }).detach();
        } catch (const std::system_error&) {
            break;
        }
    }
    takeBands(*shared);
    std::unique_lock held(shared->lock);
    shared->allDone.wait(held, [&shared] { return shared->done == shared->count; });
}

} // namespace platform
