#pragma once

#include <array>
#include <atomic>

namespace platform {

// Tells a play that still holds its mixer channel from one whose channel finished, and may be playing
// another sound since. Plays on one channel follow each other, so counting per channel the plays
// started (on the main thread) and the plays ended (on the audio thread) is enough: the n-th play of
// a channel is on while fewer than n plays there have ended.
class ChannelTickets {
public:
    static constexpr int CHANNELS = 32;

    struct Ticket {
        int channel = -1;
        unsigned number = 0;
    };

    // A play just started on the channel. Main thread.
    Ticket start(int channel);
    bool playing(const Ticket& ticket) const;
    // A play ended on the channel. Any thread: the mixer calls it from its audio thread.
    void finished(int channel);

    // The mixer's callback carries no context, so the mixer's plays share one ledger.
    static ChannelTickets& mixer();
    static void onMixerChannelFinished(int channel);

private:
    static bool valid(int channel) { return channel >= 0 && channel < CHANNELS; }

    std::array<unsigned, CHANNELS> started_{};
    std::array<std::atomic<unsigned>, CHANNELS> ended_{};
};

} // namespace platform
