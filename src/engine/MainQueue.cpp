#include "engine/MainQueue.h"

namespace engine {

void MainQueue::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    if (!closed_) {
        work_.push_back(std::move(work));
    }
}

// Called several times a tick, mostly with nothing waiting: an empty queue costs no batch, whose
// making allocates.
void MainQueue::drain() {
    std::unique_lock lock(mutex_);
    if (work_.empty()) {
        return;
    }
    std::deque<std::function<void()>> batch;
    batch.swap(work_);
    lock.unlock();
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
