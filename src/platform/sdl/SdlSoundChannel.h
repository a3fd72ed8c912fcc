#pragma once

#include "engine/SoundSystem.h"
#include "platform/sdl/ChannelTickets.h"

namespace platform {

class SdlSoundSystem;

// One play through the mixer. Once the play has ended its channel may carry another sound, so every
// change first checks that the channel still holds this play. Must not outlive its sound system.
class SdlSoundChannel : public engine::SoundChannel {
public:
    // A ticket without a channel makes a channel that never sounds.
    SdlSoundChannel(SdlSoundSystem& system, ChannelTickets::Ticket ticket)
        : system_(system), ticket_(ticket) {}

    void setVolume(double volume) override;
    double volume() const override { return volume_; }
    void stop() override;

private:
    SdlSoundSystem& system_;
    ChannelTickets::Ticket ticket_;
    double volume_ = 1;
};

} // namespace platform
