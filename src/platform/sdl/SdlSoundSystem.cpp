#include "platform/sdl/SdlSoundSystem.h"

#include "engine/DebugOutput.h"
#include "platform/sdl/SdlSoundChannel.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int CHUNK_FRAMES = 1024; // about 23 ms of latency

void logError(const std::string& text) {
    engine::DebugOutput::write("Error Log:\t" + text + " ");
}

double unit(double value) {
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

// Where a sound started startMs into it begins in its converted samples.
std::uint32_t byteOffset(const MixerLibrary& mixer, double startMs) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!std::isfinite(startMs) || startMs <= 0 || mixer.querySpec(&frequency, &format, &channels) == 0) {
        return 0;
    }
    const double frames = std::floor(startMs * frequency / 1000.0);
    const double bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8.0 * channels;
    return static_cast<std::uint32_t>(std::min(frames * bytesPerFrame, 4.0e9));
}

} // namespace

SdlSoundSystem::SdlSoundSystem(std::filesystem::path folder, std::string library)
    : folder_(std::move(folder)), library_(std::move(library)) {}

// The sounds are freed after the device is closed, as after a quiet close.
SdlSoundSystem::~SdlSoundSystem() {
    if (device_ == Device::Open) {
        startClosing();
    }
    if (device_ == Device::Closing) {
        finishClosing();
    }
}

bool SdlSoundSystem::deviceOpen() {
    if (device_ == Device::Closing) {
        finishClosing();
    }
    if (device_ == Device::NotAsked || device_ == Device::Closed) {
        device_ = openDevice() ? Device::Open : Device::Unavailable;
        if (device_ == Device::Open) {
            setGlobalVolume(globalVolume_);
        }
    }
    return device_ == Device::Open;
}

bool SdlSoundSystem::openDevice() {
    if (!mixer_ && !openMixer()) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logError(std::string("no audio: ") + SDL_GetError());
        return false;
    }
    if (mixer_->openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, CHUNK_FRAMES) != 0) {
        logError(std::string("no audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mixer_->allocateChannels(CHANNELS);
    mixer_->channelFinished(&ChannelTickets::onMixerChannelFinished);
    DeviceFormat format;
    mixer_->querySpec(&format.frequency, &format.format, &format.channels);
    keepSoundsFor(format);
    return true;
}

bool SdlSoundSystem::openMixer() {
    std::string unavailable;
    mixer_ = MixerLibrary::open(library_, unavailable);
    if (!mixer_) {
        logError("no sound library: " + unavailable);
    }
    return mixer_.has_value();
}

void SdlSoundSystem::keepSoundsFor(const DeviceFormat& format) {
    if (format != format_) {
        tails_.clear();
        chunks_.clear();
        format_ = format;
    }
}

// Every play still on ends here, on this thread, so its ticket ends with it; nothing touches the mixer
// until the close has finished.
void SdlSoundSystem::startClosing() {
    mixer_->haltChannel(-1);
    device_ = Device::Closing;
    quiet_.reset();
    closed_ = false;
    closer_ = std::thread([this] {
        mixer_->closeAudio();
        closed_ = true;
    });
}

void SdlSoundSystem::finishClosing() {
    closer_.join();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = Device::Closed;
}

void SdlSoundSystem::closeWhenQuiet(std::chrono::steady_clock::time_point now) {
    if (device_ == Device::Closing && closed_) {
        finishClosing();
    }
    if (device_ != Device::Open) {
        return;
    }
    if (mixer_->playing(-1) > 0) {
        quiet_.reset();
    } else if (!quiet_) {
        quiet_ = now;
    } else if (now - *quiet_ >= QUIET_CLOSE) {
        startClosing();
    }
}

std::shared_ptr<engine::SoundChannel> SdlSoundSystem::play(const std::string& sound, double startMs,
                                                           int loops) {
    quiet_.reset();
    ChannelTickets::Ticket ticket;
    if (Mix_Chunk* chunk = deviceOpen() ? chunkFrom(sound, startMs) : nullptr) {
        ticket = start(chunk, loops);
    }
    return std::make_shared<SdlSoundChannel>(*this, ticket);
}

Mix_Chunk* SdlSoundSystem::chunk(const std::string& name) {
    if (auto found = chunks_.find(name); found != chunks_.end()) {
        return found->second.get();
    }
    const std::filesystem::path path = folder_ / (name + ".wav");
    ChunkPtr loaded(mixer_->loadWav(path.c_str()), mixer_->freeChunk);
    if (!loaded) {
        logError("cannot load the sound " + path.string() + ": " + Mix_GetError());
    }
    return chunks_.emplace(name, std::move(loaded)).first->second.get();
}

// A later start plays the tail of the loaded samples, shared rather than copied.
Mix_Chunk* SdlSoundSystem::chunkFrom(const std::string& name, double startMs) {
    Mix_Chunk* whole = chunk(name);
    const std::uint32_t offset = byteOffset(*mixer_, startMs);
    if (whole == nullptr || offset == 0) {
        return whole;
    }
    if (offset >= whole->alen) {
        return nullptr;
    }
    const auto key = std::make_pair(name, offset);
    auto tail = tails_.find(key);
    if (tail == tails_.end()) {
        ChunkPtr loaded(mixer_->quickLoadRaw(whole->abuf + offset, whole->alen - offset), mixer_->freeChunk);
        tail = tails_.emplace(key, std::move(loaded)).first;
    }
    return tail->second.get();
}

// The channel is chosen before the play starts, so the play never sounds at the previous volume.
ChannelTickets::Ticket SdlSoundSystem::start(Mix_Chunk* chunk, int loops) {
    const int channel = mixer_->groupAvailable(-1);
    if (channel < 0 || channel >= CHANNELS) {
        return {};
    }
    playVolume_[channel] = 1;
    applyVolume(channel);
    if (mixer_->playChannel(channel, chunk, std::max(loops, 1) - 1) != channel) {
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
        mixer_->haltChannel(ticket.channel);
    }
}

void SdlSoundSystem::applyVolume(int channel) {
    const double level = unit(playVolume_[channel]) * unit(globalVolume_) * MIX_MAX_VOLUME;
    mixer_->volume(channel, static_cast<int>(std::lround(level)));
}

} // namespace platform
