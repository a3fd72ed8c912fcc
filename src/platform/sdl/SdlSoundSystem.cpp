/*
 * Plays named wav files through a mixer whose device is opened on demand and closed after a quiet
 * spell. A play opens the device if need be, finds or loads the sound, picks a free channel, sets
 * its volume and takes a ticket for it. Later volume changes and halts reach the mixer only while
 * the device is open and the ticket still holds. Closing runs on a thread of its own, and the
 * Closing state keeps the methods here off the mixer until that thread is joined.
 */
#include "platform/sdl/SdlSoundSystem.h"

#include "engine/DebugOutput.h"
#include "platform/sdl/SdlSoundChannel.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

constexpr int FREQUENCY = 44100;
constexpr int CHUNK_FRAMES = 1024; // about 23 ms of latency

void logError(const std::string& text) {
    engine::DebugOutput::write("Error Log:\t" + text + " ");
}

// NaN and the infinities count as silence; std::clamp alone would let NaN through to the rounding
// in applyVolume.
double unit(double value) {
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

} // namespace

SdlSoundSystem::SdlSoundSystem(std::filesystem::path folder) : folder_(std::move(folder)) {}

// The sounds are freed after the device is closed, as after a quiet close.
SdlSoundSystem::~SdlSoundSystem() {
    // An open device goes through both steps, because destroying closer_ while it is still
    // joinable would terminate the program.
    if (device_ == Device::Open) {
        startClosing();
    }
    if (device_ == Device::Closing) {
        finishClosing();
    }
}

bool SdlSoundSystem::deviceOpen() {
    // A play that comes during a close waits for it here; the state is then Closed, so the next
    // step opens the device again.
    if (device_ == Device::Closing) {
        finishClosing();
    }
    // Unavailable is left out, so a device that failed to open is not tried again.
    if (device_ == Device::NotAsked || device_ == Device::Closed) {
        device_ = openDevice() ? Device::Open : Device::Unavailable;
        if (device_ == Device::Open) {
            // A global volume set while the device was not open was only stored; this brings it to
            // the channels.
            setGlobalVolume(globalVolume_);
        }
    }
    return device_ == Device::Open;
}

