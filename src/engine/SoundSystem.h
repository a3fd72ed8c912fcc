#pragma once

#include <memory>
#include <string>

namespace engine {

// One play of a sound.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    virtual void stop() = 0;
};

// The library of named sounds. Every play starts a fresh channel, so plays overlap.
class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    // loops: how many times the sound plays in all (0 and 1 both mean once).
    virtual std::shared_ptr<SoundChannel> play(const std::string& sound, double startMs, int loops) = 0;
    // The volume of everything; 0 silences every channel without stopping it.
    virtual void setGlobalVolume(double volume) = 0;
    virtual double globalVolume() const = 0;
    // The ambient mode: mixes with other apps' audio and follows the silent switch.
    virtual void setAmbientMode() = 0;
};

} // namespace engine
