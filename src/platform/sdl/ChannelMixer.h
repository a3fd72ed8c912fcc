#pragma once

#include "platform/sdl/MixChannels.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// The game's sounds mixed on SDL's own audio device, channel by channel (MixChannels). Only wave files
// are played, so no decoder library is loaded for them. Calls come from one thread; the audio thread
// mixes under the device's lock.
class ChannelMixer {
public:
    static constexpr int CHANNELS = MixChannels::CHANNELS;
    static constexpr int MAX_VOLUME = MixChannels::MAX_VOLUME;
    using Samples = MixChannels::Samples;

    // Samples of their own, freed by SDL's allocator, which made them.
    struct Sound {
        std::unique_ptr<Uint8, void (*)(void*)> bytes{nullptr, SDL_free};
        Uint32 length = 0;
        // From offset bytes on; empty at or past the end.
        Samples from(Uint32 offset) const;
    };

    // finished is told of each play that ends, by running out (on the audio thread) or by a halt.
    explicit ChannelMixer(MixChannels::Finished finished) : channels_(finished) {}
    ~ChannelMixer() { close(); }
    ChannelMixer(const ChannelMixer&) = delete;
    ChannelMixer& operator=(const ChannelMixer&) = delete;

    // The device as near the wish as it allows (its rate and channels may differ); false with SDL's
    // reason in error. Needs SDL's audio subsystem.
    bool open(const SDL_AudioSpec& wish, std::string& error);
    // Every play halted first; waits for the audio thread to end. May run on a thread of its own while
    // nothing else calls the mixer.
    void close();
    bool isOpen() const { return device_ != 0; }
    // The device's format, while open.
    const SDL_AudioSpec& format() const { return format_; }

    // A wave file converted to the open device's format; an empty sound with the reason in error.
    Sound load(const std::filesystem::path& file, std::string& error) const;

    int freeChannel() const;
    int newestChannel() const;
    bool play(int channel, const Samples& samples, int times);
    void setVolume(int channel, int volume);
    int volume(int channel) const;
    void halt(int channel);
    int playing() const;

private:
    // The device's lock for as long as it lives; none while no device is open.
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID device) : device_(device) {
            if (device_ != 0) {
                SDL_LockAudioDevice(device_);
            }
        }
        ~Lock() {
            if (device_ != 0) {
                SDL_UnlockAudioDevice(device_);
            }
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID device_;
    };

    Sound converted(Sound loaded, const SDL_AudioSpec& fileFormat, std::string& error) const;
    static void keepOnly(Sound& sound);
    static void SDLCALL mixInto(void* mixer, Uint8* stream, int length);

    MixChannels channels_;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec format_{};
};

} // namespace platform
