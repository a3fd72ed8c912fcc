/*
 * Gives every play a fresh number, which the page and the returned channel both use to refer to
 * it.
 */
#include "platform/web/WebSoundSystem.h"

#include "platform/web/WebSoundChannel.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

// clang-format off
EM_JS(void, page_sound_play, (int id, const char* name, double startMs, int loops), {
    TessamorPage.playSound(id, UTF8ToString(name), startMs, loops);
});
EM_JS(void, page_sound_global_volume, (double volume), { TessamorPage.setGlobalVolume(volume); });
// clang-format on

namespace platform {

double WebSoundSystem::unit(double volume) {
    // std::clamp would let NaN through, so non-finite values are caught first; infinity therefore
    // means silence, not full volume.
    return std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
}

std::shared_ptr<engine::SoundChannel> WebSoundSystem::play(const std::string& sound, double startMs,
                                                           int loops) {
    const int id = nextId_++;
    // A start of -200 or NaN becomes 0.
    page_sound_play(id, sound.c_str(), std::isfinite(startMs) ? std::max(startMs, 0.0) : 0.0, loops);
    return std::make_shared<WebSoundChannel>(id);
}

void WebSoundSystem::setGlobalVolume(double volume) {
    globalVolume_ = volume;
    page_sound_global_volume(unit(volume));
}

} // namespace platform
