#pragma once

#include "engine/SoundSystem.h"

// A channel that plays nothing and remembers what was asked of it.
class QuietSoundChannel : public engine::SoundChannel {
public:
    void setVolume(double volume) override { volume_ = volume; }
    double volume() const override { return volume_; }
    void stop() override { stopped_ = true; }
    bool stopped() const { return stopped_; }

private:
    double volume_ = 1;
    bool stopped_ = false;
};
