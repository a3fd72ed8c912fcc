/*
 * Renders a note by summing decaying sine partials into a wave sized by the envelope, then shaping
 * the sum with that envelope. A partial's own decay therefore multiplies with the shared one.
 */
#include "soundsynth/Tone.h"

#include <cmath>
#include <numbers>

namespace soundsynth {

Wave Tone::play(double hz) const {
    Wave wave(envelope_.seconds());
    for (const Partial& partial : partials_) {
        addPartial(wave, partial, hz);
    }
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] *= static_cast<float>(envelope_.at(wave.timeOf(i)));
    }
    return wave;
}

void Tone::addPartial(Wave& wave, const Partial& partial, double hz) const {
    const double nyquist = wave.sampleRate() / 2.0;
    // A partial at or above half the sample rate would fold back as a false lower pitch, so it is
    // left out.
    if (hz * partial.ratio >= nyquist) {
        return;
    }
    // Rotating a phasor sample by sample is exact enough and far cheaper than a sine per sample.
    const double omega = 2.0 * std::numbers::pi * hz * partial.ratio / wave.sampleRate();
    const double turnCos = std::cos(omega);
    const double turnSin = std::sin(omega);
    // The default infinite decay makes the exponent zero and fall exactly 1, leaving the fading to
    // the envelope.
    const double fall = std::exp(-1.0 / (partial.decay * wave.sampleRate()));
    double re = partial.gain;
    double im = 0.0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] += static_cast<float>(im);
        // Held aside because the next line still needs the old re.
        const double nextRe = (re * turnCos - im * turnSin) * fall;
        im = (re * turnSin + im * turnCos) * fall;
        re = nextRe;
    }
}

} // namespace soundsynth
