/*
 * Passes a play's volume changes and stop to the sound system with its ticket; the volume is
 * remembered here even after the play has ended.
 */
#include "platform/sdl/SdlSoundChannel.h"

#include "platform/sdl/SdlSoundSystem.h"

namespace platform {

void SdlSoundChannel::setVolume(double volume) {
    volume_ = volume;
    system_.setPlayVolume(ticket_, volume);
}

void SdlSoundChannel::stop() {
    system_.halt(ticket_);
}

} // namespace platform
