#pragma once

#include <SDL.h>

#include <array>

namespace platform {

// The plays of a fixed number of channels, each one sound's samples (already in the output's format)
// played a number of times over at a volume of its own, and their mixing into buffers: every buffer
// starts silent and the channels with a play are added in turn, lowest first, by SDL's own mixing of
// one format, clipped after each. Not locked: its owner keeps one thread at a time on it.
class MixChannels {
public:
    static constexpr int CHANNELS = 32;
    static constexpr int MAX_VOLUME = SDL_MIX_MAXVOLUME;
    using Finished = void (*)(int channel);

    // A sound's samples in the output's format, or a later part of them; not owned.
    struct Samples {
        const Uint8* bytes = nullptr;
        Uint32 length = 0;
    };

    // finished is told of each play that ends, by running out or by a halt.
    explicit MixChannels(Finished finished) : finished_(finished) {}

    // The lowest channel without a play, or -1.
    int freeChannel() const;
    // The channel whose play started last, or -1.
    int newestChannel() const { return newest_; }
    // The samples played times times in a row from the next buffer on; a play still on there ends
    // first. False, and nothing plays, for an empty sound or a channel out of range.
    bool play(int channel, const Samples& samples, int times);
    // Clamped to 0 - MAX_VOLUME; every channel starts at MAX_VOLUME and keeps its volume across plays.
    void setVolume(int channel, int volume);
    int volume(int channel) const;
    // -1 halts every channel.
    void halt(int channel);
    // How many channels have a play on.
    int playing() const;

    // One buffer of the output: format is SDL's, silence the byte of its silence.
    void mix(Uint8* stream, int length, SDL_AudioFormat format, Uint8 silence);

private:
    struct Channel {
        Samples samples;
        Uint32 position = 0;
        int timesLeft = 0;
        int volume = MAX_VOLUME;
    };

    static bool valid(int channel) { return channel >= 0 && channel < CHANNELS; }
    void mixChannel(int channel, Uint8* stream, Uint32 length, SDL_AudioFormat format);
    void end(int channel);

    Finished finished_;
    std::array<Channel, CHANNELS> channels_{};
    int newest_ = -1;
};

} // namespace platform
