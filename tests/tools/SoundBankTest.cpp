/*
 * Renders the sounds of the bank and checks their names, length, level, pitch and silence at the
 * edges, the loop of the music and the files written to disk. Most tests take their wave from
 * rendered(), which keeps one copy per name, and measure it with the small helpers below. The
 * expected names and lengths come from SoundCase. Nothing may alter a cached wave, since later
 * tests in the same process read it too.
 */
#include "soundsynth/SoundBank.h"
#include "tools/SoundCase.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using soundsynth::SoundBank;
using soundsynth::Wave;

namespace {

// Each sound is rendered once for the whole suite; the music takes a moment.
const Wave& rendered(const std::string& name) {
    // References handed out stay valid while further sounds are added, because a std::map does not
    // move its elements.
    static std::map<std::string, Wave> cache;
    auto found = cache.find(name);
    if (found == cache.end()) {
        found = cache.emplace(name, SoundBank().render(name)).first;
    }
    return found->second;
}

// The caller must keep from + count within the wave and count above zero; neither is checked here.
double rms(const Wave& wave, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) {
        sum += static_cast<double>(wave[i]) * wave[i];
    }
    return std::sqrt(sum / static_cast<double>(count));
}

// The result is rounded down: 0.0002 s at 44100 Hz is 8.82, which gives 8 samples.
std::size_t samplesIn(const Wave& wave, double seconds) {
    return static_cast<std::size_t>(seconds * wave.sampleRate());
}

// Goertzel: how strongly the opening of the wave rings at one frequency.
double strengthAt(const Wave& wave, double hz, std::size_t count) {
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * hz / wave.sampleRate());
    double previous = 0.0;
    double beforePrevious = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double current = wave[i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    // This is the squared magnitude at hz, worked out from the last two states of the recurrence
    // without complex numbers. It grows with count, so only results for the same count can be
    // compared.
    return previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
}

// Tries each frequency from lowHz in steps of stepHz and keeps the strongest; on a tie the lower
// one stays. Only the first 0.1 s is examined, or the whole wave if it is shorter, so the answer
// is no finer than the step and says nothing about later pitch changes.
double dominantFrequency(const Wave& wave, double lowHz, double highHz, double stepHz) {
    const std::size_t count = std::min(wave.size(), samplesIn(wave, 0.1));
    double best = lowHz;
    double bestStrength = -1.0;
    for (double hz = lowHz; hz <= highHz; hz += stepHz) {
        const double strength = strengthAt(wave, hz, count);
        if (strength > bestStrength) {
            best = hz;
            bestStrength = strength;
        }
    }
    return best;
}

// The last two samples followed by the first two, as a player looping the sound hears them.
std::vector<float> aroundTheSeam(const Wave& wave) {
    return {wave[wave.size() - 2], wave[wave.size() - 1], wave[0], wave[1]};
}

// Gives one value fewer than it gets. Applied twice it yields the bends: 1, 2, 4 has the steps 1,
// 2 and the single bend 1.
std::vector<float> differences(const std::vector<float>& values) {
    std::vector<float> steps;
    for (std::size_t i = 1; i < values.size(); ++i) {
        steps.push_back(values[i] - values[i - 1]);
    }
    return steps;
}

float largestMagnitude(const std::vector<float>& values) {
    float largest = 0.0f;
    for (float value : values) {
        largest = std::max(largest, std::abs(value));
    }
    return largest;
}

// Takes its values by copy because it overwrites them with their magnitudes and reorders them.
float percentileOfMagnitudes(std::vector<float> values, double fraction) {
    for (float& value : values) {
        value = std::abs(value);
    }
    // The fraction must be below one and the list not empty, or nth would be the end and could not
    // be read. With 1000 values and 0.9 it is index 900. Only that element needs its sorted place,
    // so a full sort is avoided.
    const auto nth =
        values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size()));
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

