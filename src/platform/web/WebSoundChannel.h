#pragma once

#include "engine/SoundSystem.h"

namespace platform {

// One play of a sound in the page, known to the page by its number. Dropping the channel leaves the
// sound playing, as on the desktop.
class WebSoundChannel : public engine::SoundChannel {
public:
    explicit WebSoundChannel(int id) : id_(id) {}

    void setVolume(double volume) override;
    double volume() const override { return volume_; }
    void stop() override;

private:
    int id_;
    double volume_ = 1;
};

} // namespace platform
