#include "engine/MainQueue.h"

namespace engine {

void MainQueue::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
}

void MainQueue::drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(work_);
    }
    for (auto& work : batch) {
        work();
    }
}

bool MainQueue::empty() const {
    std::lock_guard lock(mutex_);
    return work_.empty();
}

} // namespace engine
