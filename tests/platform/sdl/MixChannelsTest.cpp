/*
 * Drives the mixer by hand, without an audio device: a test starts plays on numbered channels,
 * asks for buffers of a few samples and compares the output exactly. Plays move on only as buffers
 * are mixed, so no timing is involved. Ends are told through a plain function, which is why their
 * record is static and has to be cleared before each test.
 */
#include "platform/sdl/MixChannels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using platform::MixChannels;

// Plays of 16-bit samples mixed into buffers as the audio thread asks for them; ended plays recorded.
class MixChannelsTest : public ::testing::Test {
protected:
    MixChannelsTest() { ended().clear(); }

    static std::vector<int>& ended() {
        static std::vector<int> channels;
        return channels;
    }
    static void onEnd(int channel) { ended().push_back(channel); }

    // The length is in bytes, so three values give 6. The tests pass named vectors, which keeps
    // the pointer good for the later calls to next().
    static MixChannels::Samples samplesOf(const std::vector<Sint16>& values) {
        return {reinterpret_cast<const Uint8*>(values.data()),
                static_cast<Uint32>(values.size() * sizeof(Sint16))};
    }
    // The next frames samples of the output, asked for in one buffer.
    std::vector<Sint16> next(int samples) {
        std::vector<Sint16> out(static_cast<std::size_t>(samples));
        // The length is in bytes here too, two for each sample. The last argument is the value the
        // buffer is filled with before mixing, 0 for signed samples.
        mixer_.mix(reinterpret_cast<Uint8*>(out.data()), samples * 2, AUDIO_S16SYS, 0);
        return out;
    }

    MixChannels mixer_{&MixChannelsTest::onEnd};
};

TEST_F(MixChannelsTest, RepeatsRunOnAcrossBuffersAndEndOnce) {
    const std::vector<Sint16> sound{1, 2, 3};
    // Three samples played three times make nine: two buffers of four, then one sample and three
    // of silence. The end is told in that third buffer.
    ASSERT_TRUE(mixer_.play(0, samplesOf(sound), 3));
    EXPECT_EQ(next(4), (std::vector<Sint16>{1, 2, 3, 1}));
    EXPECT_EQ(next(4), (std::vector<Sint16>{2, 3, 1, 2}));
    EXPECT_TRUE(ended().empty());
    EXPECT_EQ(mixer_.playing(), 1);
    EXPECT_EQ(next(4), (std::vector<Sint16>{3, 0, 0, 0}));
    EXPECT_EQ(ended(), (std::vector<int>{0}));
    EXPECT_EQ(mixer_.playing(), 0);
    EXPECT_EQ(next(2), (std::vector<Sint16>{0, 0}));
    EXPECT_EQ(ended().size(), 1u) << "an ended play is told once";
}

TEST_F(MixChannelsTest, EndingExactlyAtTheBufferEndEndsThere) {
    const std::vector<Sint16> sound{5, 6};
    mixer_.play(2, samplesOf(sound), 2);
    // The last sample fills the buffer, so the end has to be told in this call and not wait for
    // one that finds nothing left to mix.
    EXPECT_EQ(next(4), (std::vector<Sint16>{5, 6, 5, 6}));
    EXPECT_EQ(ended(), (std::vector<int>{2}));
}

// Channels are added lowest first and clipped after each, as SDL mixes one buffer into another.
TEST_F(MixChannelsTest, ChannelsAddInTurnClippedAfterEach) {
    const std::vector<Sint16> loud{30000}, down{-30000};
    mixer_.play(1, samplesOf(loud), 1);
    mixer_.play(0, samplesOf(loud), 1);
    mixer_.play(2, samplesOf(down), 1);
    // 30000 + 30000 is clipped to 32767, then channel 2 takes 30000 away, leaving 2767. Clipping
    // just once, after the whole sum, would give 30000.
    EXPECT_EQ(next(1), (std::vector<Sint16>{32767 - 30000}));
}

TEST_F(MixChannelsTest, VolumeScalesAChannelAndStaysForItsNextPlays) {
    const std::vector<Sint16> sound{1000, -1000};
    mixer_.setVolume(3, MixChannels::MAX_VOLUME / 2);
    mixer_.play(3, samplesOf(sound), 1);
    EXPECT_EQ(next(2), (std::vector<Sint16>{500, -500}));
    mixer_.play(3, samplesOf(sound), 1);
    EXPECT_EQ(mixer_.volume(3), MixChannels::MAX_VOLUME / 2);
    // Set after the play began, yet it silences these samples, since the volume is applied as a
    // buffer is mixed.
    mixer_.setVolume(3, 0);
    EXPECT_EQ(next(2), (std::vector<Sint16>{0, 0}));
    EXPECT_EQ(ended(), (std::vector<int>{3, 3})) << "a silent play still runs its course";
    mixer_.setVolume(3, 1000);
    EXPECT_EQ(mixer_.volume(3), MixChannels::MAX_VOLUME);
    mixer_.setVolume(3, -5);
    EXPECT_EQ(mixer_.volume(3), 0);
}

