#pragma once

namespace soundsynth {

// Loudness over time: a smooth rise over `attack`, full level for `hold`, then an exponential fall
// with time constant `decay`.
class Envelope {
public:
    Envelope(double attack, double hold, double decay) : attack_(attack), hold_(hold), decay_(decay) {}
    static Envelope percussive(double attack, double decay) { return {attack, 0.0, decay}; }

    double at(double seconds) const;
    // Time until the level has fallen by 60 dB.
    double seconds() const;

private:
    double attack_;
    double hold_;
    double decay_;
};

} // namespace soundsynth
