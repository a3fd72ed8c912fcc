/*
 * Turns progress reports into fixed records and back: send packs the kind and the step in host
 * byte order, take puts records together again from whatever pieces the pipe delivers, and apply
 * folds each one into the latest state.
 */
#include "kills/WriterProgress.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace {
// One kind byte and eight step bytes, so 9 bytes a report.
constexpr std::size_t REPORT_BYTES = 1 + sizeof(std::uint64_t);
} // namespace

bool WriterProgress::send(int fd, Event event, std::uint64_t step) {
    std::array<char, REPORT_BYTES> report{};
    report[0] = static_cast<char>(event);
    std::memcpy(report.data() + 1, &step, sizeof step);
    for (;;) {
        const ssize_t n = ::write(fd, report.data(), report.size());
        // Only an interrupted call is repeated; another error or a short count gives false.
        if (n >= 0 || errno != EINTR) {
            return n == static_cast<ssize_t>(report.size());
        }
    }
}

void WriterProgress::take(const char* bytes, std::size_t size) {
    pending_.append(bytes, size);
    std::size_t used = 0;
    // With 20 bytes pending, two reports are applied and the last 2 bytes wait for the next call.
    for (; pending_.size() - used >= REPORT_BYTES; used += REPORT_BYTES) {
        std::uint64_t step = 0;
        std::memcpy(&step, pending_.data() + used + 1, sizeof step);
        apply(static_cast<Event>(pending_[used]), step);
    }
    pending_.erase(0, used);
}

void WriterProgress::apply(Event event, std::uint64_t step) {
    switch (event) {
    case Event::Ready:
        ready_ = true;
        return;
    case Event::Began:
        began_ = step;
        return;
    case Event::Ended:
        ended_ = step;
        return;
    }
    throw std::runtime_error("the writer sent a report of unknown kind " +
                             std::to_string(static_cast<int>(event)));
}
