/*
 * Forwards each play to the sound system under the stored name; the system is not owned and must
 * outlive this object.
 */
#include "engine/Sound.h"

namespace engine {

Sound::Sound(std::string name, SoundSystem& system) : name_(std::move(name)), system_(&system) {}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops) const {
    return system_->play(name_, startMs, loops);
}

} // namespace engine
