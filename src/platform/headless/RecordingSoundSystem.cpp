/*
 * Replaces audio output with log entries and returns channels that merely hold their state.
 * Whether a sound is the music is decided once, in play, and fixed in the channel, which logs
 * volume changes and stops for music alone.
 */
#include "platform/headless/RecordingSoundSystem.h"

namespace platform {

namespace {
class RecordingChannel : public engine::SoundChannel {
public:
    RecordingChannel(engine::ActivityLog& activity, bool music) : activity_(activity), music_(music) {}

    void setVolume(double volume) override {
        volume_ = volume;
        if (music_) {
            activity_.record("musicvolume", {volume});
        }
    }
    double volume() const override { return volume_; }
    void stop() override {
        // Only the first stop of a music channel is logged, so stopping it again adds no second
        // entry.
        if (music_ && !stopped_) {
            activity_.record("musicstop", {});
        }
        stopped_ = true;
    }

private:
    engine::ActivityLog& activity_;
    bool music_;
    double volume_ = 1;
    bool stopped_ = false;
};
} // namespace

std::shared_ptr<engine::SoundChannel> RecordingSoundSystem::play(const std::string& sound, double,
                                                                 int loops) {
    const bool music = sound == MUSIC;
    if (music) {
        activity_.record("music", {sound, {{"loops", loops}}});
    } else {
        activity_.record("sound", {sound});
    }
    return std::make_shared<RecordingChannel>(activity_, music);
}

} // namespace platform
