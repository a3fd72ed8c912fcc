/*
 * Notes the sound's name; start time and loops are ignored.
 */
#include "QuietSoundSystem.h"

std::shared_ptr<engine::SoundChannel> QuietSoundSystem::play(const std::string& sound, double, int) {
    played_.push_back(sound);
    return std::make_shared<QuietSoundChannel>();
}
