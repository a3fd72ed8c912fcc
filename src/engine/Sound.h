#pragma once

#include "engine/SoundSystem.h"

#include <memory>
#include <string>

namespace engine {

// A library sound made once and played as often as needed.
class Sound {
public:
    Sound(std::string name, SoundSystem& system);

    const std::string& name() const { return name_; }
    // A fresh channel each time, so plays overlap.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0) const;

private:
    std::string name_;
    SoundSystem* system_;
};

} // namespace engine
