/*
 * Plays small wave files through the sound system and reads the mixer's channels to see what each
 * call did. Play handles may outlive their plays, so many tests check that an old handle leaves a
 * newer play on the same channel alone. The quiet tests pass their own times to closeWhenQuiet,
 * which has to be called repeatedly: one look starts the quiet spell, a later one starts the
 * close, and further ones notice that the closing thread is done. Two volumes, the play's own and
 * the global one, are multiplied into the channel's.
 */
#include "platform/sdl/SdlSoundSystem.h"

#include "soundsynth/Wave.h"
#include "support/CapturedDebugOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>
#include <unistd.h>

namespace {

using platform::ChannelMixer;
using platform::SdlSoundSystem;

// Counts the lines that start with the error prefix, contain the name and end in a space. The
// prefix test comes first, so back() is never asked of an empty line.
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
    // Runs once for each suite built on this fixture, so the derived suites write the folder anew
    // after the suite before has removed it. The process id keeps test processes running side by
    // side out of each other's files.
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

    // Runs before the sound_ member of a derived fixture is made, so the driver is chosen in time.
    // It also undoes the driver name that WithoutAudioDeviceEverythingIsSilent leaves in the
    // environment.
    SdlSoundSystemTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // Follows the latest play to have started: once another play begins, the same call looks at
    // another channel.
    static int newestChannelVolume(SdlSoundSystem& sound) {
        return sound.mixer().volume(sound.mixer().newestChannel());
    }

    static inline std::filesystem::path folder_;
};

TEST_F(SdlSoundSystemTest, EveryPlayTakesAChannelOfItsOwn) {
    SdlSoundSystem sound(folder_);
    ASSERT_TRUE(sound.hasDevice());
    auto first = sound.play("tone", 0, 1);
    auto second = sound.play("tone", 0, 1);
    EXPECT_EQ(sound.mixer().playing(), 2);
    first->stop();
    EXPECT_EQ(sound.mixer().playing(), 1);
    first->stop();
    EXPECT_EQ(sound.mixer().playing(), 1) << "a second stop touches nothing";
    second->stop();
    EXPECT_EQ(sound.mixer().playing(), 0);
}

TEST_F(SdlSoundSystemTest, FinishedPlayLeavesItsReusedChannelAlone) {
    SdlSoundSystem sound(folder_);
    auto old = sound.play("tone", 0, 1);
    // Halting through the mixer and not through old->stop() leaves the handle to find out by
    // itself that its play is over. Its later calls must not reach music, which plays at full
    // volume; the handle just remembers the 0.1.
    sound.mixer().halt(-1); // ends it as if it had run out
    auto music = sound.play("tone", 0, 9999);
    ASSERT_EQ(sound.mixer().playing(), 1);
    old->setVolume(0.1);
    EXPECT_EQ(newestChannelVolume(sound), ChannelMixer::MAX_VOLUME);
    old->stop();
    EXPECT_EQ(sound.mixer().playing(), 1);
    EXPECT_DOUBLE_EQ(old->volume(), 0.1);
}

TEST_F(SdlSoundSystemTest, GlobalVolumeScalesEveryPlay) {
    SdlSoundSystem sound(folder_);
    auto music = sound.play("tone", 0, 9999);
    music->setVolume(0.5);
    // Half of MAX_VOLUME is 64, and a global volume of 0.5 halves it again to 32.
    EXPECT_EQ(newestChannelVolume(sound), 64);
    sound.setGlobalVolume(0.5);
    EXPECT_EQ(newestChannelVolume(sound), 32);
    EXPECT_DOUBLE_EQ(sound.globalVolume(), 0.5);
    sound.setGlobalVolume(0);
    EXPECT_EQ(newestChannelVolume(sound), 0);
    EXPECT_EQ(sound.mixer().playing(), 1) << "muted, not stopped";
    auto effect = sound.play("tone", 0, 1);
    EXPECT_EQ(newestChannelVolume(sound), 0) << "a new play starts muted too";
    sound.setGlobalVolume(1);
    EXPECT_EQ(newestChannelVolume(sound), ChannelMixer::MAX_VOLUME);
    // NaN fails every ordered comparison, so a plain clamp could let it through to an integer
    // conversion with no defined result. It has to end as 0.
    effect->setVolume(std::nan(""));
    EXPECT_EQ(newestChannelVolume(sound), 0);
}

TEST_F(SdlSoundSystemTest, StartPastTheEndPlaysNothing) {
    SdlSoundSystem sound(folder_);
    // The start is in milliseconds: 1500 lies inside the two-second tone, 2500 past its end, so
    // the second play takes no channel.
    auto late = sound.play("tone", 1500, 1);
    EXPECT_EQ(sound.mixer().playing(), 1);
    auto tooLate = sound.play("tone", 2500, 1);
    EXPECT_EQ(sound.mixer().playing(), 1);
}

// The device closes after a quiet spell and opens again on the next play; the clock is the test's.
class QuietSoundTest : public SdlSoundSystemTest {
protected:
    using Clock = std::chrono::steady_clock;

