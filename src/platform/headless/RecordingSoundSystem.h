#pragma once

#include "engine/ActivityLog.h"
#include "engine/SoundSystem.h"

namespace platform {

// Sound without an audio device: every play, stop and music volume change is reported.
class RecordingSoundSystem : public engine::SoundSystem {
public:
    static constexpr const char* MUSIC = "introsong";

    explicit RecordingSoundSystem(engine::ActivityLog& activity) : activity_(activity) {}

    std::shared_ptr<engine::SoundChannel> play(const std::string& sound, double startMs, int loops) override;
    void setGlobalVolume(double volume) override { globalVolume_ = volume; }
    double globalVolume() const override { return globalVolume_; }
    void setAmbientMode() override {}

private:
    engine::ActivityLog& activity_;
    double globalVolume_ = 1;
};

} // namespace platform
