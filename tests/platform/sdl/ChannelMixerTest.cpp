/*
 * Tests loading, slicing and playing sounds on a mixer opened on a real SDL audio subsystem with
 * the dummy driver. Each test writes its own wave files into a folder, loads them through the
 * mixer and compares the result with the device format chosen in SetUp. The mixer has to be open
 * before a load, as the samples are converted to that format.
 */
#include "platform/sdl/ChannelMixer.h"

#include "soundsynth/Wave.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

using platform::ChannelMixer;

// SDL's dummy device, opened as the game opens it.
class ChannelMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver's name when the audio subsystem starts, so this has to come before
        // the init call.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        SDL_AudioSpec wish{};
        wish.freq = 44100;
        wish.format = AUDIO_S16SYS;
        wish.channels = 2;
        wish.samples = 1024;
        std::string error;
        ASSERT_TRUE(mixer_.open(wish, error)) << error;
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // The device is closed while the audio subsystem that owns it is still up.
        mixer_.close();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::filesystem::remove_all(folder_);
    }

    static void ignore(int) {}

    // The process id keeps test processes that run at the same time out of each other's files.
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("tessamor-mixer-" + std::to_string(getpid()));
    ChannelMixer mixer_{&ChannelMixerTest::ignore};
};

// The game's sounds are mono files; the device is stereo, so each sample is kept twice, left and right,
// through SDL's converter (which goes by floating point and may come out one step lower).
TEST_F(ChannelMixerTest, LoadsAMonoFileAsTheDevicesStereo) {
    soundsynth::Wave wave(0.01);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // A ramp from -0.25 to 0.24 that repeats every 50 samples: neighbours differ, so a shifted
        // or swapped sample shows, and nothing comes near clipping.
        wave[i] = static_cast<float>(i % 50) / 100.0f - 0.25f;
    }
    wave.write(folder_ / "ramp.wav");
    SDL_AudioSpec fileFormat{};
    Uint8* mono = nullptr;
    Uint32 monoLength = 0;
    ASSERT_NE(SDL_LoadWAV((folder_ / "ramp.wav").c_str(), &fileFormat, &mono, &monoLength), nullptr);
    std::string error;
    const ChannelMixer::Sound sound = mixer_.load(folder_ / "ramp.wav", error);
    ASSERT_TRUE(sound.bytes) << error;
    ASSERT_EQ(mixer_.format().channels, 2);
    // Twice the bytes for twice the channels; this holds only while the file's rate and sample
    // width equal the device's.
    ASSERT_EQ(sound.length, 2 * monoLength);
    const auto* in = reinterpret_cast<const Sint16*>(mono);
    const auto* out = reinterpret_cast<const Sint16*>(sound.bytes.get());
    // The length is in bytes and a sample takes two, hence the half.
    for (Uint32 i = 0; i < monoLength / 2; ++i) {
        ASSERT_NEAR(out[2 * i], in[i], 1) << "left, sample " << i;
        ASSERT_EQ(out[2 * i + 1], out[2 * i]) << "right, sample " << i;
    }
    SDL_FreeWAV(mono);
}

// The converter's own buffer is several times the converted samples; only the samples stay.
TEST_F(ChannelMixerTest, KeepsNoMoreThanTheConvertedSamples) {
    soundsynth::Wave wave(1.0);
    wave.write(folder_ / "second.wav");
    std::string error;
    const ChannelMixer::Sound sound = mixer_.load(folder_ / "second.wav", error);
    // One second is 44100 frames of two channels of two bytes, 176400 bytes.
    ASSERT_EQ(sound.length, 4u * 44100u);
    // Asks the allocator for the block's real size, so a larger buffer kept behind a small length
    // would show. The 4096 bytes leave room for rounding up.
    EXPECT_LT(malloc_usable_size(sound.bytes.get()), sound.length + 4096u);
}

TEST_F(ChannelMixerTest, WhatIsNoWaveFileLoadsNothingWithAReason) {
    std::ofstream(folder_ / "broken.wav") << "RIFF, but not really a wave file";
    for (const char* name : {"broken.wav", "missing.wav"}) {
        std::string error;
        EXPECT_FALSE(mixer_.load(folder_ / name, error).bytes) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST_F(ChannelMixerTest, APartFromAnOffsetSharesTheSamples) {
    soundsynth::Wave wave(0.01);
    wave.write(folder_ / "short.wav");
    std::string error;
    const ChannelMixer::Sound sound = mixer_.load(folder_ / "short.wav", error);
    ASSERT_GT(sound.length, 8u);
    // Eight bytes are two stereo frames of four bytes, so the part starts on a frame's edge.
    const ChannelMixer::Samples tail = sound.from(8);
    EXPECT_EQ(tail.bytes, sound.bytes.get() + 8);
    EXPECT_EQ(tail.length, sound.length - 8);
    // An offset at the very end leaves an empty part, one past it a null pointer, and a sound that
    // was never loaded gives an empty part too.
    EXPECT_EQ(sound.from(sound.length).length, 0u);
    EXPECT_EQ(sound.from(sound.length + 4).bytes, nullptr);
    EXPECT_EQ(ChannelMixer::Sound{}.from(0).length, 0u);
}

TEST_F(ChannelMixerTest, CloseEndsThePlaysAndForgetsTheFormat) {
    soundsynth::Wave wave(1.0);
    wave.write(folder_ / "long.wav");
    std::string error;
    const ChannelMixer::Sound sound = mixer_.load(folder_ / "long.wav", error);
    ASSERT_TRUE(mixer_.play(0, sound.from(0), 5));
    EXPECT_EQ(mixer_.playing(), 1);
    // TearDown closes the mixer again, so a second close has to be harmless.
    mixer_.close();
    EXPECT_FALSE(mixer_.isOpen());
    EXPECT_EQ(mixer_.playing(), 0);
    EXPECT_EQ(mixer_.format().freq, 0);
}

} // namespace
