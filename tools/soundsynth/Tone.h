#pragma once

#include "soundsynth/Envelope.h"
#include "soundsynth/Wave.h"

#include <limits>
#include <vector>

namespace soundsynth {

// A struck or held note built from sine partials: bells, bars, strings, wood and tin all differ only
// in which partials ring, how loud, and how fast each one dies.
class Tone {
public:
    struct Partial {
        double ratio;
        double gain;
        double decay = std::numeric_limits<double>::infinity();
    };

    Tone(std::vector<Partial> partials, Envelope envelope)
        : partials_(std::move(partials)), envelope_(envelope) {}

    // One note at the given pitch, long enough for its envelope to die away.
    Wave play(double hz) const;

private:
    void addPartial(Wave& wave, const Partial& partial, double hz) const;

    std::vector<Partial> partials_;
    Envelope envelope_;
};

} // namespace soundsynth