    bool mixerOpen() { return sound_.mixer().isOpen(); }
    // Quiet from now on: the quiet spell starts at the first look and ends QUIET_CLOSE later.
    void closeAfterQuiet() {
        sound_.closeWhenQuiet(now_);
        now_ += SdlSoundSystem::QUIET_CLOSE;
        sound_.closeWhenQuiet(now_);
    }
    // The close runs on a thread of its own; the next looks after it see it finished.
    void waitUntilClosed() {
        // Waits about two seconds of real time or somewhat more at the longest, while now_ stands
        // still. A failed ASSERT leaves just this helper, and the calling test runs on.
        for (int i = 0; i < 2000 && !sound_.deviceClosed(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sound_.closeWhenQuiet(now_);
        }
        ASSERT_TRUE(sound_.deviceClosed());
    }

    SdlSoundSystem sound_{folder_};
    Clock::time_point now_ = Clock::time_point{} + std::chrono::hours(1);
};

TEST_F(QuietSoundTest, ClosesOnlyAfterAWholeQuietSpell) {
    auto effect = sound_.play("tone", 0, 1);
    sound_.closeWhenQuiet(now_);
    sound_.closeWhenQuiet(now_ + 10 * SdlSoundSystem::QUIET_CLOSE);
    EXPECT_TRUE(sound_.deviceIsOpen()) << "a sound still playing keeps it open";
    sound_.mixer().halt(-1); // ends it as if it had run out
    // The look at ten spells found the tone playing, so nothing was counted. Counting starts with
    // the look at eleven: a millisecond short of twelve the device is open, at twelve it closes.
    now_ += 11 * SdlSoundSystem::QUIET_CLOSE;
    sound_.closeWhenQuiet(now_);
    sound_.closeWhenQuiet(now_ + SdlSoundSystem::QUIET_CLOSE - std::chrono::milliseconds(1));
    EXPECT_TRUE(sound_.deviceIsOpen()) << "the quiet spell counts from when the sound was seen ended";
    sound_.closeWhenQuiet(now_ + SdlSoundSystem::QUIET_CLOSE);
    EXPECT_FALSE(sound_.deviceIsOpen());
    // deviceIsOpen() is false as soon as the close begins, but the mixer is known to be closed
    // just after the thread has finished, hence the wait before looking at it.
    waitUntilClosed();
    EXPECT_FALSE(mixerOpen());
}

TEST_F(QuietSoundTest, APlayInTheQuietSpellStartsItAgain) {
    auto first = sound_.play("tone", 0, 1);
    sound_.mixer().halt(-1);
    sound_.closeWhenQuiet(now_);
    now_ += SdlSoundSystem::QUIET_CLOSE - std::chrono::milliseconds(1);
    // No look falls between this play and its halt, so the play itself has to reset the spell. Had
    // the old one run on, the look a millisecond later would have closed the device.
    auto second = sound_.play("tone", 0, 1);
    sound_.mixer().halt(-1);
    sound_.closeWhenQuiet(now_);
    sound_.closeWhenQuiet(now_ + std::chrono::milliseconds(1));
    EXPECT_TRUE(sound_.deviceIsOpen());
}

TEST_F(QuietSoundTest, LoopingMusicKeepsItOpen) {
    auto music = sound_.play("tone", 0, 9999);
    music->setVolume(0);
    // Five whole spells pass. What counts is that a play is running, not whether it can be heard.
    for (int i = 0; i < 5; ++i) {
        closeAfterQuiet();
    }
    EXPECT_TRUE(sound_.deviceIsOpen()) << "muted, but playing";
    EXPECT_EQ(sound_.mixer().playing(), 1);
}

TEST_F(QuietSoundTest, NeverOpenedStaysClosed) {
    closeAfterQuiet();
    EXPECT_FALSE(sound_.deviceIsOpen());
    // deviceClosed() tells of a close that has finished, so it is false for a device that was
    // never opened.
    EXPECT_FALSE(sound_.deviceClosed());
    EXPECT_FALSE(mixerOpen());
}

TEST_F(QuietSoundTest, APlayRightAfterTheCloseSounds) {
    auto effect = sound_.play("tone", 0, 1);
    sound_.mixer().halt(-1);
    closeAfterQuiet();
    ASSERT_FALSE(sound_.deviceIsOpen());
    // There is no wait before this, so the closing thread may still be at work; the play has to
    // get an open device all the same.
    auto next = sound_.play("tone", 0, 1);
    EXPECT_TRUE(sound_.deviceIsOpen());
    EXPECT_EQ(sound_.mixer().playing(), 1);
    auto late = sound_.play("tone", 1500, 1);
    EXPECT_EQ(sound_.mixer().playing(), 2) << "a later start plays again too";
}

// Same format, so what was loaded stays: a file spoilt meanwhile is not read again.
TEST_F(QuietSoundTest, ReopenKeepsTheLoadedSounds) {
    writeTone("kept", 1.0);
    auto first = sound_.play("kept", 0, 1);
    sound_.mixer().halt(-1);
    closeAfterQuiet();
    waitUntilClosed();
    std::ofstream(folder_ / "kept.wav", std::ios::trunc) << "no longer a wave";
    CapturedDebugOutput output;
    // Reading the spoilt file would log an error and leave no play running, so both checks below
    // show that the loaded samples were used.
    auto again = sound_.play("kept", 0, 1);
    EXPECT_EQ(sound_.mixer().playing(), 1);
    EXPECT_EQ(errorLinesAbout(output, "kept"), 0u);
}

TEST_F(QuietSoundTest, VolumesAreAsTheyWereAfterAReopen) {
    sound_.setGlobalVolume(0.5);
    auto first = sound_.play("tone", 0, 1);
    auto second = sound_.play("tone", 0, 1);
    second->setVolume(0.5);
    // At this point channel 0 is at 64, from the global 0.5 alone, and channel 1 at 32, from 0.5 *
    // 0.5. The reopened device has to show the same, although second is not played again.
    std::array<int, SdlSoundSystem::CHANNELS> before{};
    for (int channel = 0; channel < SdlSoundSystem::CHANNELS; ++channel) {
        before[channel] = sound_.mixer().volume(channel);
    }
    sound_.mixer().halt(-1);
    closeAfterQuiet();
    waitUntilClosed();
    auto next = sound_.play("tone", 0, 1);
    ASSERT_EQ(sound_.mixer().newestChannel(), 0)
        << "the reopened device's first play takes the first channel";
    EXPECT_EQ(sound_.mixer().volume(0), 64);
    for (int channel = 1; channel < SdlSoundSystem::CHANNELS; ++channel) {
        EXPECT_EQ(sound_.mixer().volume(channel), before[channel]) << "channel " << channel;
    }
    // A quarter of MAX_VOLUME is 32; the play's own 0.5 then makes it 16.
    sound_.setGlobalVolume(0.25);
    EXPECT_EQ(newestChannelVolume(sound_), 32);
    next->setVolume(0.5);
    EXPECT_EQ(newestChannelVolume(sound_), 16);
}

// A global volume set while the device is closed applies once it opens.
TEST_F(QuietSoundTest, GlobalVolumeSetWhileClosedApplies) {
    auto effect = sound_.play("tone", 0, 1);
    sound_.mixer().halt(-1);
    closeAfterQuiet();
    sound_.setGlobalVolume(0.25);
    EXPECT_DOUBLE_EQ(sound_.globalVolume(), 0.25);
    auto next = sound_.play("tone", 0, 1);
    EXPECT_EQ(newestChannelVolume(sound_), 32);
}

// The plays before the close ended with it; their channels carry the new plays.
TEST_F(QuietSoundTest, OldPlaysLeaveTheReopenedChannelsAlone) {
    auto old = sound_.play("tone", 0, 1);
    sound_.mixer().halt(-1);
    closeAfterQuiet();
    // After the reopening music gets the channel that old had, so the channel number alone cannot
    // tell the two plays apart.
    auto music = sound_.play("tone", 0, 9999);
    ASSERT_EQ(sound_.mixer().playing(), 1);
    old->setVolume(0.1);
    old->stop();
    EXPECT_EQ(sound_.mixer().playing(), 1);
    EXPECT_EQ(newestChannelVolume(sound_), ChannelMixer::MAX_VOLUME);
    music->stop();
    EXPECT_EQ(sound_.mixer().playing(), 0);
}

class UnloadableSoundTest : public SdlSoundSystemTest, public ::testing::WithParamInterface<const char*> {};

// The failure is remembered under the name, so the second play logs nothing more. Both plays still
// give a handle, which keeps its volume and can be stopped without a channel behind it.
TEST_P(UnloadableSoundTest, IsLoggedOnceAndStaysSilent) {
    CapturedDebugOutput output;
    SdlSoundSystem sound(folder_);
    auto first = sound.play(GetParam(), 0, 1);
    auto second = sound.play(GetParam(), 0, 3);
    EXPECT_EQ(errorLinesAbout(output, GetParam()), 1u);
    EXPECT_EQ(sound.mixer().playing(), 0);
    second->setVolume(0.5);
    second->stop();
    EXPECT_DOUBLE_EQ(second->volume(), 0.5);
    auto tone = sound.play("tone", 0, 1);
    EXPECT_EQ(sound.mixer().playing(), 1) << "the other sounds play on";
}

// The first has no file in the folder; the second has one that starts with RIFF and goes on as
// plain text.
INSTANTIATE_TEST_SUITE_P(Files, UnloadableSoundTest, ::testing::Values("soundbird", "broken"));

TEST_F(SdlSoundSystemTest, WithoutAudioDeviceEverythingIsSilent) {
    // Has to come before the sound system is made, and replaces the dummy driver set by the
    // fixture.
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

} // namespace