TEST_F(MixChannelsTest, HaltEndsPlaysAndTellsOfEachOnce) {
    const std::vector<Sint16> sound{7, 7, 7, 7};
    mixer_.play(0, samplesOf(sound), 1);
    mixer_.play(4, samplesOf(sound), 1);
    mixer_.play(5, samplesOf(sound), 1);
    mixer_.halt(4);
    EXPECT_EQ(ended(), (std::vector<int>{4}));
    mixer_.halt(4);
    EXPECT_EQ(ended().size(), 1u) << "a halted channel has nothing left to end";
    // -1 stands for all channels. The ends are told in channel order, and channel 4, already
    // ended, is not told of again.
    mixer_.halt(-1);
    EXPECT_EQ(ended(), (std::vector<int>{4, 0, 5}));
    EXPECT_EQ(mixer_.playing(), 0);
    EXPECT_EQ(next(4), (std::vector<Sint16>{0, 0, 0, 0}));
}

TEST_F(MixChannelsTest, APlayOnABusyChannelEndsTheOneBefore) {
    const std::vector<Sint16> first{1, 1, 1}, second{9};
    mixer_.play(6, samplesOf(first), 1);
    EXPECT_EQ(next(1), (std::vector<Sint16>{1}));
    mixer_.play(6, samplesOf(second), 1);
    EXPECT_EQ(ended(), (std::vector<int>{6}));
    EXPECT_EQ(mixer_.newestChannel(), 6);
    EXPECT_EQ(next(2), (std::vector<Sint16>{9, 0}));
}

TEST_F(MixChannelsTest, FreeChannelIsTheLowestWithoutAPlay) {
    const std::vector<Sint16> sound{1};
    EXPECT_EQ(mixer_.freeChannel(), 0);
    EXPECT_EQ(mixer_.newestChannel(), -1);
    for (int channel = 0; channel < MixChannels::CHANNELS; ++channel) {
        mixer_.play(channel, samplesOf(sound), 2);
    }
    EXPECT_EQ(mixer_.freeChannel(), -1);
    // Freed in the order 7, 3, so picking the channel that has been free longest would give 7.
    mixer_.halt(7);
    mixer_.halt(3);
    EXPECT_EQ(mixer_.freeChannel(), 3);
}

TEST_F(MixChannelsTest, WhatCannotPlayIsRefused) {
    const std::vector<Sint16> sound{1};
    struct Case {
        const char* what;
        int channel;
        MixChannels::Samples samples;
        int times;
    };
    // A real pointer with a length of 0: the length alone has to be enough for a refusal.
    const MixChannels::Samples empty{reinterpret_cast<const Uint8*>(sound.data()), 0};
    for (const Case& refused : {Case{"no samples", 0, {}, 1}, Case{"empty samples", 0, empty, 1},
                                Case{"below the channels", -1, samplesOf(sound), 1},
                                Case{"past the channels", MixChannels::CHANNELS, samplesOf(sound), 1},
                                Case{"no times", 0, samplesOf(sound), 0}}) {
        EXPECT_FALSE(mixer_.play(refused.channel, refused.samples, refused.times)) << refused.what;
    }
    EXPECT_EQ(mixer_.playing(), 0);
    EXPECT_EQ(mixer_.newestChannel(), -1);
}

// Unsigned 8-bit audio rests at 0x80, not at 0. The buffer starts as 0x11, so a byte left unfilled
// would show, and mixing into the wrong rest value would shift the two sample bytes.
TEST_F(MixChannelsTest, BuffersStartAsTheFormatsSilence) {
    std::vector<Uint8> out(6, 0x11);
    const std::vector<Uint8> sound{0x90, 0x70};
    mixer_.play(0, {sound.data(), 2}, 1);
    mixer_.mix(out.data(), static_cast<int>(out.size()), AUDIO_U8, 0x80);
    EXPECT_EQ(out, (std::vector<Uint8>{0x90, 0x70, 0x80, 0x80, 0x80, 0x80}));
}

} // namespace
