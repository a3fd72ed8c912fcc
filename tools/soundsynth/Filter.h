#pragma once

#include "soundsynth/Wave.h"

namespace soundsynth {

// A two-pole filter (the usual biquad recipes); band-pass peaks at unity gain so a high Q gives a
// ringing resonator without blowing up the level.
class Filter {
public:
    static Filter lowPass(double hz, double q, int sampleRate = Wave::kSampleRate);
    static Filter highPass(double hz, double q, int sampleRate = Wave::kSampleRate);
    static Filter bandPass(double hz, double q, int sampleRate = Wave::kSampleRate);

    float process(float input);
    void apply(Wave& wave);

private:
    struct Shape {
        double omega;
        double alpha;
    };
    static Shape shapeOf(double hz, double q, int sampleRate);
    Filter(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_, b1_, b2_, a1_, a2_;
    double input1_ = 0.0, input2_ = 0.0, output1_ = 0.0, output2_ = 0.0;
};

} // namespace soundsynth
