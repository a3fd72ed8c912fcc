#pragma once

#include "QuietSoundChannel.h"

#include <memory>
#include <string>
#include <vector>

// A sound system without output: each play gives a quiet channel and is remembered by name.
class QuietSoundSystem : public engine::SoundSystem {
public:
    std::shared_ptr<engine::SoundChannel> play(const std::string& sound, double startMs, int loops) override;
    void setGlobalVolume(double volume) override { globalVolume_ = volume; }
    double globalVolume() const override { return globalVolume_; }
    void setAmbientMode() override { ambient_ = true; }

    const std::vector<std::string>& played() const { return played_; }
    bool ambient() const { return ambient_; }

private:
    std::vector<std::string> played_;
    double globalVolume_ = 1;
    bool ambient_ = false;
};
