#include "soundsynth/Effects.h"

#include "soundsynth/Envelope.h"
#include "soundsynth/Filter.h"
#include "soundsynth/Noise.h"
#include "soundsynth/Oscillator.h"
#include "soundsynth/Tone.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>

namespace soundsynth {

namespace {

constexpr double kMs = 0.001;

// Filtered noise under an envelope: the stuff of snaps, puffs and crinkles.
Wave noiseBurst(double seconds, const Envelope& envelope, Filter filter, std::uint32_t seed) {
    Wave wave(seconds);
    Noise noise(seed);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = filter.process(noise.white() * static_cast<float>(envelope.at(wave.timeOf(i))));
    }
    return wave;
}

// A pitch that starts at `from`, passes `peak` halfway and lands on `to` (u runs 0 to 1).
double bend(double u, double from, double peak, double to) {
    return from + (to - from) * u + (peak - 0.5 * (from + to)) * 4.0 * u * (1.0 - u);
}

// Swells in and out over the whole of u in [0, 1].
double hump(double u) {
    const double s = std::sin(std::numbers::pi * u);
    return s * s;
}

// A hard plastic tick: a snap of noise around `hz` with a faint ring an octave below.
Wave tick(double hz, double ring, std::uint32_t seed) {
    Wave wave(30 * kMs);
    wave.mix(
        noiseBurst(wave.seconds(), Envelope::percussive(0.2 * kMs, ring), Filter::bandPass(hz, 1.2), seed),
        0.0);
    wave.mix(Tone({{1.0, 1.0}}, Envelope::percussive(0.3 * kMs, 2 * ring)).play(hz / 2), 0.0, 0.3f);
    return wave;
}

// One whistled syllable whose pitch arcs through `peak`, with the quick flutter of a bird's trill.
Wave syllable(double seconds, double from, double peak, double to) {
    constexpr double kTrillHz = 45.0;
    constexpr double kTrillDepth = 150.0;
    Wave wave(seconds);
    Oscillator voice;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(wave.size());
        const double trill = kTrillDepth * std::sin(2.0 * std::numbers::pi * kTrillHz * wave.timeOf(i));
        const double phase = voice.step(bend(u, from, peak, to) + trill);
        wave[i] = static_cast<float>(hump(u) * (std::sin(phase) + 0.12 * std::sin(2.0 * phase)));
    }
    return wave;
}

// Wood sticking and slipping on a hinge: a ragged train of taps that speeds up and slows down.
Wave stickSlipTaps(double seconds, std::uint32_t seed) {
    Wave taps(seconds);
    Noise noise(seed);
    double cycle = 0.0;
    for (std::size_t i = 0; i < taps.size(); ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(taps.size());
        cycle += bend(u, 28.0, 75.0, 45.0) * noise.between(0.75, 1.25) / taps.sampleRate();
        if (cycle >= 1.0) {
            cycle -= 1.0;
            taps[i] = static_cast<float>(noise.between(0.6, 1.0));
        }
    }
    return taps;
}

// The taps ring through the door panel's resonances.
Wave creak(double seconds) {
    struct Resonance {
        double hz;
        double q;
        float gain;
    };
    constexpr std::array<Resonance, 3> kPanel{
        {{480.0, 12.0, 1.0f}, {1150.0, 14.0, 0.6f}, {2300.0, 10.0, 0.3f}}};
    const Wave taps = stickSlipTaps(seconds, 7);
    Wave body(seconds);
    for (const Resonance& resonance : kPanel) {
        Wave band = taps;
        Filter::bandPass(resonance.hz, resonance.q).apply(band);
        body.mix(band, 0.0, resonance.gain);
    }
    body.fade(60 * kMs, 120 * kMs);
    body.normalise(1.0f);
    return body;
}

// The door meeting its frame: a dull, low wooden knock and a puff of air.
Wave thud() {
    const Tone door({{1.0, 1.0, 0.08}, {2.3, 0.5, 0.05}, {4.1, 0.25, 0.025}},
                    Envelope::percussive(2 * kMs, 0.1));
    Wave wave = door.play(75.0);
    wave.mix(noiseBurst(0.1, Envelope::percussive(1 * kMs, 15 * kMs), Filter::lowPass(700.0, 0.7), 8), 0.0,
             0.6f);
    wave.normalise(1.0f);
    return wave;
}

double canFundamental(int pitch) {
    constexpr std::array<double, Effects::kCanPitches> kHz{440.0, 523.0, 622.0, 740.0};
    if (pitch < 1 || pitch > Effects::kCanPitches) {
        throw std::invalid_argument("no tin can of pitch " + std::to_string(pitch));
    }
    return kHz[static_cast<std::size_t>(pitch - 1)];
}

} // namespace

