#include "engine/MainQueue.h"

namespace engine {

void MainQueue::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    if (!closed_) {
        work_.push_back(std::move(work));
    }
}

void MainQueue::drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(work_);
    }
    for (auto& work : batch) {
        if (closed()) {
            return;
        }
        work();
    }
}

bool MainQueue::empty() const {
    std::lock_guard lock(mutex_);
    return work_.empty();
}

void MainQueue::close() {
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(work_);
}

bool MainQueue::closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

} // namespace engine