bool SdlSoundSystem::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logError(std::string("no audio: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec wish{};
    wish.freq = FREQUENCY;
    wish.format = AUDIO_S16SYS;
    wish.channels = 2;
    wish.samples = CHUNK_FRAMES;
    std::string error;
    if (!mixer_.open(wish, error)) {
        logError("no audio device: " + error);
        // Balances the SDL_InitSubSystem above, since no later close will do it for a device that
        // never opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The sounds are matched to the format the mixer reports, not to the one wished for.
    const SDL_AudioSpec& opened = mixer_.format();
    keepSoundsFor({opened.freq, opened.format, opened.channels});
    return true;
}

void SdlSoundSystem::keepSoundsFor(const DeviceFormat& format) {
    // If the device comes back at 48000 Hz after 44100, all sounds go, failed loads included, and
    // are loaded again when next played.
    if (format != format_) {
        sounds_.clear();
        format_ = format;
    }
}

// Every play still on ends here, on this thread, so its ticket ends with it; nothing touches the mixer
// until the close has finished.
void SdlSoundSystem::startClosing() {
    mixer_.halt(-1);
    device_ = Device::Closing;
    quiet_.reset();
    // Reset before the thread starts; a true left from an earlier close would make closeWhenQuiet
    // join at once and block.
    closed_ = false;
    closer_ = std::thread([this] {
        mixer_.close();
        closed_ = true;
    });
}

void SdlSoundSystem::finishClosing() {
    // The join comes first because the thread is still using the mixer, and SDL's audio must
    // outlast the device.
    closer_.join();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = Device::Closed;
}

// Needs repeated calls: one notes when the quiet began, a later one starts the close, and another
// joins the thread once it is done. With quiet noted at 10.0 s, the close starts on the first call
// from 13.0 s on, unless a sound plays in between.
void SdlSoundSystem::closeWhenQuiet(std::chrono::steady_clock::time_point now) {
    if (device_ == Device::Closing && closed_) {
        finishClosing();
    }
    if (device_ != Device::Open) {
        return;
    }
    if (mixer_.playing() > 0) {
        quiet_.reset();
    } else if (!quiet_) {
        quiet_ = now;
    } else if (now - *quiet_ >= QUIET_CLOSE) {
        startClosing();
    }
}

std::shared_ptr<engine::SoundChannel> SdlSoundSystem::play(const std::string& sound, double startMs,
                                                           int loops) {
    // A short play may start and end between two calls of closeWhenQuiet, which would not see it,
    // so the quiet spell is restarted here.
    quiet_.reset();
    ChannelTickets::Ticket ticket;
    if (deviceOpen()) {
        ticket = start(samplesFrom(sound, startMs), loops);
    }
    return std::make_shared<SdlSoundChannel>(*this, ticket);
}

const ChannelMixer::Sound& SdlSoundSystem::sound(const std::string& name) {
    if (auto found = sounds_.find(name); found != sounds_.end()) {
        return found->second;
    }
    const std::filesystem::path path = folder_ / (name + ".wav");
    std::string error;
    ChannelMixer::Sound loaded = mixer_.load(path, error);
    if (!loaded.bytes) {
        logError("cannot load the sound " + path.string() + ": " + error);
    }
    // A failed load is kept too, so its file is not read and logged at each play. Map entries do
    // not move, so the returned reference holds until the sounds are cleared.
    return sounds_.emplace(name, std::move(loaded)).first->second;
}

// A later start plays the tail of the loaded samples, shared rather than copied.
ChannelMixer::Samples SdlSoundSystem::samplesFrom(const std::string& name, double startMs) {
    return sound(name).from(byteOffset(startMs));
}

// Where a sound started startMs into it begins in its converted samples.
Uint32 SdlSoundSystem::byteOffset(double startMs) const {
    if (!std::isfinite(startMs) || startMs <= 0) {
        return 0;
    }
    const SDL_AudioSpec& format = mixer_.format();
    // Rounded down to a whole frame, so that playback never begins in the middle of a sample. At
    // 44100 Hz in 16-bit stereo, 10.5 ms is 463.05 frames, which gives 463 * 4 = 1852 bytes.
    const double frames = std::floor(startMs * format.freq / 1000.0);
    const double bytesPerFrame = SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels;
    // The cap stays below 2^32, as converting a larger double to Uint32 is undefined.
    return static_cast<Uint32>(std::min(frames * bytesPerFrame, 4.0e9));
}

// The channel is chosen before the play starts, so the play never sounds at the previous volume.
ChannelTickets::Ticket SdlSoundSystem::start(const ChannelMixer::Samples& samples, int loops) {
    const int channel = mixer_.freeChannel();
    // No samples, from a failed load or a start past the end, or no free channel: the empty ticket
    // makes the play silent.
    if (samples.length == 0 || channel < 0 || channel >= CHANNELS) {
        return {};
    }
    // The channel may still hold the volume of the play before.
    playVolume_[channel] = 1;
    applyVolume(channel);
    if (!mixer_.play(channel, samples, std::max(loops, 1))) {
        return {};
    }
    return ChannelTickets::mixer().start(channel);
}

void SdlSoundSystem::setGlobalVolume(double volume) {
    globalVolume_ = volume;
    if (device_ != Device::Open) {
        return;
    }
    for (int channel = 0; channel < CHANNELS; ++channel) {
        applyVolume(channel);
    }
}

void SdlSoundSystem::setPlayVolume(const ChannelTickets::Ticket& ticket, double volume) {
    if (device_ == Device::Open && ChannelTickets::mixer().playing(ticket)) {
        playVolume_[ticket.channel] = volume;
        applyVolume(ticket.channel);
    }
}

void SdlSoundSystem::halt(const ChannelTickets::Ticket& ticket) {
    if (device_ == Device::Open && ChannelTickets::mixer().playing(ticket)) {
        mixer_.halt(ticket.channel);
    }
}

void SdlSoundSystem::applyVolume(int channel) {
    // A play at 0.5 under a global volume of 0.5 gets a quarter of MAX_VOLUME. The stored volumes
    // stay as they were given and are limited only here.
    const double level = unit(playVolume_[channel]) * unit(globalVolume_) * ChannelMixer::MAX_VOLUME;
    mixer_.setVolume(channel, static_cast<int>(std::lround(level)));
}

} // namespace platform
