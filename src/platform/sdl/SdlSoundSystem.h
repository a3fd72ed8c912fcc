#pragma once

#include "engine/SoundSystem.h"
#include "platform/sdl/ChannelMixer.h"
#include "platform/sdl/ChannelTickets.h"

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace platform {

// The game's sounds: <folder>/<name>.wav, each loaded once on its first play, mixed by ChannelMixer.
// Every play takes a free channel of its own; a channel's volume is its play's volume times the
// global one. A sound that cannot be loaded is logged once and stays silent; without an audio
// device every sound is silent. The device is opened on the first play, so it does not delay the
// first frame. An open device keeps SDL's audio thread waking even with nothing to mix, so after a
// quiet spell the device is closed, and the next play opens it again; the loaded sounds, the volumes
// and the plays' tickets carry over.
class SdlSoundSystem : public engine::SoundSystem {
public:
    static constexpr int CHANNELS = ChannelTickets::CHANNELS;
    static_assert(CHANNELS == ChannelMixer::CHANNELS, "a ticket for every channel the mixer has");
    // Long enough that a player's clicks in a row keep the device open.
    static constexpr std::chrono::milliseconds QUIET_CLOSE{3000};

    explicit SdlSoundSystem(std::filesystem::path folder);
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
    // What the device plays.
    ChannelMixer& mixer() { return mixer_; }

private:
    enum class Device { NotAsked, Open, Closing, Closed, Unavailable };
    struct DeviceFormat {
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        bool operator==(const DeviceFormat&) const = default;
    };

    bool openDevice();
    void startClosing();
    void finishClosing();
    bool deviceOpen();
    // The sounds were converted to the device's format as they loaded; another format needs them again.
    void keepSoundsFor(const DeviceFormat& format);
    // Empty when the sound cannot be loaded.
    const ChannelMixer::Sound& sound(const std::string& name);
    // Empty past the sound's end.
    ChannelMixer::Samples samplesFrom(const std::string& name, double startMs);
    Uint32 byteOffset(double startMs) const;
    ChannelTickets::Ticket start(const ChannelMixer::Samples& samples, int loops);
    void applyVolume(int channel);

    std::filesystem::path folder_;
    ChannelMixer mixer_{&ChannelTickets::onMixerChannelFinished};
    Device device_ = Device::NotAsked;
    DeviceFormat format_;                                        // the format the sounds are loaded in
    std::optional<std::chrono::steady_clock::time_point> quiet_; // since when nothing plays
    // Closing waits for SDL's audio thread to end, tens of milliseconds that would hold up a tick.
    std::thread closer_;
    std::atomic<bool> closed_{false};
    double globalVolume_ = 1;
    std::map<std::string, ChannelMixer::Sound> sounds_; // empty: cannot be loaded
    std::array<double, CHANNELS> playVolume_{};
};

} // namespace platform
