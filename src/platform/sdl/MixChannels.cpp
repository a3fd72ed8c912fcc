/*
 * Mixes the channels' plays into output buffers. A channel's timesLeft says whether it has a play:
 * play() sets it, mix() counts it down as the samples run out, and halt() zeroes it. Either way of
 * ending calls finished_ on the thread that made the call, inside mix(), halt() or play().
 */
#include "platform/sdl/MixChannels.h"

#include <algorithm>

namespace platform {

int MixChannels::freeChannel() const {
    const auto free = std::find_if(channels_.begin(), channels_.end(),
                                   [](const Channel& channel) { return channel.timesLeft == 0; });
    return free == channels_.end() ? -1 : static_cast<int>(free - channels_.begin());
}

// Only the pointer is stored, so the bytes must stay valid until the play ends. A refused call
// leaves a play already on the channel untouched.
bool MixChannels::play(int channel, const Samples& samples, int times) {
    if (!valid(channel) || samples.bytes == nullptr || samples.length == 0 || times < 1) {
        return false;
    }
    // Ended before the fields are overwritten, so finished_ is told of the old play before the new
    // one is in place.
    if (channels_[channel].timesLeft > 0) {
        end(channel);
    }
    Channel& played = channels_[channel];
    played.samples = samples;
    played.position = 0;
    played.timesLeft = times;
    newest_ = channel;
    return true;
}

void MixChannels::setVolume(int channel, int volume) {
    if (valid(channel)) {
        channels_[channel].volume = std::clamp(volume, 0, MAX_VOLUME);
    }
}

int MixChannels::volume(int channel) const {
    return valid(channel) ? channels_[channel].volume : 0;
}

void MixChannels::halt(int channel) {
    for (int each = 0; each < CHANNELS; ++each) {
        // Idle channels are skipped so that finished_ hears of each play once; a number out of
        // range matches none.
        if ((channel == -1 || channel == each) && channels_[each].timesLeft > 0) {
            end(each);
        }
    }
}

int MixChannels::playing() const {
    return static_cast<int>(std::count_if(channels_.begin(), channels_.end(),
                                          [](const Channel& channel) { return channel.timesLeft > 0; }));
}

void MixChannels::mix(Uint8* stream, int length, SDL_AudioFormat format, Uint8 silence) {
    SDL_memset(stream, silence, static_cast<std::size_t>(std::max(length, 0)));
    for (int channel = 0; channel < CHANNELS; ++channel) {
        mixChannel(channel, stream, static_cast<Uint32>(std::max(length, 0)), format);
    }
}

// A play's last samples end it in the buffer they are mixed into.
void MixChannels::mixChannel(int channel, Uint8* stream, Uint32 length, SDL_AudioFormat format) {
    Channel& on = channels_[channel];
    Uint32 index = 0;
    while (on.timesLeft > 0 && index < length) {
        // Takes what is left of the sound or of the buffer, whichever is less. With 1000 bytes of
        // samples, position 800 and a buffer of 512, the first part is 200 and the next time
        // through fills the other 312.
        const Uint32 part = std::min(on.samples.length - on.position, length - index);
        SDL_MixAudioFormat(stream + index, on.samples.bytes + on.position, format, part, on.volume);
        on.position += part;
        index += part;
        if (on.position == on.samples.length) {
            on.position = 0;
            // timesLeft is 0 before the call, so the channel already counts as free when finished_
            // runs.
            if (--on.timesLeft == 0) {
                finished_(channel);
            }
        }
    }
}

void MixChannels::end(int channel) {
    channels_[channel].timesLeft = 0;
    finished_(channel);
}

} // namespace platform