// The seam may be no rougher than the smoothest nine tenths of the music.
constexpr double kTypical = 0.9;

// The sets show a missing or surplus name but hide a repeated one, which is why the sizes are
// compared as well.
TEST(SoundBankNames, ListsEveryEffectAndTheMusicOnce) {
    const std::vector<std::string> names = SoundBank().names();
    const std::set<std::string> unique(names.begin(), names.end());
    std::set<std::string> expected;
    for (const SoundCase& sound : SoundCase::all()) {
        expected.insert(sound.name);
    }
    EXPECT_EQ(unique, expected);
    EXPECT_EQ(names.size(), unique.size());
}

TEST(SoundBankNames, RefusesAnUnknownName) {
    EXPECT_THROW(SoundBank().render("soundcan5"), std::invalid_argument);
}

class EverySound : public testing::TestWithParam<SoundCase> {};

TEST_P(EverySound, LastsAboutAsLongAsItsCharacterAsks) {
    const Wave& wave = rendered(GetParam().name);
    EXPECT_EQ(wave.sampleRate(), 44100);
    EXPECT_GE(wave.seconds(), GetParam().minSeconds);
    EXPECT_LE(wave.seconds(), GetParam().maxSeconds);
}

// About -6 dBFS leaves room for overlapping plays.
TEST_P(EverySound, PeaksSixDecibelsBelowFullScale) {
    const Wave& wave = rendered(GetParam().name);
    // A level of -6 dB is a peak of about 0.501; the tolerance of 0.1 dB allows roughly 0.495 to
    // 0.507.
    EXPECT_NEAR(20.0 * std::log10(wave.peak()), -6.0, 0.1);
    EXPECT_LT(wave.peak(), 1.0f);
}

// A single spike among n samples has an RMS of its peak divided by the root of n. At 0.02 s, the
// least length in the table, n is 882 and the ratio about 0.034, under the 0.08 asked for.
TEST_P(EverySound, CarriesRealSoundNotASingleSpike) {
    const Wave& wave = rendered(GetParam().name);
    // A lone normalised spike in even the shortest effect stays well below this.
    EXPECT_GT(rms(wave, 0, wave.size()), 0.08 * wave.peak());
}

