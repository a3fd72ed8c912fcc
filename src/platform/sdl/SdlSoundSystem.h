#pragma once

#include "engine/SoundSystem.h"
#include "platform/sdl/ChannelTickets.h"
#include "platform/sdl/MixerLibrary.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace platform {

// The game's sounds through SDL2_mixer: <folder>/<name>.wav, each loaded once on its first play.
// Every play takes a free channel of its own; a channel's volume is its play's volume times the
// global one. A sound that cannot be loaded is logged once and stays silent; without an audio
// device, or without SDL_mixer, every sound is silent. The library is opened and the device with it
// on the first play, so neither delays the first frame. An open device keeps SDL's audio thread
// waking even with nothing to mix, so after a quiet spell the device is closed, and the next play
// opens it again; the loaded sounds, the volumes and the plays' tickets carry over.
class SdlSoundSystem : public engine::SoundSystem {
public:
    static constexpr int CHANNELS = ChannelTickets::CHANNELS;
    // Long enough that a player's clicks in a row keep the device open.
    static constexpr std::chrono::milliseconds QUIET_CLOSE{3000};

    explicit SdlSoundSystem(std::filesystem::path folder, std::string library = MixerLibrary::SONAME);
    ~SdlSoundSystem() override;
    SdlSoundSystem(const SdlSoundSystem&) = delete;
    SdlSoundSystem& operator=(const SdlSoundSystem&) = delete;

    std::shared_ptr<engine::SoundChannel> play(const std::string& sound, double startMs, int loops) override;
    void setGlobalVolume(double volume) override;
    double globalVolume() const override { return globalVolume_; }
    // The desktop mixes with other programs anyway.
    void setAmbientMode() override {}

    // Opens the device if it is not open yet.
    bool hasDevice() { return deviceOpen(); }
    // Whether the device is open now, without opening it.
    bool deviceIsOpen() const { return device_ == Device::Open; }
    // Whether a quiet close has finished.
    bool deviceClosed() const { return device_ == Device::Closed; }
    // Closes the device once nothing has played for QUIET_CLOSE; called often, with the time now.
    void closeWhenQuiet(std::chrono::steady_clock::time_point now);
    // For the play's channel, while it still holds the play.
    void setPlayVolume(const ChannelTickets::Ticket& ticket, double volume);
    void halt(const ChannelTickets::Ticket& ticket);

private:
    using ChunkPtr = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
    enum class Device { NotAsked, Open, Closing, Closed, Unavailable };
    struct DeviceFormat {
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        bool operator==(const DeviceFormat&) const = default;
    };

    bool openDevice();
    bool openMixer();
    void startClosing();
    void finishClosing();
    bool deviceOpen();
    // The sounds were converted to the device's format as they loaded; another format needs them again.
    void keepSoundsFor(const DeviceFormat& format);
    // Null when the sound cannot be loaded.
    Mix_Chunk* chunk(const std::string& name);
    Mix_Chunk* chunkFrom(const std::string& name, double startMs);
    ChannelTickets::Ticket start(Mix_Chunk* chunk, int loops);
    void applyVolume(int channel);

    std::filesystem::path folder_;
    std::string library_;               // SDL_mixer's file name
    std::optional<MixerLibrary> mixer_; // once opened
    Device device_ = Device::NotAsked;
    DeviceFormat format_;                                        // the format the sounds are loaded in
    std::optional<std::chrono::steady_clock::time_point> quiet_; // since when nothing plays
    // Closing waits for SDL's audio thread to end, tens of milliseconds that would hold up a tick.
    std::thread closer_;
    std::atomic<bool> closed_{false};
    double globalVolume_ = 1;
    std::map<std::string, ChunkPtr> chunks_;                          // null: cannot be loaded
    std::map<std::pair<std::string, std::uint32_t>, ChunkPtr> tails_; // a sound from a later start
    std::array<double, CHANNELS> playVolume_{};
};

} // namespace platform