Wave Effects::click() {
    return tick(3800.0, 2.5 * kMs, 11);
}

Wave Effects::switchClick() {
    Wave wave(80 * kMs);
    wave.mix(tick(4200.0, 2 * kMs, 12), 0.0);
    wave.mix(tick(2300.0, 4 * kMs, 13), 38 * kMs, 0.8f);
    return wave;
}

Wave Effects::birdChirp() {
    Wave wave(300 * kMs);
    wave.mix(syllable(55 * kMs, 3400.0, 5200.0, 4200.0), 0.0);
    wave.mix(syllable(55 * kMs, 3600.0, 5600.0, 4400.0), 85 * kMs, 0.9f);
    wave.mix(syllable(120 * kMs, 5800.0, 6200.0, 3000.0), 170 * kMs);
    return wave;
}

Wave Effects::doorCreakAndThud() {
    Wave wave(800 * kMs);
    wave.mix(creak(560 * kMs), 0.0, 0.8f);
    wave.mix(thud(), 570 * kMs);
    return wave;
}

Wave Effects::successChime() {
    struct Strike {
        double hz;
        double at;
        float gain;
    };
    // C6, E6, G6 and C7 rolled upwards: a major chord that lands on a bright top note.
    constexpr std::array<Strike, 4> kArpeggio{{{1046.5, 0.0, 0.7f},
                                               {1318.5, 70 * kMs, 0.7f},
                                               {1568.0, 140 * kMs, 0.75f},
                                               {2093.0, 210 * kMs, 1.0f}}};
    const Tone bell({{1.0, 1.0, 0.3}, {2.0, 0.3, 0.2}, {3.0, 0.12, 0.12}, {4.2, 0.06, 0.07}},
                    Envelope::percussive(1.5 * kMs, 0.5));
    Wave wave(600 * kMs);
    for (const Strike& strike : kArpeggio) {
        wave.mix(bell.play(strike.hz), strike.at, strike.gain);
    }
    return wave;
}

Wave Effects::paperRustle() {
    constexpr int kCrinkles = 70;
    Wave wave(300 * kMs);
    const Envelope handling(60 * kMs, 150 * kMs, 40 * kMs);
    wave.mix(noiseBurst(wave.seconds(), handling, Filter::bandPass(4000.0, 0.6), 20), 0.0, 0.15f);
    Noise scatter(21);
    for (int i = 0; i < kCrinkles; ++i) {
        const double at = scatter.between(10 * kMs, 270 * kMs);
        const double decay = scatter.between(2 * kMs, 9 * kMs);
        const auto level = static_cast<float>(hump(at / wave.seconds()) * scatter.between(0.3, 1.0));
        const Wave crinkle = noiseBurst(7 * decay, Envelope::percussive(0.3 * kMs, decay),
                                        Filter::highPass(2000.0, 0.7), static_cast<std::uint32_t>(100 + i));
        wave.mix(crinkle, at, level);
    }
    Filter::lowPass(9000.0, 0.7).apply(wave);
    return wave;
}

Wave Effects::woodKnock() {
    const Tone wood({{1.0, 1.0, 0.045}, {2.6, 0.6, 0.025}, {4.5, 0.35, 0.015}, {7.8, 0.2, 0.008}},
                    Envelope::percussive(0.8 * kMs, 0.06));
    Wave wave(150 * kMs);
    wave.mix(wood.play(170.0), 0.0);
    wave.mix(noiseBurst(20 * kMs, Envelope::percussive(0.3 * kMs, 3 * kMs), Filter::lowPass(2500.0, 0.7), 30),
             0.0, 0.4f);
    return wave;
}

Wave Effects::tinCan(int pitch) {
    const double hz = canFundamental(pitch);
    // Thin-walled cylinder modes: clustered, inharmonic, quick to die.
    const Tone tin({{1.0, 1.0, 0.22},
                    {1.52, 0.6, 0.18},
                    {2.23, 0.5, 0.14},
                    {2.71, 0.4, 0.11},
                    {3.46, 0.3, 0.08},
                    {4.38, 0.2, 0.06}},
                   Envelope::percussive(0.5 * kMs, 0.3));
    Wave hit = tin.play(hz);
    hit.mix(noiseBurst(25 * kMs, Envelope::percussive(0.2 * kMs, 4 * kMs), Filter::highPass(2500.0, 0.7), 31),
            0.0, 0.5f);
    // The can rattles back once; landing in step with its ring keeps the pitch clear.
    const double bounce = std::round(28 * kMs * hz) / hz;
    Wave wave(400 * kMs);
    wave.mix(hit, 0.0);
    wave.mix(hit, bounce, 0.45f);
    return wave;
}

} // namespace soundsynth
