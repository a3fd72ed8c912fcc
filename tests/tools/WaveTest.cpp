/*
 * Checks a wave's arithmetic on a handful of samples, then the bytes it writes to a file. Expected
 * values are small enough to work out by hand, and offsets are written as a sample count divided
 * by the rate. The file tests go through the WaveFile fixture, which writes a wave and reads it
 * back with WavReader.
 */
#include "soundsynth/Wave.h"
#include "tools/WavReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

using soundsynth::Wave;

namespace {

// A wave holding exactly these samples, at a rate unlike the default so nothing lines up by accident.
Wave waveOf(std::vector<float> samples, int sampleRate = 8000) {
    // The length is passed in seconds, so the count is turned into a time here and has to come
    // back as the same count before the samples are filled in.
    Wave wave(static_cast<double>(samples.size()) / sampleRate, sampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        wave[i] = samples[i];
    }
    return wave;
}

// The path carries the test name and process id to keep runs apart. Removing it in TearDown does
// no harm when a test wrote nothing there, since a missing file is not an error.
class WaveFile : public testing::Test {
protected:
    void SetUp() override {
        path_ =
            std::filesystem::temp_directory_path() /
            ("soundsynth-wave-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(::getpid()) + ".wav");
    }
    void TearDown() override { std::filesystem::remove(path_); }

    WavReader written(const Wave& wave) const {
        wave.write(path_);
        return WavReader(path_);
    }

    std::filesystem::path path_;
};

TEST(WaveShape, CountsSamplesFromSecondsAtItsRate) {
    const Wave wave(0.5, 22050);
    EXPECT_EQ(wave.size(), 11025u);
    EXPECT_DOUBLE_EQ(wave.seconds(), 0.5);
    EXPECT_DOUBLE_EQ(wave.timeOf(2205), 0.1);
    EXPECT_EQ(Wave(1.0).sampleRate(), 44100);
}

TEST(WaveMix, DropsWhatRunsPastTheEnd) {
    Wave wave = waveOf({0, 0, 0, 0});
    // The sound starts at sample 2 with a gain of 2, so 1 and 2 land as 2 and 4 and the 3 falls
    // off the end.
    wave.mix(waveOf({1, 2, 3}), 2.0 / 8000, 2.0f);
    EXPECT_EQ(wave.samples(), (std::vector<float>{0, 0, 2, 4}));
}

TEST(WaveMix, WrapsWhatRunsPastTheEndRoundToTheStart) {
    Wave wave = waveOf({10, 10, 10, 10});
    // The 1 and 2 are added at samples 2 and 3, then the 3 wraps to sample 0, making 13. Starting
    // from tens shows that mixing adds and does not replace.
    wave.mixWrapped(waveOf({1, 2, 3}), 2.0 / 8000);
    EXPECT_EQ(wave.samples(), (std::vector<float>{13, 10, 11, 12}));
}

TEST(WaveMix, WrapsAroundMoreThanOnceForALongSound) {
    Wave wave = waveOf({0, 0});
    wave.mixWrapped(waveOf({1, 2, 3, 4, 5}), 0.0);
    // Sample 0 collects 1 + 3 + 5 and sample 1 collects 2 + 4.
    EXPECT_EQ(wave.samples(), (std::vector<float>{9, 6}));
}

TEST(WaveMix, RefusesADifferentSampleRate) {
    Wave wave = waveOf({0, 0}, 8000);
    EXPECT_THROW(wave.mix(waveOf({1}, 16000), 0.0), std::invalid_argument);
}

// The loudest sample is the negative one, so the peak must go by magnitude. The factor is 0.5 /
// 0.4 = 1.25, which takes 0.1 to 0.125.
TEST(WaveLevel, NormaliseScalesTheLoudestSampleToTheTarget) {
    Wave wave = waveOf({0.1f, -0.4f, 0.2f});
    wave.normalise(0.5f);
    EXPECT_FLOAT_EQ(wave.peak(), 0.5f);
    EXPECT_FLOAT_EQ(wave[0], 0.125f);
    EXPECT_FLOAT_EQ(wave[1], -0.5f);
}

// With a peak of zero a plain division would give NaN, and NaN fails the comparison with zero.
TEST(WaveLevel, NormaliseLeavesSilenceSilent) {
    Wave wave = waveOf({0, 0, 0});
    wave.normalise(0.5f);
    EXPECT_EQ(wave.samples(), (std::vector<float>{0, 0, 0}));
}

// The expected ramp is a raised cosine, (1 - cos(pi * k / n)) / 2, not a straight line. For the
// fade of three samples it gives 0.75, 0.25 and 0, where a line would give 2/3, 1/3 and 0.
TEST(WaveLevel, FadeRampsBothEndsAndLeavesTheMiddle) {
    Wave wave = waveOf(std::vector<float>(8, 1.0f));
    wave.fade(2.0 / 8000, 3.0 / 8000);
    EXPECT_FLOAT_EQ(wave[0], 0.0f);
    EXPECT_FLOAT_EQ(wave[1], 0.5f);
    EXPECT_FLOAT_EQ(wave[2], 1.0f);
    EXPECT_FLOAT_EQ(wave[4], 1.0f);
    EXPECT_FLOAT_EQ(wave[5], 0.75f);
    EXPECT_FLOAT_EQ(wave[6], 0.25f);
    EXPECT_FLOAT_EQ(wave[7], 0.0f);
}

TEST_F(WaveFile, WritesAPcmMonoHeaderAndClampedSamples) {
    const Wave wave = waveOf({0.0f, 0.5f, -1.0f, 1.5f, -2.0f}, 44100);
    const WavReader file = written(wave);
    // This has to stop the test on failure, because the reads below would throw if the file were
    // shorter.
    ASSERT_EQ(file.bytes().size(), 44u + 2 * 5);
    EXPECT_EQ(file.tagAt(0), "RIFF");
    EXPECT_EQ(file.littleEndian(4, 4), file.bytes().size() - 8);
    EXPECT_EQ(file.tagAt(8), "WAVE");
    EXPECT_EQ(file.tagAt(12), "fmt ");
    EXPECT_EQ(file.littleEndian(16, 4), 16u);
    EXPECT_EQ(file.littleEndian(20, 2), 1u);
    EXPECT_EQ(file.littleEndian(22, 2), 1u);
    EXPECT_EQ(file.littleEndian(24, 4), 44100u);
    // The byte rate is 44100 samples times 2 bytes.
    EXPECT_EQ(file.littleEndian(28, 4), 88200u);
    EXPECT_EQ(file.littleEndian(32, 2), 2u);
    EXPECT_EQ(file.littleEndian(34, 2), 16u);
    EXPECT_EQ(file.tagAt(36), "data");
    EXPECT_EQ(file.littleEndian(40, 4), 10u);
    // Full scale is 32767 both ways: 0.5 becomes 16383.5 and rounds to 16384, while 1.5 and -2 are
    // clamped to the ends.
    const std::vector<std::int16_t> expected{0, 16384, -32767, 32767, -32767};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The reader returns unsigned values, so the cast is needed to get negative samples back.
        EXPECT_EQ(static_cast<std::int16_t>(file.littleEndian(44 + 2 * i, 2)), expected[i]) << "sample " << i;
    }
}

TEST_F(WaveFile, ReportsAFileThatCannotBeOpened) {
    const std::filesystem::path missing = path_.parent_path() / "soundsynth-no-such-folder" / "x.wav";
    EXPECT_THROW(Wave(0.01).write(missing), std::runtime_error);
}

} // namespace