TEST_P(EverySound, RendersTheSameEveryTime) {
    // Rendered afresh on purpose: two calls to rendered() would compare the cached wave with
    // itself. Samples must match exactly, so any randomness in a sound has to repeat from run to
    // run.
    const Wave again = SoundBank().render(GetParam().name);
    const Wave& first = rendered(GetParam().name);
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(again[i], first[i]) << "sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(SoundBank, EverySound, testing::ValuesIn(SoundCase::all()), nameOf<SoundCase>);

// Covers the effects without the music, which loops and so need not begin or end in silence.
class EveryEffect : public testing::TestWithParam<SoundCase> {};

TEST_P(EveryEffect, StartsAndEndsInSilence) {
    const Wave& wave = rendered(GetParam().name);
    const std::size_t edge = samplesIn(wave, 0.0002);
    EXPECT_LT(std::abs(wave[0]), 1e-3);
    EXPECT_LT(std::abs(wave[wave.size() - 1]), 1e-3);
    EXPECT_LT(rms(wave, 0, edge), 0.01);
    EXPECT_LT(rms(wave, wave.size() - edge, edge), 0.01);
}

INSTANTIATE_TEST_SUITE_P(SoundBank, EveryEffect, testing::ValuesIn(SoundCase::effects()), nameOf<SoundCase>);

struct PitchCase {
    std::string name;
    double lowHz;
    double highHz;
};

std::ostream& operator<<(std::ostream& out, const PitchCase& pitch) {
    return out << pitch.name;
}

class EffectPitch : public testing::TestWithParam<PitchCase> {};

// The ranges are broad because the search moves in 25 Hz steps and sees only the opening of the
// sound.
TEST_P(EffectPitch, RingsMostlyInItsOwnRegister) {
    const double dominant = dominantFrequency(rendered(GetParam().name), 50.0, 10000.0, 25.0);
    EXPECT_GE(dominant, GetParam().lowHz);
    EXPECT_LE(dominant, GetParam().highHz);
}

INSTANTIATE_TEST_SUITE_P(SoundBank, EffectPitch,
                         testing::Values(PitchCase{"soundbird", 2000.0, 8000.0},
                                         PitchCase{"soundknock", 50.0, 1000.0},
                                         PitchCase{"soundok", 800.0, 3000.0}),
                         nameOf<PitchCase>);

TEST(SoundBankCans, RiseInPitchFromOneToFour) {
    double previous = 0.0;
    for (int pitch = 1; pitch <= 4; ++pitch) {
        const double dominant =
            dominantFrequency(rendered("soundcan" + std::to_string(pitch)), 100.0, 4000.0, 5.0);
        // Each can must be more than 5 percent above the one before, slightly less than a
        // semitone. The first is compared with zero and so passes whatever its pitch.
        EXPECT_GT(dominant, previous * 1.05) << "soundcan" << pitch;
        previous = dominant;
    }
}

// Four samples around the seam give three steps, the middle one being the jump from the last
// sample to the first. The largest of them is held against the 90th percentile of the steps inside
// the music.
TEST(SoundBankMusic, StepsFromEndToStartLikeAnyOtherStep) {
    const Wave& music = rendered(SoundCase::music().name);
    const std::vector<float> steps = differences(music.samples());
    EXPECT_LE(largestMagnitude(differences(aroundTheSeam(music))), percentileOfMagnitudes(steps, kTypical));
}

// A tail cut off at the end leaves a kink even where the jump itself is small.
TEST(SoundBankMusic, BendsAcrossTheSeamNoMoreThanInside) {
    const Wave& music = rendered(SoundCase::music().name);
    const std::vector<float> bends = differences(differences(music.samples()));
    EXPECT_LE(largestMagnitude(differences(differences(aroundTheSeam(music)))),
              percentileOfMagnitudes(bends, kTypical));
}

TEST(SoundBankMusic, KeepsItsLevelAcrossTheSeam) {
    const Wave& music = rendered(SoundCase::music().name);
    // Each window is 0.25 s, or 11025 samples at 44100 Hz; the two levels may differ by less than
    // a factor of two, about 6 dB.
    const std::size_t window = samplesIn(music, 0.25);
    const double opening = rms(music, 0, window);
    const double closing = rms(music, music.size() - window, window);
    EXPECT_GT(opening, 0.5 * closing);
    EXPECT_LT(opening, 2.0 * closing);
}

// Gives each test a path of its own, made from the test name and process id so that parallel runs
// do not collide. SetUp clears leftovers but does not create the folder, so a test that needs it
// must do so.
class SoundBankFolder : public testing::Test {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() /
            ("soundsynth-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(SoundBankFolder, WritesOneWavPerSoundIntoANewFolder) {
    const std::filesystem::path target = folder_ / "nested" / "sounds";
    SoundBank().writeAll(target);
    for (const SoundCase& sound : SoundCase::all()) {
        const std::filesystem::path file = target / (sound.name + ".wav");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        // The file has a header of 44 bytes, then two bytes for each sample of the single channel.
        EXPECT_EQ(std::filesystem::file_size(file), 44 + 2 * rendered(sound.name).size()) << file;
    }
}

TEST_F(SoundBankFolder, ReportsAFolderThatCannotBeMade) {
    std::filesystem::create_directories(folder_);
    // An ordinary file stands where a parent folder is needed, so the folder below it cannot be
    // created.
    const std::filesystem::path blocker = folder_ / "plain-file";
    Wave(0.01).write(blocker);
    EXPECT_THROW(SoundBank().writeAll(blocker / "sounds"), std::filesystem::filesystem_error);
}

} // namespace
