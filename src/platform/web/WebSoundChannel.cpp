/*
 * Forwards volume and stop requests to the page under the channel's number.
 */
#include "platform/web/WebSoundChannel.h"

#include "platform/web/WebSoundSystem.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, page_sound_volume, (int id, double volume), { TessamorPage.setSoundVolume(id, volume); });
EM_JS(void, page_sound_stop, (int id), { TessamorPage.stopSound(id); });
// clang-format on

namespace platform {

void WebSoundChannel::setVolume(double volume) {
    // The value is kept as asked and clamped only for the page: 1.5 reads back as 1.5 but is sent
    // as 1.
    volume_ = volume;
    page_sound_volume(id_, WebSoundSystem::unit(volume));
}

void WebSoundChannel::stop() {
    page_sound_stop(id_);
}

} // namespace platform
