#include "platform/sdl/SdlSoundSystem.h"

#include "soundsynth/Wave.h"
#include "support/CapturedDebugOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <unistd.h>

namespace {

using platform::SdlSoundSystem;

std::size_t errorLinesAbout(const CapturedDebugOutput& output, const std::string& name) {
    return static_cast<std::size_t>(
        std::count_if(output.lines().begin(), output.lines().end(), [&](const auto& line) {
            return line.rfind("Error Log:\t", 0) == 0 && line.find(name) != std::string::npos &&
                   line.back() == ' ';
        }));
}

// A folder of test sounds, played through SDL's dummy audio driver.
class SdlSoundSystemTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::filesystem::temp_directory_path() / ("tessamor-sounds-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        writeTone("tone", 2.0);
        std::ofstream(folder_ / "broken.wav") << "RIFF, but not really a wave file";
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

    static void writeTone(const std::string& name, double seconds) {
        soundsynth::Wave wave(seconds);
        for (std::size_t i = 0; i < wave.size(); ++i) {
            wave[i] = 0.3f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * wave.timeOf(i)));
        }
        wave.write(folder_ / (name + ".wav"));
    }

    SdlSoundSystemTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    static int newestChannelVolume() { return Mix_Volume(Mix_GroupNewer(-1), -1); }

    static inline std::filesystem::path folder_;
};

TEST_F(SdlSoundSystemTest, EveryPlayTakesAChannelOfItsOwn) {
    SdlSoundSystem sound(folder_);
    ASSERT_TRUE(sound.hasDevice());
    auto first = sound.play("tone", 0, 1);
    auto second = sound.play("tone", 0, 1);
    EXPECT_EQ(Mix_Playing(-1), 2);
    first->stop();
    EXPECT_EQ(Mix_Playing(-1), 1);
    first->stop();
    EXPECT_EQ(Mix_Playing(-1), 1) << "a second stop touches nothing";
    second->stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlSoundSystemTest, FinishedPlayLeavesItsReusedChannelAlone) {
    SdlSoundSystem sound(folder_);
    auto old = sound.play("tone", 0, 1);
    Mix_HaltChannel(-1); // ends it as if it had run out
    auto music = sound.play("tone", 0, 9999);
    ASSERT_EQ(Mix_Playing(-1), 1);
    old->setVolume(0.1);
    EXPECT_EQ(newestChannelVolume(), MIX_MAX_VOLUME);
    old->stop();
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_DOUBLE_EQ(old->volume(), 0.1);
}

TEST_F(SdlSoundSystemTest, GlobalVolumeScalesEveryPlay) {
    SdlSoundSystem sound(folder_);
    auto music = sound.play("tone", 0, 9999);
    music->setVolume(0.5);
    EXPECT_EQ(newestChannelVolume(), 64);
    sound.setGlobalVolume(0.5);
    EXPECT_EQ(newestChannelVolume(), 32);
    EXPECT_DOUBLE_EQ(sound.globalVolume(), 0.5);
    sound.setGlobalVolume(0);
    EXPECT_EQ(newestChannelVolume(), 0);
    EXPECT_EQ(Mix_Playing(-1), 1) << "muted, not stopped";
    auto effect = sound.play("tone", 0, 1);
    EXPECT_EQ(newestChannelVolume(), 0) << "a new play starts muted too";
    sound.setGlobalVolume(1);
    EXPECT_EQ(newestChannelVolume(), MIX_MAX_VOLUME);
    effect->setVolume(std::nan(""));
    EXPECT_EQ(newestChannelVolume(), 0);
}

TEST_F(SdlSoundSystemTest, StartPastTheEndPlaysNothing) {
    SdlSoundSystem sound(folder_);
    auto late = sound.play("tone", 1500, 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    auto tooLate = sound.play("tone", 2500, 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

class UnloadableSoundTest : public SdlSoundSystemTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnloadableSoundTest, IsLoggedOnceAndStaysSilent) {
    CapturedDebugOutput output;
    SdlSoundSystem sound(folder_);
    auto first = sound.play(GetParam(), 0, 1);
    auto second = sound.play(GetParam(), 0, 3);
    EXPECT_EQ(errorLinesAbout(output, GetParam()), 1u);
    EXPECT_EQ(Mix_Playing(-1), 0);
    second->setVolume(0.5);
    second->stop();
    EXPECT_DOUBLE_EQ(second->volume(), 0.5);
    auto tone = sound.play("tone", 0, 1);
    EXPECT_EQ(Mix_Playing(-1), 1) << "the other sounds play on";
}

INSTANTIATE_TEST_SUITE_P(Files, UnloadableSoundTest, ::testing::Values("soundbird", "broken"));

TEST_F(SdlSoundSystemTest, WithoutAudioDeviceEverythingIsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    CapturedDebugOutput output;
    SdlSoundSystem sound(folder_);
    EXPECT_FALSE(sound.hasDevice());
    EXPECT_EQ(errorLinesAbout(output, "audio"), 1u);
    auto channel = sound.play("tone", 0, 1);
    channel->setVolume(0.25);
    channel->stop();
    sound.setGlobalVolume(0);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.25);
    EXPECT_DOUBLE_EQ(sound.globalVolume(), 0);
}

// A system without SDL_mixer plays on silent; the missing library is logged once, not at every play.
TEST_F(SdlSoundSystemTest, WithoutTheMixerLibraryEverythingIsSilent) {
    CapturedDebugOutput output;
    SdlSoundSystem sound(folder_, "libSDL2_mixer-not-installed.so.0");
    EXPECT_FALSE(sound.hasDevice());
    auto channel = sound.play("tone", 0, 1);
    auto again = sound.play("tone", 500, 2);
    EXPECT_EQ(errorLinesAbout(output, "no sound library: libSDL2_mixer-not-installed.so.0"), 1u);
    channel->setVolume(0.25);
    channel->stop();
    sound.setGlobalVolume(0.5);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.25);
    EXPECT_DOUBLE_EQ(sound.globalVolume(), 0.5);
}

} // namespace
