#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the store writer tells its checker through a pipe: that its stores are open, then the begin and
// the end of every step. Each report is one write shorter than PIPE_BUF, so a kill never leaves half
// of one: the checker knows which step was under way when the writer died.
class WriterProgress {
public:
    enum class Event : char { Ready = 'r', Began = 'b', Ended = 'e' };

    // Sends one report; false when the pipe is gone.
    static bool send(int fd, Event event, std::uint64_t step);

    // Takes the bytes read from the pipe so far.
    void take(const char* bytes, std::size_t size);

    bool ready() const { return ready_; }
    // The last step begun and the last one ended, if any.
    std::optional<std::uint64_t> began() const { return began_; }
    std::optional<std::uint64_t> ended() const { return ended_; }
    // A step was begun and not ended: the kill may have landed inside its write.
    bool inFlight() const { return began_ && began_ != ended_; }

private:
    void apply(Event event, std::uint64_t step);

    std::string pending_;
    bool ready_ = false;
    std::optional<std::uint64_t> began_;
    std::optional<std::uint64_t> ended_;
};
