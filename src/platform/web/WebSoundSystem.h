#pragma once

#include "engine/SoundSystem.h"

namespace platform {

// The game's sounds through the page's WebAudio: sounds/<name>.wav, fetched with the page. Phone
// browsers start sound only on a tap, so nothing sounds before the first one; a play asked for before
// then starts with it, at the point it has reached. Without WebAudio, or when the browser refuses to
// start it, every sound is silent (said once) and the game plays on.
class WebSoundSystem : public engine::SoundSystem {
public:
    std::shared_ptr<engine::SoundChannel> play(const std::string& sound, double startMs, int loops) override;
    void setGlobalVolume(double volume) override;
    double globalVolume() const override { return globalVolume_; }
    // A browser tab mixes with other sound anyway.
    void setAmbientMode() override {}

    // A volume as the page's gain takes it: 0 to 1, and 0 for a value that is not a number.
    static double unit(double volume);

private:
    int nextId_ = 1;
    double globalVolume_ = 1;
};

} // namespace platform
