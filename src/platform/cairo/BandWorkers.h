#pragma once

#include <functional>

namespace platform {

// Runs work split into bands on the calling thread and on helper threads, each taking the next band
// no one has taken. The caller waits only for bands under way: on a machine with more to run than
// cores, a helper that gets no core until the caller has taken every band finds none left, and the
// caller never waits for a thread that has not run.
class BandWorkers {
public:
    static void run(int bands, const std::function<void(int band)>& work);
};

} // namespace platform
