/*
 * Plays wave sounds on numbered channels through one SDL audio device. open settles the device's
 * format, load converts each file to it, and play hands samples to channels_, which the audio
 * callback mixes into SDL's buffer. A sound must therefore be loaded after open. SDL holds the
 * device lock while the callback runs, so the calls that touch channels_ from outside take the
 * same lock.
 */
#include "platform/sdl/ChannelMixer.h"

#include <utility>

namespace platform {

ChannelMixer::Samples ChannelMixer::Sound::from(Uint32 offset) const {
    if (!bytes || offset >= length) {
        return {};
    }
    // The offset counts bytes, not frames: 400 into a sound of 1000 bytes leaves the last 600.
    return {bytes.get() + offset, length - offset};
}

bool ChannelMixer::open(const SDL_AudioSpec& wish, std::string& error) {
    SDL_AudioSpec wanted = wish;
    wanted.callback = &ChannelMixer::mixInto;
    wanted.userdata = this;
    // Only rate and channel count may differ from the wish, so the sample format stays as asked.
    // format_ receives what was really opened.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &format_,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        error = SDL_GetError();
        return false;
    }
    // SDL opens a device paused; the callback first runs after this, when format_ is already
    // filled in.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void ChannelMixer::close() {
    if (device_ == 0) {
        return;
    }
    // Must come while device_ is still set, since halt locks the device, and that lock has to be
    // released again before the device closes.
    halt(-1);
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    format_ = {};
}

ChannelMixer::Sound ChannelMixer::load(const std::filesystem::path& file, std::string& error) const {
    SDL_AudioSpec fileFormat{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &fileFormat, &samples, &length) == nullptr) {
        error = SDL_GetError();
        return {};
    }
    Sound loaded;
    loaded.bytes.reset(samples);
    loaded.length = length;
    return converted(std::move(loaded), fileFormat, error);
}

// A whole number of the file's frames, converted in one go into a buffer of their own.
ChannelMixer::Sound ChannelMixer::converted(Sound loaded, const SDL_AudioSpec& fileFormat,
                                            std::string& error) const {
    SDL_AudioCVT convert{};
    const int needed = SDL_BuildAudioCVT(&convert, fileFormat.format, fileFormat.channels, fileFormat.freq,
                                         format_.format, format_.channels, format_.freq);
    if (needed < 0) {
        error = SDL_GetError();
        return {};
    }
    if (needed == 0) {
        return loaded;
    }
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(fileFormat.format) / 8 * fileFormat.channels;
    // With 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes, so 1003 bytes are cut to 1000.
    convert.len = static_cast<int>(loaded.length - loaded.length % frameBytes);
    Sound sound;
    // SDL converts in place and the data may grow on the way, so 1000 bytes with a len_mult of 4
    // need a buffer of 4000.
    sound.bytes.reset(
        static_cast<Uint8*>(SDL_calloc(1, static_cast<std::size_t>(convert.len) * convert.len_mult)));
    if (!sound.bytes) {
        error = "out of memory for a sound";
        return {};
    }
    convert.buf = sound.bytes.get();
    SDL_memcpy(convert.buf, loaded.bytes.get(), static_cast<std::size_t>(convert.len));
    // The samples are copied by now, so the source is freed before the conversion rather than
    // after it.
    loaded = {};
    if (SDL_ConvertAudio(&convert) < 0) {
        error = SDL_GetError();
        return {};
    }
    sound.length = static_cast<Uint32>(convert.len_cvt);
    keepOnly(sound);
    return sound;
}

// The converter works in floating point, so its buffer is a few times what the converted samples
// take; the rest is given back.
void ChannelMixer::keepOnly(Sound& sound) {
    // On failure realloc leaves the old block valid and still owned. On success the old pointer is
    // already dead, so it is released, not freed, before the new one is taken.
    if (void* kept = SDL_realloc(sound.bytes.get(), sound.length)) {
        static_cast<void>(sound.bytes.release());
        sound.bytes.reset(static_cast<Uint8*>(kept));
    }
}

int ChannelMixer::freeChannel() const {
    Lock lock(device_);
    return channels_.freeChannel();
}

int ChannelMixer::newestChannel() const {
    Lock lock(device_);
    return channels_.newestChannel();
}

bool ChannelMixer::play(int channel, const Samples& samples, int times) {
    Lock lock(device_);
    return channels_.play(channel, samples, times);
}

void ChannelMixer::setVolume(int channel, int volume) {
    Lock lock(device_);
    channels_.setVolume(channel, volume);
}

int ChannelMixer::volume(int channel) const {
    Lock lock(device_);
    return channels_.volume(channel);
}

void ChannelMixer::halt(int channel) {
    Lock lock(device_);
    channels_.halt(channel);
}

int ChannelMixer::playing() const {
    Lock lock(device_);
    return channels_.playing();
}

// Takes no Lock, as SDL already holds the device's when it calls.
void SDLCALL ChannelMixer::mixInto(void* mixer, Uint8* stream, int length) {
    auto& self = *static_cast<ChannelMixer*>(mixer);
    self.channels_.mix(stream, length, self.format_.format, self.format_.silence);
}

} // namespace platform
