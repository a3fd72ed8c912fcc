/*
 * Plays single notes and checks their length, pitch, level and partials. Each test picks an
 * envelope and partials that leave one property to measure, such as a long hold when only the
 * partial's own decay should show.
 */
#include "soundsynth/Tone.h"

#include <gtest/gtest.h>

#include <cmath>

using soundsynth::Envelope;
using soundsynth::Tone;
using soundsynth::Wave;

namespace {

// A cycle of a plain tone crosses upward once, so crossings divided by seconds give its frequency.
// A sample of exactly zero counts as the arrival, not again as the departure.
std::size_t upwardZeroCrossings(const Wave& wave) {
    std::size_t crossings = 0;
    for (std::size_t i = 1; i < wave.size(); ++i) {
        if (wave[i - 1] < 0.0f && wave[i] >= 0.0f) {
            ++crossings;
        }
    }
    return crossings;
}

TEST(TonePlay, LastsUntilItsEnvelopeHasDiedAway) {
    const Envelope envelope(0.01, 0.1, 0.05);
    const Wave note = Tone({{1.0, 1.0}}, envelope).play(440.0);
    // A wave holds whole samples, so its length may miss the envelope's by up to one sample.
    EXPECT_NEAR(note.seconds(), envelope.seconds(), 1.0 / note.sampleRate());
}

TEST(TonePlay, SoundsAtThePitchOfItsPartial) {
    const Wave note = Tone({{2.0, 1.0}}, Envelope(0.001, 1.0, 0.001)).play(220.0);
    const double hz = static_cast<double>(upwardZeroCrossings(note)) / note.seconds();
    EXPECT_NEAR(hz, 440.0, 5.0);
}

// The partial has a gain of 0.5 and a decay constant of 0.1 s, so about 0.184 is expected at 0.1 s
// and 0.068 at 0.2 s. At 441 Hz a cycle takes 100 samples, so the scan meets a full peak.
TEST(TonePlay, PartialGainAndDecayShapeTheLevel) {
    const Wave note = Tone({{1.0, 0.5, 0.1}}, Envelope(0.001, 2.0, 1.0)).play(441.0);
    const auto levelNear = [&note](double seconds) {
        float loudest = 0.0f;
        const auto from = static_cast<std::size_t>(seconds * note.sampleRate());
        for (std::size_t i = from; i < from + 100; ++i) {
            loudest = std::max(loudest, std::abs(note[i]));
        }
        return loudest;
    };
    EXPECT_NEAR(levelNear(0.1), 0.5 * std::exp(-1.0), 0.01);
    EXPECT_NEAR(levelNear(0.2), 0.5 * std::exp(-2.0), 0.01);
}

// The partial at 30 times 1000 Hz lies above the 22050 Hz limit, so the note must equal the one
// without it, sample for sample.
TEST(TonePlay, LeavesOutPartialsAboveNyquist) {
    const Wave note = Tone({{1.0, 1.0}, {30.0, 1.0}}, Envelope::percussive(0.001, 0.05)).play(1000.0);
    const Wave pure = Tone({{1.0, 1.0}}, Envelope::percussive(0.001, 0.05)).play(1000.0);
    ASSERT_EQ(note.size(), pure.size());
    for (std::size_t i = 0; i < note.size(); ++i) {
        ASSERT_EQ(note[i], pure[i]) << "sample " << i;
    }
}

} // namespace
